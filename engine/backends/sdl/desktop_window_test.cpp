// The desktop window under a virtual display: what a person would see of a small form, clicks and
// typing through SDL events, resizing, and the failures that must leave the game running.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/backends/sdl/desktop_window.h"
#include "engine/backends/sdl/window_test_fixture.h"
#include "engine/device/device.h"
#include "engine/files/file_io.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder.h"
#include "engine/render/render_components.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_commands.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_root.h"

namespace engine {
namespace {

// A relative path, so the tests must run from the directory that contains engine/.
const std::filesystem::path testdata = "engine/backends/sdl/testdata";

using testing::at_ui;
using testing::near;
using testing::ScopedEnv;

Rgba8 expected_placeholder(std::string_view name) {
    return to_rgba8(placeholder_colour(name));
}

class DesktopWindowTest : public testing::WindowTest {
  protected:
    // The component types are registered before any test loads a scene, since the form's objects
    // are made of them.
    void SetUp() override {
        register_scene_components();
        register_ui_components();
        register_render_components();
        WindowTest::SetUp();
    }
    void load_form() {
        set_scene_folder(testdata);
        ASSERT_TRUE(load_scene("form"));
        frames(3);
    }
    // The x and y of a form object's position already are UI units. The box in the world is not
    // placed that way and goes through the camera instead.
    void click_at(SceneObject& object) { click_at_ui(Vec2(object.transform().position())); }
    // SDL delivers typed text as UTF-8 in a fixed array of 32 bytes, so snprintf cuts anything
    // beyond 31. A push result of 1 means the event was queued; the frame after it lets the window
    // read the queue.
    void type_text(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(m_window->sdl_window());
        std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        frames(1);
    }
};

TEST_F(DesktopWindowTest, FormShowsWhatItsLayoutSays) {
    load_form();
    const Image shot = capture_screen();
    ASSERT_EQ(shot.width(), device().screen_width());
    ASSERT_EQ(shot.height(), device().screen_height());

    // The camera's background outside the form, the lit box on the left, the form's placeholder in
    // the middle: a page without art is still legible.
    const Rgba8 background = to_rgba8(Color{0.10f, 0.12f, 0.20f, 1});
    // UI units have their origin in the centre with y upwards. At 1280 x 720 a unit is 0.75
    // pixels, so this point lies about 55 pixels from the left edge and 45 from the top.
    EXPECT_TRUE(near(at_ui(shot, {-780, 420}), background, 2));
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const Vec3 box = camera->world_to_screen_point(find("box")->transform().position());
    // Screen points count y from the bottom and image rows from the top, hence the flip: at a
    // height of 720, y 0 is row 719.
    EXPECT_FALSE(near(shot.get_pixel(int(box.x), shot.height() - 1 - int(box.y)), background, 10));
    const Rgba8 dialog = expected_placeholder("dialog_bg");
    EXPECT_TRUE(near(at_ui(shot, {-300, -230}), dialog, 3));
    EXPECT_TRUE(near(at_ui(shot, {300, 230}), dialog, 3));
    // Fails only when the dialog's own colour shows where the button should be.
    EXPECT_TRUE(near(at_ui(shot, {0, -170}), expected_placeholder("button_ok"), 3) ||
                !near(at_ui(shot, {0, -170}), dialog, 3));  // the OK label may cover the very centre

    // The title's glyphs lie inside its label's rectangle, with the markup's yellow among them.
    int inside = 0, yellow = 0, spilled = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            // The half pixel takes the centre of each pixel rather than its corner, after the same
            // flip of rows.
            const Vec2 ui = UIRoot::screen_to_ui(Vec2(float(x) + 0.5f, float(shot.height() - 1 - y) + 0.5f));
            const Rgba8 c = shot.get_pixel(x, y);
            const bool text = !near(c, dialog, 24);
            // The label's rectangle is 600 by 50 units around y 200. Pixels from 25 to 30 units
            // off that line count neither as inside nor as spilled, a small tolerance for glyph
            // edges.
            if (std::abs(ui.x) < 300 && std::abs(ui.y - 200) < 25) {
                inside += text;
                yellow += c.r > 200 && c.g > 160 && c.b < 140;
            } else if (std::abs(ui.x) < 340 && ui.y > 130 && ui.y < 250 && !(std::abs(ui.y - 200) < 30)) {
                spilled += text;
            }
        }
    }
    EXPECT_GT(inside, 400);
    EXPECT_GT(yellow, 40);
    EXPECT_EQ(spilled, 0);
}

