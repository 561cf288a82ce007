#pragma once
// What the runner's input script does with the interface, through the same path a player's
// pointer takes: "click <object path>" presses and releases the screen at the centre of the object's
// hit area (so whatever lies on top there gets the click), "type <object path> <text>" clicks the
// field to focus it and types the text, "key <name>" taps a key, "dump ui" prints the active widget
// tree. The input arrives in the next frame.

#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// False, logged, when the object has no enabled hit area or is not active.
bool ui_click(SceneObject& object);
// Focuses the field (by a click when it has a hit area) and types the text.
bool ui_type(SceneObject& object, std::string_view text);
// One line per active object under each UIRoot: indented name, its components, texts and values,
// and whether its widgets can be seen.
[[nodiscard]] std::string describe_ui_tree();

// Adds click, type, key and dump ui to the script commands.
void register_ui_script_commands();

}  // namespace engine
