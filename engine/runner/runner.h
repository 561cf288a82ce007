#pragma once
// The game runner behind app/roomlife: options, then a run of the frame loop from the start scene,
// headless or in a window, driven by an optional input script, until the script ends, a frame or
// time budget is spent, the game asks to quit or the player closes the window.
//
// Headless runs on the real clock keep to real time (a frame every step); with --clock the device
// clock is a fake one that starts there, moves with the frames, and frames run as fast as they can.
// A window runs at the game's target frame rate (60 when it sets none) with frames of the real time
// that passed, unless --step or --clock ask for fixed steps.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/device/language.h"
#include "engine/device/platform.h"

namespace engine {

struct RunnerOptions {
    bool help = false;
    bool headless = false;           // no window even where one could open
    std::filesystem::path writable;  // empty: ROOMLIFE_WRITABLE_DIR, else the user's data folder
    std::optional<DateTime> clock;   // the fake clock's start; none: the real clock
    double step = 1.0 / 30.0;        // seconds per frame
    bool fixed_step = false;         // --step was given (windows otherwise use the real frame time)
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string scene;  // empty: build index 0
    std::filesystem::path script;
    std::optional<Platform> platform;
    std::optional<SystemLanguage> language;
    std::filesystem::path screenshot;  // a PNG of the last frame, written at the end (window only)
};

// What a window adds to a run. The runner calls attach once the run is set up (before the start
// scene loads), poll_events before every frame, present after it and detach before the run ends.
class RunnerWindow {
  public:
    virtual ~RunnerWindow() = default;
    virtual void attach() = 0;
    // Events since the last frame into the input state; false once the player closed the window.
    virtual bool poll_events() = 0;
    virtual void present() = 0;
    virtual void detach() = 0;
};

// Nothing, with `error` set, for an option it does not know or a value that does not parse.
[[nodiscard]] std::optional<RunnerOptions> parse_runner_options(const std::vector<std::string>& args,
                                                                std::string& error);
// The options, and every script command the runner and the game (`register_game`, which is called to
// add them) know, by name.
[[nodiscard]] std::string runner_usage(const std::function<void()>& register_game = {});

// How long a run without a script, frame count or seconds lasts.
constexpr double kDefaultRunSeconds = 5.0;
// The most frame time a scripted run without frame count or seconds may last: a script whose waits
// go past it (or past a run's own budget) ends the run as failed.
constexpr double kScriptedRunLimitSeconds = 3600.0;

// Exit status: 0, 2 when the start scene or the script cannot be loaded, 3 when script lines failed.
// `register_game` registers the component types and script commands of the game; it runs after the
// runner's own commands, so it may replace them.
int run_headless(const RunnerOptions& options, const std::function<void()>& register_game);
// The same run in a window (exit status 1 as well when the screenshot cannot be written).
int run_in_window(const RunnerOptions& options, const std::function<void()>& register_game,
                  RunnerWindow& window);

}  // namespace engine
