/*
 * Ends one run and sets up the next by shutting the engine down and then calling each service's
 * accessor in turn. The results are thrown away because the calls matter for their effect and
 * their sequence, so moving a line changes the order in which services are made.
 */
#include "engine/run.h"

#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/device/device.h"
#include "engine/files/resources.h"
#include "engine/host/host.h"
#include "engine/imgui/gui.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/physics_world.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/event_system.h"

namespace engine {

void reset_run() {
    Engine::shut_down();
    // The next run's services, one line each, in RunOrder.
    (void)device();
    host().join_run();
    Http::join_run();
    Resources::join_run();
    join_scene_loads();
    (void)layer_names();
    (void)physics();
    (void)input();
    (void)ui_events();
    (void)animation();
    (void)render_settings();
    (void)audio();
    (void)gui();
    join_renderer();
}

}  // namespace engine
