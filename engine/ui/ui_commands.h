#pragma once
// What the runner's input script does with the interface, through the same path a player's
// pointer takes: "click <object path>" presses and releases the screen at the centre of the object's
// hit area (so whatever lies on top there gets the click), "tap <x> <y>" does the same at a point of
// the interface (units from the screen's centre, y up), "type <object path> <text>" clicks the field
// to focus it and types the text, "key <name>" taps a key, "dump ui" prints the active widget tree and
// "dump overflow" every shown label whose text runs out of its box (engine/ui/text_overflow.h), and
// "dump chinese" every shown text in Chinese script (engine/ui/shown_text.h).
// The input arrives in the next frame. A line that cannot act as a player could fails: an object that
// is not there, hidden or faded out, a field that is not a text input, a key that does not exist.

#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// False, logged, when the object has no enabled hit area, is not active or cannot be seen.
bool ui_click(SceneObject& object);
// Focuses the text input (by a click when it has a hit area) and types the text; false, logged, when
// the object is not a text input or cannot be clicked.
bool ui_type(SceneObject& object, std::string_view text);
// One line per active object under each UIRoot: indented name, its components, texts and values,
// and whether its widgets can be seen.
[[nodiscard]] std::string describe_ui_tree();

// Adds click, tap, point, type, key, dump ui, dump overflow and dump chinese to the script commands.
void register_ui_script_commands();

}  // namespace engine
