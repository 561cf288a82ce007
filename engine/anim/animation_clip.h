#pragma once
// AnimationClip: keyframed curves for the bones and properties of a character, with a length, a wrap
// mode and timed events. Clips are data: an asset (".anim.json", see asset_loader), or made in code.
// Playing them (clip-based animation and state machines) reads these records.
//
//   {"length": 1.2, "wrap": "loop",
//    "curves": [{"path": "hips/spine", "property": "rotation.x", "keys": [[0, 0], [0.6, 15, 0, 0], [1.2, 0]]},
//               {"path": "face", "component": "SkinnedMeshRenderer", "property": "blend_shape.smile",
//                "keys": [[0, 0], [0.5, 100]]}],
//    "events": [{"time": 0.6, "function": "OnStep", "value": "left"}]}
// A key is [time, value] or [time, value, in_tangent, out_tangent]. Transform curves leave out
// "component" and name "position.x|y|z", "rotation.x|y|z" (Euler degrees) or "scale.x|y|z".
// Without "length" the clip lasts until its last key.

#include <string>
#include <vector>

#include "engine/files/asset_loader.h"
#include "engine/math/curve.h"
#include "engine/scene/value.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct CurveBinding {
    std::string path;       // relative to the animated object; empty for the object itself
    std::string component;  // empty: the Transform
    std::string property;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time = 0;
    std::string function;  // a named method on the animated object's components
    Value value;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}) : m_name(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] float length() const { return m_length; }
    [[nodiscard]] WrapMode wrap_mode() const { return m_wrap; }
    [[nodiscard]] const std::vector<CurveBinding>& curves() const { return m_curves; }
    // In time order.
    [[nodiscard]] const std::vector<AnimationEvent>& events() const { return m_events; }

    void set_length(float seconds) { m_length = seconds > 0 ? seconds : 0; }
    void set_wrap_mode(WrapMode mode) { m_wrap = mode; }
    // A clip without an explicit length grows to cover the curve's last key.
    void add_curve(CurveBinding binding);
    void add_event(AnimationEvent event);

    // The time within the clip that a play time maps to under the clip's wrap mode.
    [[nodiscard]] float local_time(float play_time) const;

    static const AssetLoader<AnimationClip>& asset_loader();

private:
    std::string m_name;
    float m_length = 0;
    WrapMode m_wrap = WrapMode::Once;
    std::vector<CurveBinding> m_curves;
    std::vector<AnimationEvent> m_events;
};

}  // namespace engine
