/*
 * Builds animation clips, either from JSON bytes or from curves added in code, and maps play times
 * to times within them. read_clip parses the document and passes each entry to a reader that
 * yields an empty result when something does not fit. A bad curve or event is logged and skipped,
 * while a bad wrap mode, length or list rejects the whole clip. Accepted curves are stored,
 * indexed by the Transform they move, and stretch the clip's length unless it has been set
 * explicitly.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/math/math.h"

namespace engine {

AnimationCurve interpolated_curve(std::vector<Keyframe> keys, Interpolation interpolation) {
    // Cubic keys pass through untouched; for the other two kinds, tangents the keys carry are
    // replaced.
    if (interpolation != Interpolation::cubic) {
        // Slopes are taken between neighbours, so the keys must be in time order first. The stable
        // sort keeps keys of equal time in the order given.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        for (Keyframe& k : keys) k.in_tangent = k.out_tangent = 0.0f;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (interpolation == Interpolation::step) {
                // An infinite tangent marks a stepped key, whose value holds until the next one.
                keys[i].out_tangent = INFINITY;
            } else if (i + 1 < keys.size()) {
                const float dt = keys[i + 1].time - keys[i].time;
                // Keys at 0 and 1.2 with values 1 and 1.1 give a slope of about 0.083. Two keys at
                // the same time get 0 instead of a division by zero.
                const float slope = dt > 0.0f ? (keys[i + 1].value - keys[i].value) / dt : 0.0f;
                keys[i].out_tangent = slope;
                // The same slope at both ends of the segment is what makes it straight.
                keys[i + 1].in_tangent = slope;
            }
        }
    }
    return AnimationCurve(std::move(keys));
}

namespace {

// The axis slot of a Transform property in TransformTrack::axes, or -1.
int transform_axis(std::string_view property) {
    // The order is the slot layout of TransformTrack::axes, so "rotation.y" yields 4; reordering
    // the names would send curves to the wrong axis.
    static constexpr std::string_view names[] = {"position.x", "position.y", "position.z",
                                                 "rotation.x", "rotation.y", "rotation.z",
                                                 "scale.x",    "scale.y",    "scale.z"};
    for (int i = 0; i < 9; ++i) {
        if (property == names[i]) return i;
    }
    return -1;
}

}  // namespace

// Finds the track of a path or adds one. Adding can move the vector's contents, so the reference
// is for immediate use and not for keeping.
TransformTrack& AnimationClip::track(const std::string& path) {
    for (TransformTrack& t : m_tracks) {
        if (t.path == path) return t;
    }
    TransformTrack& t = m_tracks.emplace_back();
    t.path = path;
    // Index 0 is a real curve, so unused axes need -1.
    t.axes.fill(-1);
    return t;
}

void AnimationClip::cover(float time) {
    if (!m_length_set) m_length = std::max(m_length, time);
}

bool AnimationClip::add_curve(CurveBinding binding) {
    // The index the binding will have once it is pushed at the end.
    const int index = int(m_curves.size());
    if (binding.component.empty()) {
        const int axis = transform_axis(binding.property);
        // Refused before track() is called, so an unknown property leaves no empty track behind.
        if (axis < 0) return false;
        // A second curve for the same axis takes over the slot, though the earlier one stays in
        // the curve list.
        track(binding.path).axes[std::size_t(axis)] = index;
    } else {
        m_property_curves.push_back(index);
    }
    // Has to come before the push, which moves the binding away. An empty curve has no last key to
    // read.
    if (!binding.curve.empty()) cover(binding.curve.keys().back().time);
    m_curves.push_back(std::move(binding));
    return true;
}

void AnimationClip::add_rotation(RotationBinding binding) {
    track(binding.path).rotation = int(m_rotations.size());
    if (!binding.curve.empty()) cover(binding.curve.keys().back().time);
    m_rotations.push_back(std::move(binding));
}

void AnimationClip::add_event(AnimationEvent event) {
    // upper_bound places the event after those of equal time, so events at the same moment keep
    // the order they were added in.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

void AnimationClip::set_length(float seconds) {
    // The comparison is false for NaN, so NaN gives 0 just as a negative length does.
    m_length = seconds > 0 ? seconds : 0;
    m_length_set = true;
}

float wrapped_time(float play_time, float length, WrapMode mode) {
    // Handles clips with no duration before any wrapping by the length.
    if (length <= 0) return 0;
    // With length 2, a play time of 2.5 maps to 0.5 when looping, to 1.5 on the way back in
    // ping-pong, and to 2 in the other modes.
    switch (mode) {
        case WrapMode::Loop:
            return repeat(play_time, length);
        case WrapMode::PingPong:
            return ping_pong(play_time, length);
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return std::clamp(play_time, 0.0f, length);
}

float shortened_play_time(float play_time, float length, WrapMode mode) {
    constexpr float kLongest = 3600.0f;
    const bool repeats = mode == WrapMode::Loop || mode == WrapMode::PingPong;
    if (!repeats || !(length > 0.0f) || std::abs(play_time) <= kLongest) return play_time;
    // fmod is exact, so the place within the period is kept; one period stays on, so a state that
    // has looped still reads as having looped.
    const float period = mode == WrapMode::PingPong ? 2.0f * length : length;
    // With a looping length of 7, a play time of 3601 leaves 3 and becomes 10; copysign turns
    // -3601 into -10 for backward play. Ping-pong uses there and back as its period, since
    // dropping a single length would flip its direction.
    return std::fmod(play_time, period) + std::copysign(period, play_time);
}

float AnimationClip::local_time(float play_time) const {
    return wrapped_time(play_time, m_length, m_wrap);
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

std::optional<Interpolation> read_interpolation(const json& c) {
    // A missing entry means cubic. Something other than a string matches none of the names below,
    // so the curve is refused rather than read with a default.
    const json v = c.value("interpolation", json("cubic"));
    if (v == "step") return Interpolation::step;
    if (v == "linear") return Interpolation::linear;
    if (v == "cubic") return Interpolation::cubic;
    return std::nullopt;
}

std::optional<AnimationCurve> read_keys(const json& keys, Interpolation interpolation) {
    // Missing keys arrive as null and are refused, while an empty array passes and gives an empty
    // curve.
    if (!keys.is_array()) return std::nullopt;
    std::vector<Keyframe> out;
    for (const json& k : keys) {
        // Tangents come as a pair or not at all. One bad key refuses the whole curve, since
        // dropping it alone would change the motion.
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) return std::nullopt;
        Keyframe key;
        // The slots follow the order of the numbers in the file.
        float* slots[] = {&key.time, &key.value, &key.in_tangent, &key.out_tangent};
        for (std::size_t i = 0; i < k.size(); ++i) {
            // Tangents may be infinite (a stepped key); times and values may not.
            if (i >= 2 && k[i].is_string() && (k[i] == "inf" || k[i] == "-inf")) {
                *slots[i] = k[i] == "inf" ? INFINITY : -INFINITY;
                // Goes past the finite check below, which would refuse the string.
                continue;
            }
            auto f = finite_number(k[i]);
            if (!f) return std::nullopt;
            *slots[i] = *f;
        }
        if (key.time < 0) return std::nullopt;
        out.push_back(key);
    }
    return interpolated_curve(std::move(out), interpolation);
}

std::optional<QuaternionCurve> read_rotation_keys(const json& keys, Interpolation interpolation) {
    if (!keys.is_array()) return std::nullopt;
    // Cubic keys hold 13 numbers: the time, four for the quaternion and four for each of the two
    // tangents. The other kinds hold the time and the quaternion, 5 in all.
    const std::size_t width = interpolation == Interpolation::cubic ? 13 : 5;
    std::vector<QuaternionKey> out;
    for (const json& k : keys) {
        if (!k.is_array() || k.size() != width) return std::nullopt;
        float n[13];
        for (std::size_t i = 0; i < width; ++i) {
            auto f = finite_number(k[i]);
            if (!f) return std::nullopt;
            n[i] = *f;
        }
        const Vec4 q{n[1], n[2], n[3], n[4]};
        // A quaternion of almost no length describes no rotation and cannot be normalised.
        if (n[0] < 0 || !(glm::length(q) > 1e-6f)) return std::nullopt;
        // The file lists x, y, z, w, but the constructor takes w first.
        QuaternionKey key{n[0], Quat(q.w, q.x, q.y, q.z)};
        if (width == 13) {
            key.in_tangent = {n[5], n[6], n[7], n[8]};
            key.out_tangent = {n[9], n[10], n[11], n[12]};
        }
        out.push_back(key);
    }
    return QuaternionCurve(std::move(out), interpolation);
}

// False when the entry is malformed.
bool read_curve(const json& c, AnimationClip& clip) {
    // The types are checked before the strings are read, because value() throws when an entry
    // exists with another type.
    if (!c.is_object() || !c.value("property", json()).is_string() ||
        !c.value("path", json("")).is_string() || !c.value("component", json("")).is_string()) {
        return false;
    }
    const auto interpolation = read_interpolation(c);
    if (!interpolation) return false;
    const std::string path = c.value("path", ""), component = c.value("component", "");
    const std::string property = c["property"].get<std::string>();
    // Only a Transform's "rotation" has quaternion keys; with a component the same name is an
    // ordinary number property.
    if (component.empty() && property == "rotation") {
        auto keys = read_rotation_keys(c.value("keys", json()), *interpolation);
        if (!keys) return false;
        clip.add_rotation({path, std::move(*keys)});
        return true;
    }
    auto keys = read_keys(c.value("keys", json()), *interpolation);
    // add_curve runs only when the keys were read, and its refusal of an unknown Transform
    // property also counts as malformed.
    return keys && clip.add_curve({path, component, property, std::move(*keys)});
}

std::optional<Value> read_event_value(const json& v) {
    if (v.is_null()) return Value();
    if (v.is_boolean()) return Value(v.get<bool>());
    // Tested before the general number case, which would accept integers too: 3 stays an integer
    // and 3.0 becomes a float.
    if (v.is_number_integer()) return Value(v.get<int>());
    if (v.is_string()) return Value(v.get<std::string>());
    if (auto f = finite_number(v)) return Value(*f);
    // Arrays, objects and numbers too large for a float are refused, which differs from the empty
    // Value that a null or missing entry gives.
    return std::nullopt;
}

std::optional<AnimationEvent> read_event(const json& e) {
    if (!e.is_object() || !e.value("function", json()).is_string()) return std::nullopt;
    // A missing time arrives as null, which is no number, so the event is refused below.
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
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // so ends in null on the next line.
    const json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!doc.is_object()) return nullptr;
    auto clip = std::make_shared<AnimationClip>(name);
    if (doc.contains("wrap")) {
        auto wrap = read_wrap(doc["wrap"]);
        if (!wrap) return nullptr;
        clip->set_wrap_mode(*wrap);
    }
    // Either list may be left out and then counts as empty; one that is present but no array
    // rejects the clip.
    const json curves = doc.value("curves", json::array());
    const json events = doc.value("events", json::array());
    if (!curves.is_array() || !events.is_array()) return nullptr;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (!read_curve(curves[i], *clip)) bad_entry(name, "curve", i);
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
        // Replaces the length grown from the keys, even with a shorter one: keys up to 1.2 and a
        // length of 1 give a clip that ends at 1.
        clip->set_length(*length);
    }
    return clip;
}

}  // namespace

const AssetLoader<AnimationClip>& AnimationClip::asset_loader() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const AssetLoader<AnimationClip> loader{
        "animation clip", {".anim.json"}, [](std::vector<std::uint8_t> bytes, const AssetSource& source) {
            return read_clip(bytes, std::string(source.name));
        }};
    return loader;
}

}  // namespace engine
