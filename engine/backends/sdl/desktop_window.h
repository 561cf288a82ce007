#pragma once
// DesktopWindow: the game in an SDL2 window with an OpenGL 3.3 core context. Attached to a run it
// reports the drawable's size as the device's screen (the interface root stays 960 units high as
// the window is resized), installs the GL renderer, turns SDL events into input, serves the
// system clipboard and resolution requests, and plays sound through the sound device. F11 toggles
// full screen.
//
// A resolution the game asks for (a phone's 640 pixels across) is the screen it lays out by, kept as
// a share of the window when the player resizes it; frames are still drawn at the window's own
// pixels (the device's drawn size), so text, pictures and the 3D scene stay sharp. The window itself
// stays the player's.
//
// Depends on SDL2 and OpenGL. Settings: the usual SDL variables (SDL_VIDEODRIVER, SDL_AUDIODRIVER);
// LIBGL_ALWAYS_SOFTWARE=1 picks Mesa's software renderer.

#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/runner/runner.h"

struct SDL_Window;

namespace engine {

class GlRenderer;
class PassClock;
class SoundDevice;
class SoundCapture;
struct WindowScale;

struct DesktopOptions {
    int width = 1280;
    int height = 720;
    std::string title = "roomlife";
    bool sound = true;
};

class DesktopWindow final : public RunnerWindow {
  public:
    // Null with `error` saying why when there is no display or no OpenGL 3.3 core context.
    [[nodiscard]] static std::unique_ptr<DesktopWindow> open(const DesktopOptions& options,
                                                             std::string& error);
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    void attach() override;
    bool poll_events() override;
    void present() override;
    void detach() override;

    [[nodiscard]] SDL_Window* sdl_window() const { return m_window; }
    // A screen pixel (from the bottom-left) as window coordinates, where SDL reports the mouse.
    [[nodiscard]] Vec2 to_window(Vec2 screen) const;
    [[nodiscard]] bool has_sound() const;
    // Off, frames skip drawing the screen (render textures and photos still draw) and the window shows
    // the last frame drawn; a minimised window does so by itself.
    void set_screen_drawing(bool on);
    // What each pass of the frames costs (gl_pass_clock.h; benchmarks).
    [[nodiscard]] PassClock& pass_clock();

  private:
    class DeviceServices;
    DesktopWindow() = default;
    void report_screen_size();
    void request_resolution(int width, int height);
    [[nodiscard]] WindowScale input_scale() const;

    DesktopOptions m_options;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::shared_ptr<GlRenderer> m_renderer;
    std::unique_ptr<SoundDevice> m_sound;
    std::unique_ptr<SoundCapture> m_capture;  // the microphones, while attached
    bool m_attached = false;
    bool m_screen_drawing = true, m_minimised = false;
    Vec2 m_resolution_scale{1.0f};  // screen pixels per drawable pixel, as the game asked
};

}  // namespace engine
