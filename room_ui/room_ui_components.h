#pragma once
// Registers the room interface's component types by name, for the scene and template files.

namespace room_ui {

void register_room_ui_components();

}  // namespace room_ui
