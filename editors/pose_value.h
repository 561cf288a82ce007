#pragma once
// The records of the pose editor: one expression slider of the pose definition (Pose_Expression), and
// one editable bone or special entry (pose_value) with its sliders. A slider sits at a position 0..1
// over a range written upper bound first; the bone's offset angles (m_add) come from the positions.
//
// Two entries are special: "eye" turns the editor's eye objects instead of one bone, and "body" turns
// and lifts the editor's body object (its fourth range, letter w, is the height).

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
}

struct Pose_Expression {
    int m_index = 0;     // blend shape of her face mesh
    int m_type = 0;      // the expression tab
    std::string m_name;  // label key, and its key in a pose code
};

// One slider's range: x the upper bound (slider at 1), y the lower bound (slider at 0), z where the
// slider is.
using pose_range = engine::Vec3;

namespace pose_slider {
// A bone slider at s: lower + |lower - upper| * s.
[[nodiscard]] float bone_value(const pose_range& range, float s);
// An eye slider at s: lower + (upper + |lower|) * s. Both agree when upper >= 0 >= lower.
[[nodiscard]] float eye_value(const pose_range& range, float s);
}  // namespace pose_slider

struct pose_value {
    static constexpr const char* kEye = "eye";
    static constexpr const char* kBody = "body";

    engine::Ref<engine::Transform> m_obj;  // the bone; null while unbound
    engine::Vec3 m_base{0.0f};             // rest rotation, local Euler angles
    engine::Vec3 m_add{0.0f};              // the edited offset on the rest rotation
    engine::Vec3 m_pos{0.0f};              // local position; only the body's height (y) is edited
    std::string m_name;
    std::string m_range_name;  // an axis letter per range: x, y, z, or w (height)
    std::vector<pose_range> m_range;

    // Letter i names the offset component; other letters (and w) change nothing, read 0.
    void setADD(int i, float v);
    [[nodiscard]] float getADD(int i) const;
    // Every slider to its rest position, and the first three offsets to match: 0 for a range whose
    // lower bound is at most 0, twice the lower bound otherwise.
    void reset();
    // Every slider's position from the current offset (a height range from an offset of 0).
    void refresh();

    [[nodiscard]] bool bound() const { return m_obj.get() != nullptr; }
    [[nodiscard]] char letter(std::size_t i) const {
        return i < m_range_name.size() ? m_range_name[i] : '\0';
    }
};
