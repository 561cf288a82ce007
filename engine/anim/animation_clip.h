#pragma once
// AnimationClip: keyframed curves for the bones and properties of a character, with a length, a wrap
// mode and timed events. Clips are data: an asset (".anim.json", see asset_loader), imported with a
// model, or made in code. The clip players (animation.h, animator.h) sample them.
//
//   {"length": 1.2, "wrap": "loop",
//    "curves": [{"path": "hips/spine", "property": "rotation.x", "keys": [[0, 0], [0.6, 15, 0, 0], [1.2,
//    0]]},
//               {"path": "hips", "property": "position.y", "interpolation": "linear", "keys": [[0, 1],
//               [1.2, 1.1]]},
//               {"path": "hips/spine/neck", "property": "rotation", "interpolation": "linear",
//                "keys": [[0, 0, 0, 0, 1], [0.6, 0, 0.259, 0, 0.966]]},
//               {"path": "face", "component": "SkinnedMeshRenderer", "property": "blend_shape.smile",
//                "keys": [[0, 0], [0.5, 100]]},
//               {"path": "", "component": "expression", "property": "m_lerp", "keys": [[0, 0], [1, 1]]}],
//    "events": [{"time": 0.6, "function": "OnStep", "value": "left"}]}
// A scalar key is [time, value] or [time, value, in_tangent, out_tangent]; "interpolation" ("step",
// "linear", "cubic", the default: the keys' own tangents) sets the tangents of keys that give none.
// Transform curves leave out "component" and name "position.x|y|z", "rotation.x|y|z" (Euler degrees),
// "scale.x|y|z", or "rotation" (a quaternion: keys [time, x, y, z, w], cubic ones followed by the in
// and out tangents, four numbers each). Curves with a component drive "blend_shape.<name>" of a
// SkinnedMeshRenderer (weights 0..100) or a described number field (float, int, bool) of the
// component of that type name. Without "length" the clip lasts until its last key.

#include <array>
#include <string>
#include <vector>

#include "engine/anim/quaternion_curve.h"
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

// A Transform's rotation as quaternion keys.
struct RotationBinding {
    std::string path;
    QuaternionCurve curve;
};

struct AnimationEvent {
    float time = 0;
    std::string function;  // a named method on the animated object's components
    Value value;
};

// What a clip animates on one object's Transform: indices into curves() per axis (-1 none) of the
// position (0..2), Euler rotation (3..5) and scale (6..8), and into rotations().
struct TransformTrack {
    std::string path;
    std::array<int, 9> axes;
    int rotation = -1;
};

// The time within a clip of `length` seconds that a play time maps to under a wrap mode.
[[nodiscard]] float wrapped_time(float play_time, float length, WrapMode mode);
// A repeating play time past an hour brought back by whole periods to its second one (the same place
// in the clip, still past the first loop): a float that kept counting would move in steps of 1/32 s
// after three days and stop after six.
[[nodiscard]] float shortened_play_time(float play_time, float length, WrapMode mode);

// Keys with tangents for the interpolation: step holds each value until the next key, linear makes
// straight segments, cubic keeps the tangents given.
[[nodiscard]] AnimationCurve interpolated_curve(std::vector<Keyframe> keys, Interpolation interpolation);

class AnimationClip {
  public:
    explicit AnimationClip(std::string name = {}) : m_name(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] float length() const { return m_length; }
    [[nodiscard]] WrapMode wrap_mode() const { return m_wrap; }
    [[nodiscard]] const std::vector<CurveBinding>& curves() const { return m_curves; }
    [[nodiscard]] const std::vector<RotationBinding>& rotations() const { return m_rotations; }
    // In time order.
    [[nodiscard]] const std::vector<AnimationEvent>& events() const { return m_events; }
    // The curves grouped by animated Transform, and the indices of the curves with a component.
    [[nodiscard]] const std::vector<TransformTrack>& transform_tracks() const { return m_tracks; }
    [[nodiscard]] const std::vector<int>& property_curves() const { return m_property_curves; }

    // Fixed from now on: later curves do not stretch it.
    void set_length(float seconds);
    void set_wrap_mode(WrapMode mode) { m_wrap = mode; }
    // A clip without an explicit length grows to cover the curve's last key. False (and nothing
    // added) for a Transform property that is not one of the names above.
    bool add_curve(CurveBinding binding);
    void add_rotation(RotationBinding binding);
    void add_event(AnimationEvent event);

    // The time within the clip that a play time maps to under the clip's wrap mode.
    [[nodiscard]] float local_time(float play_time) const;

    static const AssetLoader<AnimationClip>& asset_loader();

  private:
    TransformTrack& track(const std::string& path);
    void cover(float time);

    std::string m_name;
    float m_length = 0;
    bool m_length_set = false;  // an explicit length is not stretched by later keys
    WrapMode m_wrap = WrapMode::Once;
    std::vector<CurveBinding> m_curves;
    std::vector<RotationBinding> m_rotations;
    std::vector<AnimationEvent> m_events;
    std::vector<TransformTrack> m_tracks;
    std::vector<int> m_property_curves;
};

}  // namespace engine
