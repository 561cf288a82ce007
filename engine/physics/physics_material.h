#pragma once
// PhysicsMaterial: how a collider's surface behaves in contacts. A plain record on each collider
// ("material" in data). Two touching surfaces combine their values by average (the friction and
// bounciness the simulation uses); the static friction is kept for the code that models friction
// itself (the physical-bone hair reads both).

#include "engine/scene/fields.h"

namespace engine {

struct PhysicsMaterial {
    float dynamic_friction = 0.6f;
    float static_friction = 0.6f;
    float bounciness = 0.0f;  // 0..1

    static void describe(Fields& f) {
        f.add("dynamic_friction", &PhysicsMaterial::dynamic_friction);
        f.add("static_friction", &PhysicsMaterial::static_friction);
        f.add("bounciness", &PhysicsMaterial::bounciness);
    }
    friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

}  // namespace engine
