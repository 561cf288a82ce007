#pragma once
// The names of the keys a keyboard gives the game (the desktop backend's names: SDL's, in lower
// case), so that scripts and tests can tell a key from a typing error.

#include <string_view>

namespace engine {

// True for a key name the input can see: "a".."z", "0".."9", "f1".."f24", the punctuation keys,
// "space", "return", "escape", "backspace", "tab", the arrows, the editing and modifier keys and the
// keypad ("keypad 1", "keypad enter").
[[nodiscard]] bool is_key_name(std::string_view name);

}  // namespace engine
