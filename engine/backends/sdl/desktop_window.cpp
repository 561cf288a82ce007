/*
 * Opens an SDL window with its OpenGL context and renderer, and connects them to the engine for
 * the length of a run. open() builds everything that outlives a run; attach() and detach() install
 * and remove the device services, render backend and sound around it, and may be repeated. During
 * a run, poll_events() passes on input and window changes, and present() shows the finished frame.
 * The laid-out screen size links the parts: resizes and resolution requests update it, and input
 * scaling reads it back.
 */
#include "engine/backends/sdl/desktop_window.h"

#include <cmath>
#include <cstdlib>

#include <SDL2/SDL.h>

#include "engine/audio/capture_input.h"
#include "engine/backends/sdl/gl_functions.h"
#include "engine/backends/sdl/gl_renderer.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/backends/sdl/sound_capture.h"
#include "engine/backends/sdl/sound_device.h"
#include "engine/device/device.h"
#include "engine/log.h"

namespace engine {

// The device's window services while a window is attached.
class DesktopWindow::DeviceServices final : public DeviceBackend {
  public:
    // Keeps a plain reference, so the window must outlive its use as the backend; detach(), which
    // the destructor also calls, takes it out of the device.
    explicit DeviceServices(DesktopWindow& window) : m_window(window) {}

    void apply_resolution(int width, int height, bool full_screen) override {
        m_window.request_resolution(width, height);
        // A phone game asks for full screen as a matter of course; on a desktop the player decides (F11).
        if (full_screen) log("window: full screen is the player's choice (F11)");
    }
    std::string clipboard_text() override {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        // SDL allocates the text, so it must be released with SDL_free, after it has been copied
        // into `out`.
        SDL_free(text);
        return out;
    }
    void set_clipboard_text(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) != 0)
            log_warningf("window: the clipboard cannot be set ({})", SDL_GetError());
    }

  private:
    DesktopWindow& m_window;
};