TEST_F(DesktopWindowTest, FormMatchesItsReferenceScreenshot) {
    load_form();
    testing::expect_close_to_reference(capture_screen(), testdata / "form_reference.png");
}

TEST_F(DesktopWindowTest, WindowClicksReachTheHandlersOfTheScriptedClick) {
    load_form();
    SceneObject* ok = find("UI Root/form/ok");
    ASSERT_NE(ok, nullptr);
    int clicks = 0;
    // One counter serves both routes: the SDL click must bring it to 1 and the scripted click to
    // 2, so a route that fires twice or not at all shows up.
    ok->get_component<UIButton>()->click_callbacks.add([&](SceneObject&) { ++clicks; });
    click_at(*ok);
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(ui_click(*ok));
    frames(1);
    EXPECT_EQ(clicks, 2);

    SceneObject* name = find("UI Root/form/name");
    // The click gives the field the focus; without it the typed text would have no input to go to.
    click_at(*name);
    type_text("张三");
    EXPECT_EQ(name->get_component<UIInput>()->value(), "张三");
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.windowID = SDL_GetWindowID(m_window->sdl_window());
    // Each of these characters takes three bytes in UTF-8, so one backspace must shorten the value
    // from six bytes to three, not to five.
    back.key.keysym.sym = SDLK_BACKSPACE;
    ASSERT_EQ(SDL_PushEvent(&back), 1);
    frames(1);
    EXPECT_EQ(name->get_component<UIInput>()->value(), "张");
}

TEST_F(DesktopWindowTest, ResizingKeepsTheRootNineHundredSixtyUnitsHigh) {
    load_form();
    SDL_SetWindowSize(m_window->sdl_window(), 800, 600);
    // The window system may apply a new size some time after the request, so frames run until the
    // device reports it, for at most 20 rounds of 10 ms or more.
    for (int i = 0; i < 20 && device().screen_height() != 600; ++i) {
        frames(1);
        SDL_Delay(10);
    }
    ASSERT_EQ(device().screen_width(), 800);
    ASSERT_EQ(device().screen_height(), 600);
    // One more frame, so that the captured picture is drawn wholly at the new size.
    frames(1);
    const Image shot = capture_screen();
    EXPECT_EQ(shot.width(), 800);
    EXPECT_EQ(shot.height(), 600);
    EXPECT_FLOAT_EQ(UIRoot::screen_height_units(), 960.0f);
    // The 520-unit high form now spans 520 * 600 / 960 pixels around the centre.
    const Rgba8 dialog = expected_placeholder("dialog_bg");
    // A unit is now 0.625 pixels and the form's half height 162.5. Row 300 + 155 is 248 units
    // below the centre, inside the form's 260; 300 + 170 is 272 below, outside it.
    EXPECT_TRUE(near(shot.get_pixel(400 - 215, 300 + 155), dialog, 3));
    EXPECT_FALSE(near(shot.get_pixel(400 - 240, 300 + 170), dialog, 3));
}

