#include "app/registration.h"

#include "app/demo_components.h"
#include "core/core_components.h"
#include "editors/editors_components.h"
#include "engine/audio/audio_system.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_commands.h"
#include "engine/ui/ui_components.h"
#include "extras/extras_components.h"
#include "room_ui/room_ui_components.h"

namespace app {

// One call per module that has component types; a module adds its line with its first type.
void register_game() {
    engine::register_scene_components();
    engine::register_audio_components();
    engine::register_tween_components();
    engine::register_ui_components();
    engine::register_render_components();
    room_ui::register_room_ui_components();
    demo::register_demo_components();
    register_core_components();  // the bus, the hub and its pieces, and the script command "post"
    register_editors_components();
    register_extras_components();

    engine::register_ui_script_commands();
}

}  // namespace app
