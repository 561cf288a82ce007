#pragma once
// The face's records: an output layer of blend-shape weights, a pose (sparse weights and a tooth
// angle) and one timed use of a pose (an expression change, a queued syllable, an audio mouth shape).
// Weights use the mesh's scale of 0 to 100; the tooth angle is degrees about the tooth bone's x axis.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/fields.h"

// One output layer: the face owns three (0 speech, 1 blink, 2 expression).
struct s_blend_out {
    int id = 0;
    float m_tooth = 0;
    std::vector<float> m_values;  // one per blend shape, by index

    static void describe(engine::Fields& f) {
        f.add("id", &s_blend_out::id);
        f.add("m_tooth", &s_blend_out::m_tooth);
        f.add("m_values", &s_blend_out::m_values);
    }
    // 0 for an index past the layer (a mesh that grew shapes after the face started).
    [[nodiscard]] float get_value(int index) const {
        return index >= 0 && std::size_t(index) < m_values.size() ? m_values[std::size_t(index)] : 0.0f;
    }
    void set_value(int index, float weight) {
        if (index >= 0 && std::size_t(index) < m_values.size()) m_values[std::size_t(index)] = weight;
    }
};

struct s_face_data {
    std::vector<int> m_indexs;
    std::vector<float> m_values;
    float m_tooth = 0;

    void set_data(int index, float weight) {
        for (std::size_t i = 0; i < m_indexs.size(); ++i)
            if (m_indexs[i] == index) {
                m_values[i] = weight;
                return;
            }
        m_indexs.push_back(index);
        m_values.push_back(weight);
    }
    [[nodiscard]] bool has_index(int index) const {
        for (int i : m_indexs)
            if (i == index) return true;
        return false;
    }
    [[nodiscard]] float get_weight(int index) const {
        for (std::size_t i = 0; i < m_indexs.size(); ++i)
            if (m_indexs[i] == index) return m_values[i];
        return 0.0f;
    }
};

struct s_face_set {
    float m_wait = 0;    // s before the set takes effect
    float m_time = 0;    // hold of an audio mouth shape, s
    float m_weight = 0;  // the caller's weight; kept, not mixed
    float m_speed = 0;   // easing rate toward the pose, 1/s
    float m_lenght = 0;  // syllable length, s
    s_face_data m_data;
    // A queued syllable's expression: the one that was current when it was parsed.
    std::vector<std::shared_ptr<s_face_set>> m_users;

    [[nodiscard]] bool has_index(int index) const { return m_data.has_index(index); }
    [[nodiscard]] float get_weight(int index) const { return m_data.get_weight(index); }
};
