/*
 * Decides whether a string is a known key name by trying single letters and digits, then function
 * keys, then a fixed list. The match is exact and case-sensitive, so "A" and "Space" are refused.
 */
#include "engine/input/key_names.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace engine {

namespace {

// clang-format off
constexpr std::string_view kNamedKeys[] = {
    "space", "return", "escape", "backspace", "tab", "delete", "insert", "home", "end", "pageup", "pagedown",
    "up", "down", "left", "right",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt", "left gui", "right gui",
    "capslock", "numlock", "scrolllock", "printscreen", "pause", "menu",
    "`", "-", "=", "[", "]", "\\", ";", "'", ",", ".", "/",
    "keypad .", "keypad /", "keypad *", "keypad -", "keypad +", "keypad enter", "keypad =",
    "keypad 0", "keypad 1", "keypad 2", "keypad 3", "keypad 4", "keypad 5", "keypad 6", "keypad 7", "keypad 8",
    "keypad 9"};
// clang-format on

bool is_function_key(std::string_view name) {
    // A lone "f" is the letter key, which the caller has already accepted.
    if (name.size() < 2 || name[0] != 'f') return false;
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    // The number must fill the rest of the name and have no leading zero: "f12" parses to 12 and
    // passes, while "f1x" stops early, "f01" starts with 0 and "f25" is out of range.
    return ec == std::errc() && end == name.data() + name.size() && name[1] != '0' && n >= 1 && n <= 24;
}

}  // namespace

bool is_key_name(std::string_view name) {
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return true;
    return is_function_key(name) ||
           std::find(std::begin(kNamedKeys), std::end(kNamedKeys), name) != std::end(kNamedKeys);
}

}  // namespace engine
