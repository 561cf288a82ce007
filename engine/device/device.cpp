/*
 * Holds what the game can ask of its device and changes it from three sides: the environment at
 * construction, the game's own calls, and a windowed backend when one is installed. Resolution and
 * clipboard calls go to the backend if there is one and otherwise act on the members directly.
 * Quit requests are passed to the engine, so the device keeps no quit state.
 */
#include "engine/device/device.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/log.h"
#include "engine/net/url.h"
#include "engine/scene/engine.h"
#include "engine/scene/run_local.h"

extern char** environ;

namespace engine {
namespace {

// Unset and empty variables both come back as an empty view. The view points into the environment
// itself, so use it before the variable changes.
std::string_view env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

bool display_present() {
    return !env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty();
}

// xdg-open gets the address as its only argument, so nothing in it is ever read by a shell.
void start_system_browser(const std::string& url) {
    // posix_spawnp wants writable argument strings, hence the local copies; the null ends the
    // list.
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno.
    if (int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ); rc != 0) {
        log_warningf("could not start the system browser: {}", std::strerror(rc));
        return;
    }
    // Reaped in the background so no zombie is left behind.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

SystemLanguage language_from_environment() {
    if (auto setting = env("ROOMLIFE_LANGUAGE"); !setting.empty()) {
        // A name is tried first, then a locale: "zh" is no language name, so it ends up as Chinese
        // through the locale path.
        if (auto named = language_from_name(setting)) return *named;
        return language_from_locale(setting);
    }
    // The first variable that is not empty decides, even if its language is unknown: LC_ALL
    // "sv_SE" gives Unknown although LANG says "en_US".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (auto locale = env(name); !locale.empty()) return language_from_locale(locale);
    return language_from_locale("");
}

Device::Device() {
    load_settings();
}

void Device::load_settings() {
    m_platform = Platform::Android;
    if (auto setting = env("ROOMLIFE_PLATFORM"); !setting.empty()) {
        if (auto platform = platform_from_name(setting))
            m_platform = *platform;
        else
            log_errorf("ROOMLIFE_PLATFORM: unknown platform \"{}\", using Android", setting);
    }
    m_language = language_from_environment();
}

// Also resets the drawn size, so set_drawn_size must come after this call.
void Device::set_screen(int width, int height, float dpi) {
    m_screen_width = width;
    m_screen_height = height;
    m_drawn_width = width;
    m_drawn_height = height;
    m_dpi = dpi;
}

void Device::set_drawn_size(int width, int height) {
    m_drawn_width = std::max(1, width);
    m_drawn_height = std::max(1, height);
}

// A 1280 pixel window showing a 640 pixel layout gives 2. The max keeps a zero screen width from
// dividing.
float Device::drawn_scale_x() const {
    return float(m_drawn_width) / float(std::max(1, m_screen_width));
}

float Device::drawn_scale_y() const {
    return float(m_drawn_height) / float(std::max(1, m_screen_height));
}

void Device::set_resolution(int width, int height, bool full_screen) {
    if (width <= 0 || height <= 0) {
        log_warningf("set_resolution ignored: {} x {}", width, height);
        return;
    }
    m_full_screen = full_screen;
    if (m_backend) {
        m_backend->apply_resolution(width, height, full_screen);
        return;  // the backend reports the new size through set_screen
    }
    m_screen_width = m_drawn_width = width;
    m_screen_height = m_drawn_height = height;
}

void Device::request_quit() {
    if (!is_quit_requested()) log("quit requested");
    Engine::current().request_quit();
}

bool Device::is_quit_requested() const {
    return Engine::exists() && Engine::current().quit_requested();
}

bool Device::open_url(std::string_view url) {
    if (!is_web_url(url)) {
        log_warningf("open_url refused, not a web address: {}", url);
        return false;
    }
    // Kept before the browser is tried: true means the address was accepted, not that a browser
    // opened.
    m_opened_urls.emplace_back(url);
    logf("open_url: {}", url);
    if (m_backend && display_present()) start_system_browser(m_opened_urls.back());
    return true;
}

// The two clipboards are never synchronised; text set headless shows again once the backend is
// removed.
std::string Device::clipboard() const {
    return m_backend ? m_backend->clipboard_text() : m_clipboard;
}

void Device::set_clipboard(const std::string& text) {
    if (m_backend)
        m_backend->set_clipboard_text(text);
    else
        m_clipboard = text;
}

Device& device() {
    static RunLocal<Device> d(RunOrder::device);
    return d.get();
}

}  // namespace engine