TEST_F(DesktopWindowTest, ARequestedResolutionIsTheLayoutAndFramesAreDrawnAtTheWindowsPixels) {
    load_form();
    frames(1);
    // Taken before the request, as the picture the later one is compared with.
    const Image full = capture_screen();
    device().set_resolution(640, 360, true);
    EXPECT_EQ(device().screen_width(), 640);
    EXPECT_EQ(device().screen_height(), 360);
    EXPECT_EQ(device().drawn_width(), 1280);
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window->sdl_window(), &w, &h);
    EXPECT_EQ(w, 1280);  // the window stays the player's
    frames(1);
    const Image shot = capture_screen();
    EXPECT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.height(), 720);
    EXPECT_TRUE(near(at_ui(shot, {-300, -230}), expected_placeholder("dialog_bg"), 3));
    // The same picture as without the request, text included: nothing is drawn small and scaled up.
    std::size_t differ = 0;
    // Counts bytes, four to a pixel: of 1280 x 720 x 4 = 3,686,400 fewer than 18,432 may differ,
    // half a percent.
    for (std::size_t i = 0; i < shot.pixels().size(); ++i) differ += shot.pixels()[i] != full.pixels()[i];
    EXPECT_LT(differ, shot.pixels().size() / 200);
    // Clicks land where the picture shows the button.
    int clicks = 0;
    find("UI Root/form/ok")->get_component<UIButton>()->click_callbacks.add([&](SceneObject&) { ++clicks; });
    // The window is still 1280 wide while the layout counts 640, so this click hits only if
    // positions are converted between the two.
    click_at(*find("UI Root/form/ok"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopWindowTest, SoundPlaysThroughTheDeviceAndTheGameRunsSilentWithoutOne) {
    EXPECT_TRUE(m_window->has_sound());
    EXPECT_TRUE(audio().device_output());
    m_window->detach();
    EXPECT_FALSE(audio().device_output());
    {
        // SDL reads the driver's name when sound is opened, so the window is detached first and
        // attached again under this setting. The block ends before the last attach, which then
        // finds the usual driver.
        ScopedEnv no_sound("SDL_AUDIODRIVER", "no_such_driver");
        m_window->attach();
        EXPECT_FALSE(m_window->has_sound());
        EXPECT_FALSE(audio().device_output());
        EXPECT_TRUE(log().contains("runs silent"));
        load_form();  // and frames still go on
        m_window->detach();
    }
    m_window->attach();
}

TEST_F(DesktopWindowTest, TheClipboardIsTheSystemOne) {
    device().set_clipboard("复制 copied");
    EXPECT_EQ(device().clipboard(), "复制 copied");
    // Asks SDL directly, so a copy kept only inside the device would not pass. The returned string
    // belongs to the caller and is released with SDL_free.
    char* system = SDL_GetClipboardText();
    EXPECT_STREQ(system, "复制 copied");
    SDL_free(system);
}

TEST_F(DesktopWindowTest, TheRunnerWritesAScreenshotOfItsLastFrame) {
    m_window->detach();  // the run attaches it itself
    set_scene_folder(testdata);
    RunnerOptions options;
    options.writable = writable() / "run";
    options.scene = "form";
    // A set clock and a fixed step keep the picture independent of when and how fast the test
    // runs.
    options.clock = DateTime::make(2026, 3, 14, 8, 0, 0);
    options.fixed_step = true;
    options.frames = 4;
    options.screenshot = writable() / "form.png";
    const auto registration = [] {
        register_scene_components();
        register_ui_components();
        register_render_components();
    };
    ASSERT_EQ(run_in_window(options, registration, *m_window), 0);
    const auto bytes = read_file_bytes(options.screenshot);
    ASSERT_TRUE(bytes);
    const auto shot = decode_png(*bytes);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1280);
    // At 0.75 pixels a unit this is about 267 units left of the centre and 200 below it, within
    // the dialog.
    EXPECT_TRUE(near(shot->get_pixel(640 - 200, 360 + 150), expected_placeholder("dialog_bg"), 3));

    // Headless there is nothing to take a picture of.
    EXPECT_EQ(run_headless(options, registration), 1);
    m_window->attach();
}

TEST(DesktopWindowOpen, NoOpenGL33IsAClearErrorNotACrash) {
    if (!testing::test_display().running()) GTEST_SKIP() << "Xvfb cannot start here";
    ScopedEnv old_gl("MESA_GL_VERSION_OVERRIDE", "3.0");  // Mesa then offers no 3.3 core context
    std::string error;
    EXPECT_EQ(DesktopWindow::open({}, error), nullptr);
    EXPECT_NE(error.find("OpenGL 3.3"), std::string::npos) << error;
}

TEST(DesktopWindowOpen, NoDisplayIsAClearErrorNotACrash) {
    ScopedEnv no_x("DISPLAY", nullptr);
    ScopedEnv no_wayland("WAYLAND_DISPLAY", nullptr);
    // A driver forced by the environment could open without a display, so it is cleared along with
    // both display names.
    ScopedEnv no_driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_EQ(DesktopWindow::open({}, error), nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
