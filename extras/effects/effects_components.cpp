/*
 * Registers the effect and scene components with the engine's component registry, one add call for
 * each type. Every type goes in as a template argument alone, so its header has to be included
 * here.
 */
#include "extras/effects/effects_components.h"

#include "engine/scene/component_type.h"
#include "extras/effects/ball_tap.h"
#include "extras/effects/effect_objects.h"
#include "extras/effects/object_effects.h"
#include "extras/effects/scene_light.h"
#include "extras/effects/water_waves.h"

// The list is kept by hand, so a new component needs its own line here. The ball tap tests
// register their own counter through the same call.
void register_effects_components() {
    engine::ComponentRegistry::add<effect_base>();
    engine::ComponentRegistry::add<effect_billboard>();
    engine::ComponentRegistry::add<effect_cast>();
    engine::ComponentRegistry::add<effect_link>();
    engine::ComponentRegistry::add<effect_particle_set>();
    engine::ComponentRegistry::add<effect_sound>();
    engine::ComponentRegistry::add<flash>();
    engine::ComponentRegistry::add<fog>();
    engine::ComponentRegistry::add<LightMover>();
    engine::ComponentRegistry::add<Probe>();
    engine::ComponentRegistry::add<SlotSpeedFlow>();
    engine::ComponentRegistry::add<ShowGameObjectPlugins>();
    engine::ComponentRegistry::add<WaterWaveSystem>();
    engine::ComponentRegistry::add<Blinking>();
    engine::ComponentRegistry::add<Breathe>();
    engine::ComponentRegistry::add<OnMouseCilick>();
    engine::ComponentRegistry::add<Y_PosReset>();
}
