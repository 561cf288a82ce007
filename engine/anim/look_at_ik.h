#pragma once
// LookAtIK: turns a head, then the eyes, toward a target after the clips have posed them (the
// animation system runs it right after sampling). Each bone turns from where the animation left it
// toward the target by at most its limit, and by its share of the weight: weight x head_weight for the
// head, weight x eyes_weight for each eye (0 leaves the animated pose, 1 turns as far as the limit
// allows). The target is a Transform, or the world point target_position when none is set.
//
// Data files: {"type": "LookAtIK", "head": "@girl/Bip01/Bip01 Head", "eyes": [...], "target": "@girl_target",
//              "head_weight": 0.9, "head_limit": 70, "eyes_limit": 30}

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {

class Transform;

class LookAtIK final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "LookAtIK";
    static void describe(Fields& f);

    Ref<Transform> target;
    Vec3 target_position{0.0f};
    Ref<Transform> head;
    std::vector<Ref<Transform>> eyes;
    float weight = 1.0f;
    float head_weight = 1.0f;
    float eyes_weight = 1.0f;
    // The largest turn away from the animated facing, degrees.
    float head_limit = 70.0f;
    float eyes_limit = 30.0f;
    // The bone's own axis that points where it faces.
    Vec3 head_forward{0.0f, 0.0f, 1.0f};
    Vec3 eyes_forward{0.0f, 0.0f, 1.0f};

    // Where it looks, in world space.
    [[nodiscard]] Vec3 look_point() const;
    // Turns the bones; the animation system calls it each frame after sampling.
    void solve();

    void on_enable() override;
    void on_disable() override;
};

// The rotation that turns `from` toward `to` by `share` (0..1) of the angle between them, but by no
// more than `limit_degrees`; identity for zero vectors.
[[nodiscard]] Quat limited_turn(Vec3 from, Vec3 to, float limit_degrees, float share);

}  // namespace engine
