/*
 * Turns two random walks into one wind strength per frame, which getWindForce then gives a
 * direction and, for spherical zones, a falloff. Each walk blends from its previous random value
 * to the next and draws a new target when its timer runs out. Zones join a shared registry while
 * enabled, and the strength that readers get is the one stored by the last update.
 */
#include "springs/PhysicalBoneWindZone.h"

#include "engine/math/random.h"
#include "engine/physics/wind_zone.h"
#include "engine/scene/engine.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Farhold {

namespace {
engine::RunRegistry<PhysicalBoneWindZone> g_zones;
}

void PhysicalBoneWindZone::describe(engine::Fields& f) {
    using C = PhysicalBoneWindZone;
    f.add("useOrvixWindZone", &C::useOrvixWindZone);
    f.add("windMode", &C::windMode);
    f.add("windMain", &C::windMain);
    f.add("windTurbulence", &C::windTurbulence);
    f.add("windPulseFrequency", &C::windPulseFrequency);
    f.add("windPulseMagnitude", &C::windPulseMagnitude);
    f.add("radius", &C::radius);
    f.add("forceTime1", &C::forceTime1);
    f.add("forceTime2", &C::forceTime2);
}

const std::vector<PhysicalBoneWindZone*>& PhysicalBoneWindZone::zones() {
    return g_zones.members();
}

void PhysicalBoneWindZone::on_enable() {
    g_zones.join(*this);
}

void PhysicalBoneWindZone::on_disable() {
    g_zones.leave(*this);
}

void PhysicalBoneWindZone::start() {
    engine::WindZone* zone = object().get_component<engine::WindZone>();
    windZone = engine::Ref<engine::WindZone>(zone);
    // With no engine zone to copy from, the component's own settings apply.
    if (!zone) useOrvixWindZone = false;
    // The previous values still start at 0, so both noises rise from calm during their first
    // period.
    rand1 = engine::random().range_float(0, 0.8f);
    rand2 = engine::random().value();
}

void PhysicalBoneWindZone::update() {
    if (useOrvixWindZone) {
        if (const engine::WindZone* zone = windZone.get()) {
            // Copied on each update, so values set by hand on this component last only while
            // useOrvixWindZone is off.
            windMode = zone->mode;
            windMain = zone->wind_main;
            windTurbulence = zone->wind_turbulence;
            windPulseFrequency = zone->wind_pulse_frequency;
            windPulseMagnitude = zone->wind_pulse_magnitude;
            radius = zone->radius;
        }
    }
    const float dt = engine::time().delta();
    forceTimer1 += dt;
    forceTimer2 += dt;
    float r1 = rand1;
    // With forceTime1 at 0 there is no blend and no division: a new target is drawn on every
    // update.
    if (forceTime1 > 0 && forceTimer1 < forceTime1) {
        r1 = engine::lerp(prevRand1, rand1, forceTimer1 / forceTime1);
    } else {
        // The value just reached becomes the start of the next blend and is also this frame's r1,
        // so the wind does not jump when a target changes.
        prevRand1 = rand1;
        rand1 = engine::random().range_float(0, 0.8f);
        forceTimer1 = 0;
    }
    float r2 = rand2;
    // A pulse frequency of 0 holds the pulse where it is.
    const float pulse = windPulseFrequency > 0 ? forceTime2 / windPulseFrequency : 0.0f;
    // The pulse period is forceTime2 over the frequency, 0.1 / 0.5 = 0.2 s by default. At
    // frequency 0 neither branch runs and r2 stays at rand2.
    if (forceTimer2 < pulse) {
        r2 = engine::lerp(prevRand2, rand2, forceTime2 > 0 ? forceTimer2 / forceTime2 : 1.0f);
    } else if (windPulseFrequency > 0) {
        prevRand2 = rand2;
        rand2 = engine::random().value();
        forceTimer2 = 0;
    }
    set_force(r1, r2);
}

void PhysicalBoneWindZone::set_force(float r1, float r2) {
    // r1 runs from 0 to 0.8, so slow runs from 0.2 to 1 and the wind does not die out: with
    // windMain 1 this part lies between 0.8 and 20. Cubing r2 keeps middling pulses weak, as 0.5
    // counts for 0.125.
    const float slow = r1 + 0.2f;
    windForce =
        slow * slow * windMain * 20 + windPulseMagnitude * (windTurbulence * windMain * r2 * r2 * r2 * 20);
}

engine::Vec3 PhysicalBoneWindZone::getWindForce(const engine::Transform& target) const {
    const engine::Transform& zone = transform();
    if (windMode == Spherical) {
        const float d = engine::distance(target.position(), zone.position());
        // The radius test also guards the division below. Halfway out, at 10 of 20, half the
        // strength is left.
        if (d > radius || radius <= 0) return engine::vec3_zero;
        return engine::normalize(target.position() - zone.position()) * windForce * (1 - d / radius);
    }
    // A directional zone ignores where the target stands.
    return zone.forward() * windForce;
}

}  // namespace Farhold