namespace {

bool display_present(std::string& error) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A named video driver is enough by itself, since some SDL drivers need no display server.
    // This only looks at the environment; SDL's own start-up below can still fail.
    if ((driver && *driver) || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(const DesktopOptions& options, std::string& error) {
    if (!display_present(error)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Created only once SDL has started, because the destructor shuts the subsystems down again.
    // Each failure below simply returns, and the destructor releases whatever exists by then.
    std::unique_ptr<DesktopWindow> w(new DesktopWindow);
    w->m_options = options;
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    w->m_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->m_window) {
        error = std::string("no OpenGL window (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->m_context = SDL_GL_CreateContext(w->m_window);
    if (!w->m_context) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(0);  // the runner paces frames itself
    std::string why;
    // Needs the context that SDL_GL_CreateContext has just made current, and must come before the
    // renderer, which draws through these functions.
    if (!gl::load_gl_functions(why)) {
        error = "no OpenGL 3.3: " + why;
        return nullptr;
    }
    std::unique_ptr<GlRenderer> renderer = GlRenderer::create(why);
    if (!renderer) {
        error = "the OpenGL renderer cannot start: " + why;
        return nullptr;
    }
    w->m_renderer = std::move(renderer);
    const char* version = reinterpret_cast<const char*>(gl::functions().GetString(GL_VERSION));
    const char* name = reinterpret_cast<const char*>(gl::functions().GetString(GL_RENDERER));
    logf("window: OpenGL {} on {}", version ? version : "?", name ? name : "?");
    return w;
}

DesktopWindow::~DesktopWindow() {
    // Does nothing if the run has already been detached.
    detach();
    m_renderer.reset();  // its GL objects go while the context is still there
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopWindow::report_screen_size() {
    int drawn_w = 0, drawn_h = 0;
    SDL_GL_GetDrawableSize(m_window, &drawn_w, &drawn_h);
    // At least one pixel each way, so later divisions by the screen size cannot meet zero.
    drawn_w = std::max(1, drawn_w);
    drawn_h = std::max(1, drawn_h);
    // The screen follows the window by the stored share: after a request for 640 x 360 in a 1280 x
    // 720 drawable the share is 0.5, and enlarging the drawable to 1920 x 1080 gives a screen of
    // 960 x 540.
    const int w = std::max(1, int(std::lround(float(drawn_w) * m_resolution_scale.x)));
    const int h = std::max(1, int(std::lround(float(drawn_h) * m_resolution_scale.y)));
    float dpi = 96.0f;
    // Set back to 96 on failure, so the result does not depend on what the failed call left in
    // `dpi`.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window), &dpi, nullptr, nullptr) != 0) dpi = 96.0f;
    device().set_screen(w, h, dpi);
    device().set_drawn_size(drawn_w, drawn_h);
}

void DesktopWindow::request_resolution(int width, int height) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    // Only the ratio is stored, not the requested size, so report_screen_size() can apply it again
    // after each resize. Width and height have separate ratios, so the request may differ in shape
    // from the window.
    m_resolution_scale = Vec2(float(width) / float(std::max(1, w)), float(height) / float(std::max(1, h)));
    report_screen_size();
    logf("window: laid out at {} x {}, drawn at the window's {} x {}", device().screen_width(),
         device().screen_height(), device().drawn_width(), device().drawn_height());
}

WindowScale DesktopWindow::input_scale() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    // SDL reports the mouse in window units, which can differ from both drawable and screen
    // pixels. The sizes stored here are those of the laid-out screen: a window 1280 units wide
    // with a screen of 640 gives x = 0.5.
    WindowScale s;
    s.drawable_width = device().screen_width();
    s.drawable_height = device().screen_height();
    s.x = ww > 0 ? float(s.drawable_width) / float(ww) : 1.0f;
    s.y = wh > 0 ? float(s.drawable_height) / float(wh) : 1.0f;
    return s;
}

void DesktopWindow::attach() {
    if (m_attached) return;
    m_attached = true;
    // Must come before report_screen_size(), which would otherwise apply the share left by the
    // previous run.
    m_resolution_scale = Vec2(1.0f);  // each run starts at the window's own size
    device().set_backend(std::make_shared<DeviceServices>(*this));
    report_screen_size();
    install_render_backend(m_renderer);
    SDL_StartTextInput();
    if (m_options.sound) {
        m_sound = std::make_unique<SoundDevice>();
        m_capture = std::make_unique<SoundCapture>();
        set_capture_input(m_capture.get());
    }
}

void DesktopWindow::detach() {
    if (!m_attached) return;
    m_attached = false;
    // The capture input was given a raw pointer, so it is cleared before the object behind it is
    // destroyed.
    set_capture_input(nullptr);
    m_capture.reset();
    m_sound.reset();
    SDL_StopTextInput();
    install_render_backend(nullptr);
    device().set_backend(nullptr);
}

// The caller's wish is stored apart from the minimised state, and the renderer draws only if both
// allow it. Restoring a window therefore does not turn drawing back on for a caller who had
// switched it off.
void DesktopWindow::set_screen_drawing(bool on) {
    m_screen_drawing = on;
    m_renderer->set_screen_drawing(m_screen_drawing && !m_minimised);
}

// False when detached, when sound is turned off in the options, and when the device did not open.
bool DesktopWindow::has_sound() const {
    return m_sound && m_sound->is_open();
}

Vec2 DesktopWindow::to_window(Vec2 screen) const {
    const WindowScale s = input_scale();
    // Undoes the input scale and flips y, as window coordinates count from the top. With a screen
    // 360 high in a window 720 high, s.y is 0.5 and screen y 90 becomes (360 - 90) / 0.5 = 540.
    return Vec2(screen.x / s.x, (float(s.drawable_height) - screen.y) / s.y);
}

bool DesktopWindow::poll_events() {
    bool open = true;
    WindowScale scale = input_scale();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // The loop goes on after a quit request, so events still queued are handled before
            // false is returned.
            open = false;
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            report_screen_size();
            // Refreshed at once, so input later in the same batch is converted with the new size.
            scale = input_scale();
        } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                                                 e.window.event == SDL_WINDOWEVENT_RESTORED)) {
            // Nobody sees a minimised window: its frames go on without drawing the screen.
            m_minimised = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
            // Passes the unchanged wish again, only to have it combined with the new minimised
            // state.
            set_screen_drawing(m_screen_drawing);
        } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            const bool full = SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            // A held key toggles once, because its repeats fail the test above and go on as
            // ordinary input. The screen size is not updated here but by the size-change event
            // that SDL sends.
            SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            queue_sdl_input(e, scale);
        }
    }
    return open;
}

void DesktopWindow::present() {
    int w = 0, h = 0;
    // Read afresh for each frame, so the picture fits the window's current pixels even right after
    // a resize.
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    m_renderer->present(w, h);
    SDL_GL_SwapWindow(m_window);
    // Closes the clock's frame after the swap, once the frame's work has been submitted.
    m_renderer->pass_clock().end_frame();
}

PassClock& DesktopWindow::pass_clock() {
    return m_renderer->pass_clock();
}

}  // namespace engine
