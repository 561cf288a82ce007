#pragma once
// Named input axes and buttons over the keyboard and mouse, as the engine the game was written for
// names them, so a toy reads "Horizontal" rather than its own keys:
//   "Horizontal"  -1 with a or left, 1 with d or right (both held: 0)
//   "Vertical"    -1 with s or down, 1 with w or up
//   "Jump"        space
//   "Fire1"       left ctrl or the left mouse button
// Axes read the keys as they are held, without easing. An unknown name reads 0 (or not held), logged
// once.

#include <string_view>

namespace engine {

[[nodiscard]] float axis(std::string_view name);
// Held this frame.
[[nodiscard]] bool button(std::string_view name);
// Pressed this frame.
[[nodiscard]] bool button_down(std::string_view name);

}  // namespace engine
