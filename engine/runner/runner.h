#pragma once
// The game runner behind app/roomlife: options, then a headless run of the frame loop from the start
// scene, driven by an optional input script, until the script ends, a frame or time budget is spent or
// the game asks to quit.
//
// Headless runs on the real clock keep to real time (a frame every step); with --clock the device
// clock is a fake one that starts there, moves with the frames, and frames run as fast as they can.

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
    std::filesystem::path writable;  // empty: ROOMLIFE_WRITABLE_DIR, else the user's data folder
    std::optional<DateTime> clock;   // the fake clock's start; none: the real clock
    double step = 1.0 / 30.0;        // seconds per frame
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string scene;  // empty: build index 0
    std::filesystem::path script;
    std::optional<Platform> platform;
    std::optional<SystemLanguage> language;
};

// Nothing, with `error` set, for an option it does not know or a value that does not parse.
[[nodiscard]] std::optional<RunnerOptions> parse_runner_options(const std::vector<std::string>& args,
                                                                std::string& error);
[[nodiscard]] std::string runner_usage();

// How long a run without a script, frame count or seconds lasts.
constexpr double kDefaultRunSeconds = 5.0;

// Exit status: 0, 2 when the start scene or the script cannot be loaded, 3 when script lines failed.
// `register_game` registers the component types and script commands of the game; it runs after the
// runner's own commands, so it may replace them.
int run_headless(const RunnerOptions& options, const std::function<void()>& register_game);

}  // namespace engine
