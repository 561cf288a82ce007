#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/math/math.h"

namespace engine {

void AnimationClip::add_curve(CurveBinding binding) {
    if (!binding.curve.empty()) m_length = std::max(m_length, binding.curve.keys().back().time);
    m_curves.push_back(std::move(binding));
}

void AnimationClip::add_event(AnimationEvent event) {
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

float AnimationClip::local_time(float play_time) const {
    if (m_length <= 0) return 0;
    switch (m_wrap) {
        case WrapMode::Loop: return repeat(play_time, m_length);
        case WrapMode::PingPong: return ping_pong(play_time, m_length);
        case WrapMode::Once:
        case WrapMode::ClampForever: break;
    }
    return std::clamp(play_time, 0.0f, m_length);
}

namespace {

using nlohmann::json;

std::optional<float> finite_number(const json& v) {
    if (!v.is_number()) return std::nullopt;
    const float f = v.get<float>();
    if (!std::isfinite(f)) return std::nullopt;  // 1e39 becomes infinity as a float
    return f;
}

std::optional<WrapMode> read_wrap(const json& v) {
    if (!v.is_string()) return std::nullopt;
    const std::string s = v.get<std::string>();
    if (s == "once") return WrapMode::Once;
    if (s == "loop") return WrapMode::Loop;
    if (s == "ping_pong") return WrapMode::PingPong;
    if (s == "clamp_forever") return WrapMode::ClampForever;
    return std::nullopt;
}

std::optional<AnimationCurve> read_keys(const json& keys) {
    if (!keys.is_array()) return std::nullopt;
    std::vector<Keyframe> out;
    for (const json& k : keys) {
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) return std::nullopt;
        Keyframe key;
        float* slots[] = {&key.time, &key.value, &key.in_tangent, &key.out_tangent};
        for (std::size_t i = 0; i < k.size(); ++i) {
            // Tangents may be infinite (a stepped key); times and values may not.
            if (i >= 2 && k[i].is_string() && (k[i] == "inf" || k[i] == "-inf")) {
                *slots[i] = k[i] == "inf" ? INFINITY : -INFINITY;
                continue;
            }
            auto f = finite_number(k[i]);
            if (!f) return std::nullopt;
            *slots[i] = *f;
        }
        if (key.time < 0) return std::nullopt;
        out.push_back(key);
    }
    return AnimationCurve(std::move(out));
}

std::optional<Value> read_event_value(const json& v) {
    if (v.is_null()) return Value();
    if (v.is_boolean()) return Value(v.get<bool>());
    if (v.is_number_integer()) return Value(v.get<int>());
    if (v.is_string()) return Value(v.get<std::string>());
    if (auto f = finite_number(v)) return Value(*f);
    return std::nullopt;
}

std::optional<AnimationEvent> read_event(const json& e) {
    if (!e.is_object() || !e.value("function", json()).is_string()) return std::nullopt;
    auto time = finite_number(e.value("time", json()));
    auto value = read_event_value(e.value("value", json()));
    if (!time || *time < 0 || !value) return std::nullopt;
    return AnimationEvent{*time, e["function"].get<std::string>(), std::move(*value)};
}

// One error line naming the clip and the entry; the rest of the clip still loads.
void bad_entry(const std::string& clip, const char* what, std::size_t index) {
    log_errorf("animation clip {}: {} {} is malformed and left out", clip, what, index);
}

std::shared_ptr<AnimationClip> read_clip(const std::vector<std::uint8_t>& bytes, std::string name) {
    const json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!doc.is_object()) return nullptr;
    auto clip = std::make_shared<AnimationClip>(name);
    if (doc.contains("wrap")) {
        auto wrap = read_wrap(doc["wrap"]);
        if (!wrap) return nullptr;
        clip->set_wrap_mode(*wrap);
    }
    const json curves = doc.value("curves", json::array());
    const json events = doc.value("events", json::array());
    if (!curves.is_array() || !events.is_array()) return nullptr;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const json& c = curves[i];
        auto keys = c.is_object() ? read_keys(c.value("keys", json())) : std::nullopt;
        if (!keys || !c.value("property", json()).is_string() || !c.value("path", json("")).is_string() ||
            !c.value("component", json("")).is_string()) {
            bad_entry(name, "curve", i);
            continue;
        }
        clip->add_curve({c.value("path", ""), c.value("component", ""), c["property"].get<std::string>(),
                         std::move(*keys)});
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        auto event = read_event(events[i]);
        if (!event) {
            bad_entry(name, "event", i);
            continue;
        }
        clip->add_event(std::move(*event));
    }
    if (doc.contains("length")) {
        auto length = finite_number(doc["length"]);
        if (!length || *length < 0) return nullptr;
        clip->set_length(*length);
    }
    return clip;
}

}  // namespace

const AssetLoader<AnimationClip>& AnimationClip::asset_loader() {
    static const AssetLoader<AnimationClip> loader{
        "animation clip", {".anim.json"}, [](std::vector<std::uint8_t> bytes, const AssetSource& source) {
            return read_clip(bytes, std::string(source.name));
        }};
    return loader;
}

}  // namespace engine
