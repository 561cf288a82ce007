#pragma once
// SwayBone: makes a chain (or tree) of nodes swing like a spring after animation has posed them. Each
// node below the root becomes a particle that keeps momentum, is pulled back toward its animated
// place, falls under gravity, follows the character with some inertness and stays out of (or inside)
// its colliders. The breasts carry one each, as do parts that bring their own.
//
// Before animation the nodes go back to their rest pose, so nodes no clip drives do not drift; after
// animation the particles step at m_UpdateRate steps a second (at most three a frame) and pose the
// nodes, and then the root gets m_add_angle on top of its pose and the scale m_add_sacle.

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "springs/SwayBoneCollider.h"
#include "springs/bone_math.h"
#include "springs/bone_rigs.h"

namespace engine {
class Transform;
}

class SwayBone : public engine::Behaviour, public BoneRig {
  public:
    static constexpr const char* component_type_name = "SwayBone";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    enum FreezeAxis { None = 0, X = 1, Y = 2, Z = 3 };

    struct Particle {
        engine::Ref<engine::Transform> m_Transform;  // none for an end particle
        int m_ParentIndex = -1;
        float m_Damping = 0, m_Elasticity = 0, m_Stiffness = 0, m_Inert = 0, m_Radius = 0;
        float m_BoneLength = 0;  // chain length from the root
        engine::Vec3 m_Position{0.0f};
        engine::Vec3 m_PrevPosition{0.0f};
        engine::Vec3 m_EndOffset{0.0f};  // an end particle's place in its parent node's space
        engine::Vec3 m_InitLocalPosition{0.0f};
        engine::Quat m_InitLocalRotation = engine::quat_identity;
    };

    engine::Ref<engine::Transform> m_Root;  // none: the component's own node
    float m_UpdateRate = 60;                // steps a second; 0 or less: one a frame
    float m_Damping = 0.1f;
    std::vector<engine::Keyframe> m_DampingDistrib;  // curves over the chain, 0 at the root, 1 at the end
    float m_Elasticity = 0.1f;
    std::vector<engine::Keyframe> m_ElasticityDistrib;
    float m_Stiffness = 0.1f;
    std::vector<engine::Keyframe> m_StiffnessDistrib;
    float m_Inert = 0;
    std::vector<engine::Keyframe> m_InertDistrib;
    float m_Radius = 0;
    std::vector<engine::Keyframe> m_RadiusDistrib;
    float m_EndLength = 0;
    engine::Vec3 m_EndOffset{0.0f};
    engine::Vec3 m_Gravity{0.0f};
    engine::Vec3 m_Force{0.0f};
    std::vector<engine::Ref<SwayBoneCollider>> m_Colliders;
    std::vector<engine::Ref<engine::Transform>> m_Exclusions;
    int m_FreezeAxis = None;
    bool m_DistantDisable = false;
    engine::Ref<engine::Transform> m_ReferenceObject;  // none: the main camera
    float m_DistanceToObject = 20;
    float m_Weight = 1;
    engine::Vec3 m_add_angle{0.0f};
    engine::Vec3 m_add_sacle{1.0f};

    void SetWeight(float w);
    [[nodiscard]] float GetWeight() const { return m_Weight; }
    [[nodiscard]] const std::vector<Particle>& particles() const { return m_Particles; }

    void start() override;
    void on_enable() override;
    void on_disable() override;
    void before_animation() override;
    void after_animation() override;

  private:
    // The per-particle settings as last handed to the particles.
    struct Settings {
        float damping = -1, elasticity = -1, stiffness = -1, inert = -1, radius = -1;
        bool operator==(const Settings&) const = default;
    };

    void SetupParticles();
    void AppendParticles(engine::Transform* b, int parent_index, float length);
    void apply_settings();
    void UpdateSwayBones(float t);
    void UpdateParticles1(float at);
    void UpdateParticles2();
    void SkipUpdateParticles();
    void ApplyParticlesToTransforms();
    void InitTransforms();
    void ResetParticlesPosition();
    void CheckDistance();
    void apply_root_offset();
    // Each particle's node for this frame's passes, looked up once (null: an end particle).
    void resolve_nodes();
    [[nodiscard]] engine::Transform* node(std::size_t i) const { return m_nodes[i]; }
    [[nodiscard]] float rest_length(std::size_t i) const;
    [[nodiscard]] engine::Vec3 rest_place(std::size_t i, const Particle& p0) const;
    [[nodiscard]] Settings settings() const;

    engine::Vec3 m_LocalGravity{0.0f};
    engine::Vec3 m_ObjectMove{0.0f};
    engine::Vec3 m_ObjectPrevPosition{0.0f};
    engine::Vec3 m_RootPrevPosition{0.0f};  // the root node's world position when the last frame ended
    float m_BoneTotalLength = 0;
    float m_ObjectScale = 1;
    float m_Time = 0;
    bool m_DistantDisabled = false;
    std::vector<Particle> m_Particles;
    std::vector<engine::Transform*> m_nodes;         // see resolve_nodes
    std::vector<SwayBoneCollider::Placed> m_placed;  // this frame's enabled colliders, in order
    bool m_started = false;
    Settings m_applied;             // what the particles were given, to pass later changes on
    bones::PoseOffset m_root_pose;  // the root's pose before m_add_angle
    // The last root offset worked out: the same pose and angle turn out the same without the Euler
    // round trip again (a root put back to its rest pose every frame asks the same every frame).
    struct RootOffset {
        engine::Quat base = engine::quat_identity;
        engine::Vec3 angle{0.0f};
        engine::Quat turned = engine::quat_identity;
        bool known = false;
    };
    RootOffset m_root_offset;
};
