/*
 * Hands the three animation component types to the ComponentRegistry in one call, which nothing
 * here makes by itself.
 */
#include "engine/anim/anim_components.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/look_at_ik.h"
#include "engine/scene/component_type.h"

namespace engine {

void register_anim_components() {
    ComponentRegistry::add<Animation>();
    ComponentRegistry::add<Animator>();
    ComponentRegistry::add<LookAtIK>();
}

}  // namespace engine
