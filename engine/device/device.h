#pragma once
// The device the game runs on: platform id, system language, screen, frame rate, never-sleep, quit,
// the system browser, the clipboard and the motion sensors. Game code reads it through device();
// backends and tests set what a phone would report.
//
// Settings: ROOMLIFE_PLATFORM (a platform name, default "Android"), ROOMLIFE_LANGUAGE (a language
// name such as "ChineseTraditional" or a locale such as "zh_TW"; default from LC_ALL, LC_MESSAGES,
// LANG in that order). They are read when the device is made: each run has a device of its own (the
// first engine service of a run), so a runner applies its own options after engine::reset_run() and a
// windowed backend installs itself for each run.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float3.hpp>

#include "engine/device/language.h"
#include "engine/device/platform.h"

namespace engine {

// What a windowed backend does for the device; headless runs have none.
class DeviceBackend {
  public:
    virtual ~DeviceBackend() = default;
    virtual void apply_resolution(int width, int height, bool full_screen) = 0;
    [[nodiscard]] virtual std::string clipboard_text() = 0;
    virtual void set_clipboard_text(const std::string& text) = 0;
};

struct MotionSensors {
    bool gyro_enabled = false;  // the game switches the gyroscope on before it reads it
    glm::quat gyro_attitude{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 gyro_rotation_rate{0.0f};  // radians per second
    glm::vec3 acceleration{0.0f};        // in units of g
};

class Device {
  public:
    Device();

    [[nodiscard]] Platform platform() const { return m_platform; }
    void set_platform(Platform platform) { m_platform = platform; }

    [[nodiscard]] SystemLanguage language() const { return m_language; }
    void set_language(SystemLanguage language) { m_language = language; }

    // Screen size in pixels as the game lays it out: the resolution it asked for, or the window's
    // (1280 x 720 at 160 dpi headless). Input positions, camera rectangles and the interface's scale
    // are in these pixels; set_screen makes the drawn size the same.
    [[nodiscard]] int screen_width() const { return m_screen_width; }
    [[nodiscard]] int screen_height() const { return m_screen_height; }
    [[nodiscard]] float dpi() const { return m_dpi; }
    void set_screen(int width, int height, float dpi);
    // The pixels a frame is really drawn at: the window's, so a game that lays out a phone's 640
    // pixels still draws text, pictures and the 3D scene sharp at the window's size.
    [[nodiscard]] int drawn_width() const { return m_drawn_width; }
    [[nodiscard]] int drawn_height() const { return m_drawn_height; }
    void set_drawn_size(int width, int height);
    // Drawn pixels per screen pixel, across and up (1 headless).
    [[nodiscard]] float drawn_scale_x() const;
    [[nodiscard]] float drawn_scale_y() const;
    // The game's request for a rendering resolution; headless it takes effect at once.
    void set_resolution(int width, int height, bool full_screen);
    [[nodiscard]] bool full_screen() const { return m_full_screen; }

    // Frames per second the game asks for; -1 leaves the choice to the runner.
    [[nodiscard]] int target_frame_rate() const { return m_target_frame_rate; }
    void set_target_frame_rate(int fps) { m_target_frame_rate = fps; }

    [[nodiscard]] bool never_sleep() const { return m_never_sleep; }
    void set_never_sleep(bool on) { m_never_sleep = on; }

    // Quitting is the engine's quit request, which the runner reads after the frame; nothing stops
    // at once, and the next run starts without it.
    void request_quit();
    [[nodiscard]] bool is_quit_requested() const;

    // Opens an http or https address in the system browser; any other address is refused and
    // logged. The browser is started (without a shell) only when a windowed backend runs on a
    // display; every accepted address is logged and kept in opened_urls().
    bool open_url(std::string_view url);
    [[nodiscard]] const std::vector<std::string>& opened_urls() const { return m_opened_urls; }

    [[nodiscard]] std::string clipboard() const;
    void set_clipboard(const std::string& text);

    [[nodiscard]] MotionSensors& motion() { return m_motion; }
    [[nodiscard]] const MotionSensors& motion() const { return m_motion; }

    // The windowed backend installs itself; null returns to headless.
    void set_backend(std::shared_ptr<DeviceBackend> backend) { m_backend = std::move(backend); }

  private:
    void load_settings();

    Platform m_platform = Platform::Android;
    SystemLanguage m_language = SystemLanguage::English;
    int m_screen_width = 1280;
    int m_screen_height = 720;
    int m_drawn_width = 1280;
    int m_drawn_height = 720;
    float m_dpi = 160.0f;
    bool m_full_screen = true;
    int m_target_frame_rate = -1;
    bool m_never_sleep = false;
    std::vector<std::string> m_opened_urls;
    std::string m_clipboard;  // headless clipboard; a backend has its own
    MotionSensors m_motion;
    std::shared_ptr<DeviceBackend> m_backend;
};

// The device of this run.
[[nodiscard]] Device& device();

// The system language the environment asks for: ROOMLIFE_LANGUAGE, else the locale variables.
[[nodiscard]] SystemLanguage language_from_environment();

}  // namespace engine
