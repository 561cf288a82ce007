/*
 * Spawns ripple particles at the spot where a downward ray from the walker meets the water. Each
 * frame update() resolves the emitters, judges from the walker's horizontal shift whether it
 * moves, and runs down one cooldown shared by both gaits. When that runs out it casts the ray, and
 * a hit goes through AddWaterWave(), which picks the standing or walking pair of emitters, to
 * Emit(). start() must have run first, because the ray's mask is built from the layer number it
 * stores.
 */
#include "extras/effects/water_waves.h"

#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void ParticleSystemController::Emit(engine::ParticleSystem* ps, engine::Vec3 vPos, float fRot, float fSize,
                                    int nCount) {
    if (!ps || nCount <= 0) return;
    engine::Transform& holder = ps->transform();
    const engine::Quat kept = holder.rotation();
    // The holder is turned only while emit() runs, so the new particles start out with the extra
    // yaw.
    holder.set_rotation(engine::angle_axis(fRot, engine::vec3_up) * kept);
    ps->emit(nCount);
    // A copy, because set_particles() below hands the whole list back, older particles included.
    std::vector<engine::Particle> particles(ps->particles().begin(), ps->particles().end());
    // Put back before inverse_transform_point() below, which must work with the holder's real
    // rotation.
    holder.set_rotation(kept);
    const bool local = ps->simulation_space == int(engine::SimulationSpace::local);
    const engine::Vec3 at = local ? holder.inverse_transform_point(vPos) : vPos;
    // The last nCount entries are taken as the new ones: with 12 particles after emitting 2, the
    // loop starts at 10. A list no longer than nCount is placed anew from 0.
    const std::size_t from =
        particles.size() > std::size_t(nCount) ? particles.size() - std::size_t(nCount) : 0;
    for (std::size_t i = from; i < particles.size(); ++i) {
        engine::Particle& p = particles[i];
        p.position = at;
        p.start_size = ps->start_size * fSize;
        p.size = p.start_size;
        p.rotation = fRot;
    }
    ps->set_particles(particles);
    ps->play();
}

void WaterWaveSystem::describe(engine::Fields& f) {
    f.add("goStandWaterEffect", &WaterWaveSystem::goStandWaterEffect);
    f.add("goMoveWaterEffect", &WaterWaveSystem::goMoveWaterEffect);
    f.add("StandRings", &WaterWaveSystem::StandRings);
    f.add("StandRings2", &WaterWaveSystem::StandRings2);
    f.add("WalkRings", &WaterWaveSystem::WalkRings);
    f.add("WalkRings2", &WaterWaveSystem::WalkRings2);
    f.add("soundTime", &WaterWaveSystem::soundTime);
    f.add("RayStart", &WaterWaveSystem::RayStart);
    f.add("fStandWavingTime", &WaterWaveSystem::fStandWavingTime);
    f.add("fMovingWavingTime", &WaterWaveSystem::fMovingWavingTime);
    f.add("yUp", &WaterWaveSystem::yUp);
}

void WaterWaveSystem::start() {
    nWater = engine::name_to_layer("Water");
}

bool WaterWaveSystem::find_emitters(engine::Ref<engine::SceneObject>& holder, const char* name,
                                    engine::Ref<engine::ParticleSystem>& first,
                                    engine::Ref<engine::ParticleSystem>& second) {
    // A holder already set ends the search here, so the emitters set along with it stay as they
    // are.
    if (holder) return true;
    // Once: found, the holder is kept; missing, the ripples stop.
    engine::SceneObject* found = engine::find_object(name);
    if (!found) return false;
    holder = engine::Ref<engine::SceneObject>(found);
    std::vector<engine::ParticleSystem*> emitters =
        found->get_components_in_children<engine::ParticleSystem>();
    // With fewer than two emitters the remaining references are left untouched; Emit() ignores a
    // null one.
    if (!emitters.empty()) first = engine::Ref<engine::ParticleSystem>(emitters[0]);
    if (emitters.size() > 1) second = engine::Ref<engine::ParticleSystem>(emitters[1]);
    return true;
}

void WaterWaveSystem::update() {
    engine::SceneObject* walker = RayStart.get();
    if (!walker) return;
    if (!find_emitters(goStandWaterEffect, kStandSprayName, StandRings, StandRings2) ||
        !find_emitters(goMoveWaterEffect, kMoveSprayName, WalkRings, WalkRings2)) {
        // Clearing the walker makes every later update() return at its first check, so a missing
        // holder is not searched for each frame.
        RayStart = {};
        return;
    }
    const engine::Vec3 at = walker->transform().position();
    const engine::Vec2 p{at.x, at.z};
    // The limit is a distance per frame, not a speed, and height is left out: going straight up or
    // down counts as standing.
    m_bMoving = glm::length(p - OldPos) > 0.01f;
    OldPos = p;
    float t = engine::time().delta();
    // Walking makes the one cooldown run faster: 1.5 / 0.3 = 5 times, so 1.5 s are used up in 0.3
    // s.
    if (m_bMoving && fMovingWavingTime > 0) t *= fStandWavingTime / fMovingWavingTime;
    fWaveCoolDownTime -= t;
    if (fWaveCoolDownTime >= 0) return;
    // Restarted before the ray is cast, so a miss waits the full time as well.
    fWaveCoolDownTime = fStandWavingTime;
    // The ray starts 2 units above the walker and is 3 long, so it finds water down to 1 unit
    // below the walker's position.
    const engine::Ray down{at + engine::Vec3{0, 2, 0}, engine::Vec3{0, -1, 0}};
    engine::RaycastHit hit;
    if (engine::physics().raycast(down, hit, 3.0f, 1 << nWater) && hit.object().layer() == nWater) {
        AddWaterWave(hit);
    }
}

void WaterWaveSystem::AddWaterWave(const engine::RaycastHit& hit) {
    // The yaw comes from the topmost parent, so a turn of this object within its hierarchy does
    // not by itself turn the ripple.
    engine::SceneObject* top = &object();
    while (top->parent()) top = top->parent();
    const float yaw = top->transform().euler_angles().y;
    const engine::Vec3 at = hit.point + engine::Vec3{0, yUp, 0};
    if (m_bMoving) {
        Emit(WalkRings.get(), at, yaw, 1, 1);
        Emit(WalkRings2.get(), at, yaw, 1, 1);
    } else {
        Emit(StandRings.get(), at, yaw, 1, 1);
        Emit(StandRings2.get(), at, yaw, 1, 1);
    }
}
