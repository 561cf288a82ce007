/*
 * Saves up frame time and spends it in whole steps of dt, handing every active chain the same
 * force, colliders and step count. Colliders are refreshed before any chain runs, because the
 * chains receive plain pointers to them and read their mirrored shapes. What is left of the time
 * stays below one step and sets how far the pose is blended.
 */
#include "springs/PhysicalBoneManager.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "springs/PhysicalBone.h"
#include "springs/PhysicalBoneCollider.h"
#include "springs/PhysicalBoneWindZone.h"

namespace Farhold {

void PhysicalBoneManager::describe(engine::Fields& f) {
    using C = PhysicalBoneManager;
    f.add("boneRoots", &C::boneRoots);
    f.add("force", &C::force);
    f.add("randomForce", &C::randomForce);
    f.add("receiveWind", &C::receiveWind);
    f.add("windZoneScale", &C::windZoneScale);
    f.add("globalColliders", &C::globalColliders);
    f.add("solveRate", &C::solveRate);
}

// Add each root once: duplicates are not filtered, and a second entry would be stepped again in
// the same frame. Removing a root drops all its entries.
void PhysicalBoneManager::addBoneRoot(PhysicalBone* root) {
    boneRoots.emplace_back(root);
}

void PhysicalBoneManager::removeBoneRoot(PhysicalBone* root) {
    std::erase_if(boneRoots, [root](const auto& r) { return r.get() == root; });
}

void PhysicalBoneManager::addGlobalCollider(PhysicalBoneCollider* collider) {
    globalColliders.emplace_back(collider);
}

void PhysicalBoneManager::removeGlobalCollider(PhysicalBoneCollider* collider) {
    std::erase_if(globalColliders, [collider](const auto& c) { return c.get() == collider; });
}

// Wind is measured at the manager's own position, so all its chains feel the same wind, even near
// a spherical zone.
engine::Vec3 PhysicalBoneManager::getWindZoneForce() const {
    engine::Vec3 sum(0.0f);
    for (const PhysicalBoneWindZone* zone : PhysicalBoneWindZone::zones())
        sum += zone->getWindForce(transform());
    return sum;
}

void PhysicalBoneManager::start() {
    time = 0;
    m_started = true;
    rig_join(swing);
}

void PhysicalBoneManager::on_enable() {
    // Before start has run, joining is left to start; later enables join again here after
    // on_disable has left.
    if (m_started) rig_join(swing);
}

void PhysicalBoneManager::on_disable() {
    rig_leave();
}

void PhysicalBoneManager::after_animation() {
    if (solveRate < 1) {
        if (!m_warned_rate)
            engine::log_warning("PhysicalBoneManager on \"" + name() + "\": solveRate below 1, 1 used");
        m_warned_rate = true;
    }
    // The lower bound of 1 also keeps this from dividing by zero.
    dt = 1.0f / float(std::max(solveRate, 1));
    m_colliders.clear();
    for (const auto& c : globalColliders) {
        if (PhysicalBoneCollider* gc = c.get(); gc && gc->is_active_and_enabled()) {
            gc->DoUpdate();
            m_colliders.push_back(gc);
        }
    }
    const engine::Vec3 at = transform().position();
    time += engine::time().delta();
    if (time >= dt) {
        // At 60 steps a second a frame of 0.04 s holds 2.4 steps: n is 2, and the 0.4 left over
        // carries on into the next frame and into this one's blend.
        const float n = std::floor(time / dt);
        time -= n * dt;
        // One random value is drawn for the frame, so it scales all three axes alike and holds for
        // every chain and every step run now.
        engine::Vec3 total = force + randomForce * engine::random().value();
        if (receiveWind) total += getWindZoneForce() * windZoneScale;
        for (const auto& r : boneRoots) {
            PhysicalBone* root = r.get();
            if (!root || !root->is_active_and_enabled()) continue;
            root->DoUpdate(total, m_colliders, n, at, dt);
            // The time past the last step counts in this frame's pose too, as in frames between steps.
            if (time > 0) root->DoSimpleUpdate(at, time / dt);
        }
    } else {
        for (const auto& r : boneRoots) {
            if (PhysicalBone* root = r.get(); root && root->is_active_and_enabled())
                root->DoSimpleUpdate(at, time / dt);
        }
    }
}

}  // namespace Farhold
