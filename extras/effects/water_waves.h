#pragma once
// Water ripples under a walker. ParticleSystemController places particles it emits (position, size,
// turn); WaterWaveSystem, its one kind, follows `RayStart` and every so often (1.5 s standing, 0.3 s
// walking) casts one short ray down onto the layer "Water" and leaves a ripple where it meets it.
// The ripple emitters come from the holders "scene_StandSpray" and "scene_MoveSpray", looked up once
// when not set; without the standing one the ripples stop for good. Main thread only.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
struct RaycastHit;
}  // namespace engine

class ParticleSystemController : public engine::Behaviour {
  public:
    // nCount particles of ps at vPos, turned by fRot degrees about the vertical, fSize times its size.
    static void Emit(engine::ParticleSystem* ps, engine::Vec3 vPos, float fRot, float fSize, int nCount);

  protected:
    ParticleSystemController() = default;
};

class WaterWaveSystem : public ParticleSystemController {
  public:
    static constexpr const char* component_type_name = "WaterWaveSystem";
    static constexpr const char* kStandSprayName = "scene_StandSpray";
    static constexpr const char* kMoveSprayName = "scene_MoveSpray";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> goStandWaterEffect, goMoveWaterEffect;
    engine::Ref<engine::ParticleSystem> StandRings, StandRings2, WalkRings, WalkRings2;
    float soundTime = 0.3f;
    float fLastSoundTime = 0;
    engine::Ref<engine::SceneObject> RayStart;  // the walker
    engine::Vec2 OldPos{0.0f};                  // its (x, z) the frame before
    bool m_bMoving = false;
    float fWaveCoolDownTime = 0;
    float fStandWavingTime = 1.5f;
    float fMovingWavingTime = 0.3f;
    float yUp = 0;  // a ripple's height above the water
    int nWater = 0;

    void start() override;
    void update() override;
    void AddWaterWave(const engine::RaycastHit& hit);

  private:
    // False when the holder is missing (the caller stops the ripples).
    bool find_emitters(engine::Ref<engine::SceneObject>& holder, const char* name,
                       engine::Ref<engine::ParticleSystem>& first,
                       engine::Ref<engine::ParticleSystem>& second);
};
