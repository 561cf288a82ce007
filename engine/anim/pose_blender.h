#pragma once
// Sampling clips onto an object and blending them. A ClipBinding is one clip resolved against one
// animated object: each Transform track to its Transform (by path), each property curve to what it
// writes (a blend shape of a SkinnedMeshRenderer, a number field of a component). A PoseBlender
// gathers the weighted samples of every clip a player blends in a frame and writes each target once:
// the weighted mean when the weights reach 1 or more, otherwise the samples plus the rest of the
// weight taken from the target's current value (so a clip fading in from nothing eases out of
// whatever pose was there). Rotations blend as quaternions on one hemisphere, normalised.
//
// Targets that cannot be found are skipped (a clip made for a fuller skeleton plays on a part of it);
// a curve naming a component field that is not a number is logged once when it is bound.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/value.h"

namespace engine {

class Component;
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
struct Field;

class PoseBlender {
  public:
    // Slots are stable for the blender's life: bindings keep their indices.
    int transform_slot(Transform& t);
    int blend_shape_slot(SkinnedMeshRenderer& r, int index);
    int field_slot(Component& c, const Field& f);

    // Forgets last frame's samples.
    void begin();
    // Samples of one clip at one local time with its weight (the binding keeps where each curve's
    // search ended, so a clip played forward finds its keys at once).
    void add_clip(class ClipBinding& binding, const AnimationClip& clip, float time, float weight);
    // Writes every target sampled since begin().
    void apply();

  private:
    struct TransformSlot {
        Ref<Transform> target;
        // The blend (counted by begin) whose samples the slot holds: the sums below are that blend's,
        // started at its first sample, which found the target alive (nothing between the samples and
        // the writes destroys it) and read its starting values (missing axes and the rest weight).
        std::uint64_t started_in = 0;
        Transform* sampled = nullptr;
        Vec3 position{0.0f}, scale{0.0f};
        Vec4 rotation{0.0f};
        float position_weight = 0, rotation_weight = 0, scale_weight = 0;
        Vec3 base_position{0.0f}, base_scale{1.0f}, base_euler{0.0f};
        Quat base_rotation = quat_identity;
        bool base_euler_read = false;
        int blended = -1;  // in apply, the index of its rotation in m_blended
    };
    struct PropertySlot {
        Ref<Component> target;
        int blend_shape = -1;          // a SkinnedMeshRenderer's shape
        const Field* field = nullptr;  // or a number field
        float value = 0, weight = 0;
    };
    // The slot's first sample of this blend: its target, its starting values and empty sums.
    void start_slot(int slot, Transform& t);
    [[nodiscard]] static float read(const PropertySlot& p);
    static void write(const PropertySlot& p, float value);

    std::vector<TransformSlot> m_transforms;
    std::vector<PropertySlot> m_properties;
    std::vector<int> m_touched_transforms, m_touched_properties;
    std::uint64_t m_blends = 1;  // counted by begin
    // Scratch of add_clip, kept so that a frame allocates nothing: the clip's quaternion rotation per
    // bound track, and the slerps still to finish into them.
    std::vector<Quat> m_rotations;
    std::vector<PendingSlerp> m_slerps;
    // Scratch of apply: the blended rotations, normalised together before the writes.
    std::vector<Quat> m_blended;
};

// An event a player passed this frame, fired once every player has been sampled.
struct FiredEvent {
    Ref<SceneObject> target;
    std::string function;
    Value value;
};

// The clip's events that play from `from` to `to` seconds (forward, in play time) passes: those in
// [from, to) within the clip, the end itself when play reaches it, each loop's again. Ping-pong play
// fires none.
void collect_events(const AnimationClip& clip, WrapMode mode, float from, float to, SceneObject& target,
                    std::vector<FiredEvent>& out);

// A clip's tracks resolved against an animated object; -1 for what is not there.
class ClipBinding {
  public:
    ClipBinding() = default;
    ClipBinding(const AnimationClip& clip, SceneObject& root, PoseBlender& blender);

    [[nodiscard]] const std::vector<int>& transform_slots() const { return m_transform_slots; }
    [[nodiscard]] const std::vector<int>& property_slots() const { return m_property_slots; }

  private:
    friend class PoseBlender;
    std::vector<int> m_transform_slots;                       // per transform track
    std::vector<int> m_bound_tracks;                          // the transform tracks with a slot
    std::vector<int> m_property_slots;                        // per property curve
    std::vector<AnimationCurve::Cursor> m_curve_cursors;      // per curve of the clip
    std::vector<QuaternionCurve::Cursor> m_rotation_cursors;  // per rotation track
};

}  // namespace engine
