// SDL events as the engine's input: positions from the bottom-left in drawable pixels, buttons,
// wheel, key names, text and touches.

#include "engine/backends/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/key_names.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

class SdlInputTest : public testing::EngineTest {
  protected:
    // A window of 640 x 360 points on a drawable twice as large.
    const WindowScale scale{2.0f, 2.0f, 1280, 720};
};

// Builds a button event from a zeroed SDL_Event, so fields not set here read as 0. The default
// `which` of 0 differs from SDL_TOUCH_MOUSEID, so the event counts as a real mouse; passing that
// id makes it one SDL made up from a touch.
SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Queues a batch of events, steps, then reads the state, twice over: first a real mouse and wheel,
// then a finger with its made-up mouse event.
TEST_F(SdlInputTest, MouseButtonsAndWheelArriveAtScreenPixelsFromTheBottomLeft) {
    EXPECT_TRUE(queue_sdl_input(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 50), scale));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The direction stays zero, which is SDL_MOUSEWHEEL_NORMAL, so 1.5 must come through with its
    // sign unchanged.
    wheel.wheel.preciseY = 1.5f;
    EXPECT_TRUE(queue_sdl_input(wheel, scale));
    step();
    EXPECT_TRUE(input().mouse_button_down(1));
    // No motion event was sent, so this position can only come from the button event: x is 100 * 2
    // and y is 720 - 50 * 2 = 620.
    EXPECT_EQ(input().mouse_position(), Vec2(200, 720 - 100));
    EXPECT_FLOAT_EQ(input().mouse_wheel(), 1.5f);

    // Mouse events SDL makes up from a finger are dropped; the finger itself arrives as a touch.
    EXPECT_FALSE(queue_sdl_input(
        mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID), scale));
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    EXPECT_TRUE(queue_sdl_input(finger, scale));
    step();
    // The made-up press was for the left button, engine button 0; had it been queued, the button
    // would be held here.
    EXPECT_FALSE(input().mouse_button(0));
    ASSERT_EQ(input().touch_count(), 1u);
    EXPECT_EQ(input().touches()[0].finger_id, 3);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::began);
    // A quarter across and a quarter down: 0.25 * 1280 = 320, and (1 - 0.25) * 720 = 540 from the
    // bottom.
    EXPECT_EQ(input().touches()[0].position, Vec2(320, 540));
}

TEST_F(SdlInputTest, KeysTakeTheEnginesNamesAndEditingKeysReachTextFields) {
    const std::pair<SDL_Keycode, const char*> names[] = {{SDLK_a, "a"},
                                                         {SDLK_1, "1"},
                                                         {SDLK_SPACE, "space"},
                                                         {SDLK_RETURN, "return"},
                                                         {SDLK_BACKSPACE, "backspace"},
                                                         {SDLK_ESCAPE, "escape"},
                                                         {SDLK_LSHIFT, "left shift"},
                                                         {SDLK_UP, "up"},
                                                         {SDLK_F1, "f1"}};
    // These pairs pin the exact spelling, including the space inside "left shift"; the longer list
    // below asks only that each name is accepted.
    for (auto [key, name] : names) EXPECT_EQ(key_name(key), name);
    // Every key of an ordinary keyboard has a name the scripts accept.
    for (const SDL_Keycode key : {SDLK_z,          SDLK_0,           SDLK_9,
                                  SDLK_F12,        SDLK_F24,         SDLK_TAB,
                                  SDLK_DELETE,     SDLK_INSERT,      SDLK_HOME,
                                  SDLK_END,        SDLK_PAGEUP,      SDLK_PAGEDOWN,
                                  SDLK_DOWN,       SDLK_LEFT,        SDLK_RIGHT,
                                  SDLK_RSHIFT,     SDLK_LCTRL,       SDLK_RCTRL,
                                  SDLK_LALT,       SDLK_RALT,        SDLK_LGUI,
                                  SDLK_RGUI,       SDLK_CAPSLOCK,    SDLK_NUMLOCKCLEAR,
                                  SDLK_SCROLLLOCK, SDLK_PRINTSCREEN, SDLK_PAUSE,
                                  SDLK_MENU,       SDLK_BACKQUOTE,   SDLK_MINUS,
                                  SDLK_EQUALS,     SDLK_LEFTBRACKET, SDLK_RIGHTBRACKET,
                                  SDLK_BACKSLASH,  SDLK_SEMICOLON,   SDLK_QUOTE,
                                  SDLK_COMMA,      SDLK_PERIOD,      SDLK_SLASH,
                                  SDLK_KP_0,       SDLK_KP_9,        SDLK_KP_PERIOD,
                                  SDLK_KP_DIVIDE,  SDLK_KP_MULTIPLY, SDLK_KP_MINUS,
                                  SDLK_KP_PLUS,    SDLK_KP_ENTER,    SDLK_KP_EQUALS}) {
        // The name is printed on failure, since the loop would not otherwise show which key was
        // refused.
        EXPECT_TRUE(is_key_name(key_name(key))) << key_name(key);
    }

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // The zeroed repeat field marks this as a first press, so the one event must queue both a key
    // press and the "\b" text.
    e.key.keysym.sym = SDLK_BACKSPACE;
    EXPECT_TRUE(queue_sdl_input(e, scale));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed char array, so the string is copied in with its size as the
    // bound. The character takes several bytes in UTF-8, which shows that text passes through
    // whole.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "好");
    EXPECT_TRUE(queue_sdl_input(text, scale));
    step();
    EXPECT_TRUE(input().key_down("backspace"));
    // Both pieces land in one step and keep the order they were queued in, the backspace ahead of
    // the typed character.
    EXPECT_EQ(input().typed_text(), "\b好");
}

}  // namespace
}  // namespace engine
