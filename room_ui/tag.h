#pragma once
// tag: the object pool's mark on its clones, naming the pool a clone belongs to (object_pool.h).

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

class tag : public engine::Behaviour {
  public:
    std::string name;
    // Listed idle in its pool (not described, so a copy of a parked clone starts unlisted): parking
    // twice must not list a clone twice, or two callers would be handed the same object.
    bool m_parked = false;

    static void describe(engine::Fields& f) { f.add("name", &tag::name); }
};
