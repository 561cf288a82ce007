/*
 * Sorts SDL events by type and queues what they mean on the shared state from input(), with
 * positions in drawable pixels. Small helpers place points, number buttons and name keys for
 * queue_sdl_input. Its result tells the caller whether the event was taken; an event it turns down
 * queues nothing.
 */
#include "engine/backends/sdl/sdl_input.h"

#include <cctype>
#include <string>

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_touch.h>

#include "engine/input/input.h"

namespace engine {

namespace {

Vec2 to_screen(int x, int y, const WindowScale& s) {
    // Window y grows downward, so the scaled y is taken from the drawable's height: at scale 2 and
    // height 720, point (100, 50) becomes (200, 620).
    return Vec2(float(x) * s.x, float(s.drawable_height) - float(y) * s.y);
}

int engine_button(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

std::string key_name(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // tolower is undefined for negative values, which bytes above 127 can be where char is signed,
    // hence the cast.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool queue_sdl_input(const SDL_Event& e, const WindowScale& scale) {
    InputState& in = input();
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            in.queue_mouse_move(to_screen(e.motion.x, e.motion.y, scale));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            const int button = engine_button(e.button.button);
            if (button < 0) return false;
            // The move goes in ahead of the button, so the press has its own position even without
            // a motion event before it.
            in.queue_mouse_move(to_screen(e.button.x, e.button.y, scale));
            in.queue_mouse_button(button, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            in.queue_wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                       : e.wheel.preciseY);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool pressed = e.type == SDL_KEYDOWN;
            // A held key's repeats are not queued as presses, but still fall through to the text
            // below.
            if (!e.key.repeat) in.queue_key(key_name(e.key.keysym.sym), pressed);
            // Text fields read editing keys as text (held keys repeat, as in any text field).
            if (pressed && e.key.keysym.sym == SDLK_BACKSPACE) in.queue_text("\b");
            if (pressed && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                in.queue_text("\n");
            return true;
        }
        case SDL_TEXTINPUT:
            in.queue_text(e.text.text);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window, so they scale by the drawable's size,
            // not by the points' factors.
            const Vec2 at(e.tfinger.x * float(scale.drawable_width),
                          (1.0f - e.tfinger.y) * float(scale.drawable_height));
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::began
                                     : e.type == SDL_FINGERUP ? TouchPhase::ended
                                                              : TouchPhase::moved;
            // SDL's finger id has 64 bits; the mask keeps the low 31, so the int is never
            // negative.
            in.queue_touch(int(e.tfinger.fingerId & 0x7fffffff), at, phase);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
