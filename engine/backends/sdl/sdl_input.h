#pragma once
// SDL events into the engine's input state: mouse (window points to screen pixels from the
// bottom-left), wheel, keys by the engine's lower-case names, typed text (backspace and return as
// "\b" and "\n", as text inputs expect), and touches. Mouse events SDL makes up from touches are
// dropped, since the touches themselves arrive.

#include <string>

#include <SDL2/SDL_events.h>

#include "engine/math/math.h"

namespace engine {

// Pixels of the drawable per window point, and the drawable's height, to place window points.
struct WindowScale {
    float x = 1.0f, y = 1.0f;
    int drawable_width = 1, drawable_height = 1;
};

// True when the event was input.
bool queue_sdl_input(const SDL_Event& event, const WindowScale& scale);

// The engine's name for a key ("a", "space", "left shift", "f1").
[[nodiscard]] std::string key_name(SDL_Keycode key);

}  // namespace engine
