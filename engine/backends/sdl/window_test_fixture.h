#pragma once
// For tests of what the window shows: a desktop window on a virtual display of the test's own,
// attached to the fixture's run, frames that poll, tick and present, SDL mouse events at screen
// pixels, and pixel helpers that read a capture in UI units.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/desktop_window.h"
#include "engine/backends/sdl/xvfb_test_display.h"
#include "engine/device/device.h"
#include "engine/files/file_io.h"
#include "engine/image/image.h"
#include "engine/math/color.h"
#include "engine/testing/engine_test.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_root.h"

namespace engine::testing {

inline XvfbDisplay& test_display() {
    // The software renderer starts a thread per core; with many window tests at once under ctest that
    // oversubscribes the machine many times over. Two each is plenty for a test's frames.
    setenv("LP_NUM_THREADS", "2", 0);
    static XvfbDisplay d;
    return d;
}

// An environment variable set for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* m_name;
    std::optional<std::string> m_old;
};

inline bool near(Rgba8 a, Rgba8 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A point in screen pixels (from the bottom-left) in a capture's pixels (from the bottom-left too),
// which are the window's: a game that lays out 640 pixels across is drawn at the window's size.
inline Vec2 screen_to_capture(const Image& image, Vec2 screen) {
    return screen * Vec2(float(image.width()) / float(std::max(1, device().screen_width())),
                         float(image.height()) / float(std::max(1, device().screen_height())));
}

// The capture's pixel under a UI point (captures are top row first).
inline Rgba8 at_ui(const Image& image, Vec2 ui) {
    const Vec2 px = screen_to_capture(image, UIRoot::ui_to_screen(ui));
    return image.get_pixel(int(px.x), image.height() - 1 - int(px.y));
}

// Pixels inside UI bounds that differ from `background` by more than `tolerance`.
inline int pixels_unlike(const Image& image, const UIBounds& bounds, Rgba8 background, int tolerance) {
    int count = 0;
    const Vec2 lo = screen_to_capture(image, UIRoot::ui_to_screen(bounds.min));
    const Vec2 hi = screen_to_capture(image, UIRoot::ui_to_screen(bounds.max));
    for (int y = int(lo.y); y < int(hi.y); ++y) {
        for (int x = int(lo.x); x < int(hi.x); ++x)
            count += !near(image.get_pixel(x, image.height() - 1 - y), background, tolerance);
    }
    return count;
}

// A panel's face is one colour from corner to corner and unlike what lies just outside it.
inline void expect_solid_face(const Image& shot, const UIBounds& box, float inset) {
    const Rgba8 face = at_ui(shot, box.min + Vec2(inset, inset));
    EXPECT_TRUE(near(face, at_ui(shot, {box.max.x - inset, box.min.y + inset}), 2));
    EXPECT_FALSE(near(face, at_ui(shot, box.min - Vec2(inset, inset)), 8));
}

// A label with text shows it: pixels unlike what lies under its corner, inside its own rectangle.
inline void expect_text_pixels(const Image& shot, const UILabel& label) {
    ASSERT_FALSE(label.text().empty());
    const Rgba8 under = at_ui(shot, label.ui_bounds().min + Vec2(1, 1));
    EXPECT_GT(pixels_unlike(shot, label.ui_bounds(), under, 6), 10);
}

// A stored screenshot documents what a scene looks like; frames must stay close to it (fonts and
// Mesa versions move single pixels, so at most 1% of the pixels may differ by more than 48 in a
// channel). ROOMLIFE_UPDATE_SCREENSHOTS=1 writes the reference anew.
inline void expect_close_to_reference(const Image& shot, const std::filesystem::path& reference) {
    if (std::getenv("ROOMLIFE_UPDATE_SCREENSHOTS")) {
        ASSERT_TRUE(write_file_atomic(reference, encode_png(shot)));
    }
    const auto bytes = read_file_bytes(reference);
    ASSERT_TRUE(bytes) << reference;
    const auto expected = decode_png(*bytes);
    ASSERT_TRUE(expected) << reference;
    ASSERT_EQ(expected->width(), shot.width());
    ASSERT_EQ(expected->height(), shot.height());
    std::size_t far = 0;
    for (std::size_t i = 0; i < shot.pixels().size(); i += 4) {
        int d = 0;
        for (int k = 0; k < 3; ++k)
            d = std::max(d, std::abs(int(shot.pixels()[i + k]) - int(expected->pixels()[i + k])));
        far += d > 48;
    }
    EXPECT_LT(double(far) / double(shot.width() * shot.height()), 0.01) << reference;
}

class WindowTest : public EngineTest {
  protected:
    void SetUp() override {
        if (!test_display().running()) GTEST_SKIP() << "Xvfb cannot start here";
        std::string error;
        m_window = DesktopWindow::open({}, error);
        ASSERT_TRUE(m_window) << error;
        m_window->attach();
    }
    void TearDown() override {
        if (m_window) m_window->detach();
        m_window.reset();
    }

    // The frames between the ones a test looks at pass without drawing the screen (drawing costs the
    // most under a software renderer): only the last of a run is drawn, so a capture sees it.
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame(i + 1 == n);
    }
    // Frames until `done` holds, at most `limit`: they pass undrawn, then one more is drawn so that a
    // capture sees what was waited for (`done` must still hold after it).
    template <class Done>
    void frames_until(Done done, int limit = 2000) {
        if (done()) return;
        for (int i = 0; i < limit && !done(); ++i) frame(false);
        frames(1);
        ASSERT_TRUE(done());
    }
    void frame(bool drawn, float dt = kFrame) {
        m_window->set_screen_drawing(drawn);
        ASSERT_TRUE(m_window->poll_events());
        step(1, dt);
        m_window->present();
        m_window->set_screen_drawing(true);
    }
    void push_mouse(Uint32 type, Vec2 screen) {
        const Vec2 w = m_window->to_window(screen);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(m_window->sdl_window());
            e.motion.x = int(w.x);
            e.motion.y = int(w.y);
        } else {
            e.button.windowID = SDL_GetWindowID(m_window->sdl_window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = int(w.x);
            e.button.y = int(w.y);
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // The window at another size, once the run has seen it (the virtual display is 1920 x 1080).
    void resize_window(int width, int height) {
        SDL_SetWindowSize(m_window->sdl_window(), width, height);
        for (int i = 0; i < 50 && device().drawn_width() != width; ++i) {
            ASSERT_TRUE(m_window->poll_events());
            SDL_Delay(10);
        }
        ASSERT_EQ(device().drawn_width(), width);
        ASSERT_EQ(device().drawn_height(), height);
    }
    // Moves there, presses and releases, and runs the frame that sees it.
    void click_at_ui(Vec2 ui) {
        const Vec2 at = UIRoot::ui_to_screen(ui);
        push_mouse(SDL_MOUSEMOTION, at);
        push_mouse(SDL_MOUSEBUTTONDOWN, at);
        push_mouse(SDL_MOUSEBUTTONUP, at);
        frames(1);
    }

    std::unique_ptr<DesktopWindow> m_window;
};

}  // namespace engine::testing
