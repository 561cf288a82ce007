/*
 * Turns command-line arguments into options and plays one run of the game with them, in a window
 * or headless. Both entry points lead to run(), which prepares the process with begin_run(), loads
 * the script and the start scene, lets run_frames() tick until something ends the run, and clears
 * up with end_run(). Once begin_run() has been called, each way out of run() must pass through
 * end_run(), and through the window's detach() if it was attached. The exit status is 0 for
 * success, 1 for a screenshot that could not be made, 2 for a script or scene that did not load
 * and 3 for failed script lines.
 */
#include "engine/runner/runner.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <thread>

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/files/file_io.h"
#include "engine/files/folders.h"
#include "engine/files/writable_folder.h"
#include "engine/image/image.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/renderer.h"
#include "engine/run.h"
#include "engine/runner/input_script.h"
#include "engine/runner/runner_commands.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"

namespace engine {

namespace {

// The whole text has to be the number: "12x", an empty text, a leading space or plus sign, and a
// value too large for N are all refused. An integer N also refuses "1.5", since parsing stops at
// the point.
template <class N>
bool parse_number(std::string_view text, N& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "YYYY-MM-DD HH:MM:SS", each field of exactly its width.
std::optional<DateTime> parse_clock(std::string_view text) {
    // The length is tested first, which keeps the fixed indexes here and the substrings below
    // within the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    int f[6];
    // Offsets and widths step over the separators: in "2031-04-05 06:07:08", offset 5 with width 2
    // gives "04".
    const std::size_t at[6] = {0, 5, 8, 11, 14, 17}, width[6] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        if (!parse_number(text.substr(at[i], width[i]), f[i])) return std::nullopt;
    }
    if (f[0] < 1 || !is_valid_date(f[0], f[1], f[2]) || f[3] > 23 || f[4] > 59 || f[5] > 59)
        return std::nullopt;
    return DateTime::make(f[0], f[1], f[2], f[3], f[4], f[5]);
}

}  // namespace

// The commands are registered before the text is built, so that the list has the game's own
// commands beside the runner's. An empty register_game is allowed and leaves just the runner's.
std::string runner_usage(const std::function<void()>& register_game) {
    register_runner_commands();
    if (register_game) register_game();
    // The script's commands, wrapped under the option that takes the script.
    std::string commands, line = "                          wait <seconds>, # a comment";
    for (const std::string& name : ScriptCommands::names()) {
        if (name == "dump") continue;  // it only says which dumps there are
        // The 2 is for the comma and space before the name. With 90 characters on the line, a name
        // of 9 makes 101 and starts a new line, while one of 8 still fits.
        if (line.size() + name.size() + 2 > 100) {
            commands += line + ",\n";
            line = "                          " + name;
        } else {
            line += ", " + name;
        }
    }
    commands += line + "\n                          (the README gives their words)\n";
    return "usage: roomlife [options]\n"
           "  --headless              run without a window (the default where no display is)\n"
           "  --writable DIR          the writable data folder (also ROOMLIFE_WRITABLE_DIR)\n"
           "  --clock \"YYYY-MM-DD HH:MM:SS\"\n"
           "                          start a fake device clock there; it moves with the frames, which\n"
           "                          then run as fast as they can (default: the real clock, real time)\n"
           "  --step SECONDS          time per frame (default 1/30)\n"
           "  --frames N              stop after N frames\n"
           "  --seconds S             stop after S seconds of frame time\n"
           "                          (default: when the script ends, else after 5 seconds)\n"
           "  --scene NAME            the start scene (default: build index 0)\n"
           "  --script FILE           input script, one command a line:\n" +
           commands +
           "  --platform NAME         the platform the game sees (Android, IPhonePlayer, ...)\n"
           "  --language NAME         the system language (English, ChineseSimplified, zh_TW, ...)\n"
           "  --screenshot FILE       write a PNG of the last frame (window only; with --frames N, frame N)\n"
           "  --help                  this text\n";
}

// Reads the arguments from left to right, and a repeated option takes its last value. The first
// bad argument stops the parse with its reason in error. Parsing goes on after --help, so a bad
// option behind it is still reported.
std::optional<RunnerOptions> parse_runner_options(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        if (a == "--headless") {
            o.headless = true;
            continue;
        }
        static const char* const with_value[] = {"--writable", "--clock",     "--step",   "--frames",
                                                 "--seconds",  "--scene",     "--script", "--platform",
                                                 "--language", "--screenshot"};
        // Unknown names are turned away before a value is looked for, so a mistyped last option is
        // called unknown rather than short of a value. A new option that takes a value needs an
        // entry in this table as well as a branch below.
        if (std::find(std::begin(with_value), std::end(with_value), a) == std::end(with_value)) {
            error = fmt::format("unknown option \"{}\"", a);
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = fmt::format("{} needs a value", a);
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: "--scene --headless" asks for a scene
        // named "--headless". Moving i on keeps the value from being read as an option.
        const std::string& v = args[++i];
        bool ok = true;
        if (a == "--writable") {
            o.writable = v;
            ok = !v.empty();
        } else if (a == "--clock") {
            o.clock = parse_clock(v);
            ok = o.clock.has_value();
        } else if (a == "--step") {
            // A step is above 0 and at most 1 second; the finite test and the comparisons keep out
            // "nan" and "inf", which from_chars accepts. Giving a step also makes a window use
            // fixed frames instead of measured ones.
            ok = parse_number(v, o.step) && std::isfinite(o.step) && o.step > 0.0 && o.step <= 1.0;
            o.fixed_step = true;
        } else if (a == "--frames") {
            long long n = 0;
            // Zero is a valid count: run_frames() then stops before its first tick.
            ok = parse_number(v, n) && n >= 0;
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            ok = parse_number(v, s) && std::isfinite(s) && s >= 0.0;
            o.seconds = s;
        } else if (a == "--scene") {
            o.scene = v;
            ok = !v.empty();
        } else if (a == "--script") {
            o.script = v;
            ok = !v.empty();
        } else if (a == "--screenshot") {
            o.screenshot = v;
            ok = !v.empty();
        } else if (a == "--platform") {
            o.platform = platform_from_name(v);
            ok = o.platform.has_value();
        } else if (a == "--language") {
            // A language name, or a locale such as "zh_TW".
            o.language = language_from_name(v);
            // An Unknown locale counts as no match, which leaves the option empty and makes the
            // check below fail.
            if (!o.language && language_from_locale(v) != SystemLanguage::Unknown)
                o.language = language_from_locale(v);
            ok = o.language.has_value();
        }
        if (!ok) {
            error = fmt::format("{}: \"{}\" is not a value it takes", a, v);
            return std::nullopt;
        }
    }
    return o;
}

namespace {

// Folders, log file, preferences, device options and the clock of a new run; the fake clock or null.
std::shared_ptr<FakeClock> begin_run(const RunnerOptions& options) {
    // The reset goes first because it makes the services that the platform, language and clock are
    // set on further down.
    reset_run();
    Folders f = default_folders();
    if (!options.writable.empty()) f.writable = options.writable;
    std::error_code ec;
    // The error code is not read here. The is_directory() test below decides instead, after the
    // log file has been set, so a folder that was already there is no error and a real failure is
    // logged.
    std::filesystem::create_directories(f.writable, ec);
    set_folders(f);
    remove_writable("roomlife.log");  // a log per run
    if (const auto log_file = writable_path("roomlife.log")) set_log_file(log_file->string());
    remove_stale_temporaries(f.writable);
    if (!std::filesystem::is_directory(f.writable, ec)) {
        log_errorf("the writable folder {} cannot be made; preferences stay in memory", f.writable.string());
    }
    use_player_prefs();

    if (options.platform) device().set_platform(*options.platform);
    if (options.language) device().set_language(*options.language);
    std::shared_ptr<FakeClock> fake;
    if (options.clock) {
        // The device and the engine share one clock object, so the time the engine moves on with
        // its frames is the time the device reports.
        fake = std::make_shared<FakeClock>(*options.clock);
        set_device_clock(fake);
        Engine::current().set_fake_clock(fake);
    }
    return fake;
}

void end_run() {
    // Scene hooks run during this reset, so preferences, clock and log file must still be in
    // place. The log file is let go last, so that the steps before it can still write to it.
    reset_run();
    // Closing the player's store checkpoints its whole log: the one sync that may take its time.
    set_prefs(nullptr);
    set_device_clock(nullptr);
    set_log_file("");
}

}  // namespace

namespace {

bool write_screenshot(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> png = encode_png(capture_screen());
    // An empty result from the encoder counts as a failure, so no empty file is written.
    if (png.empty() || !write_file_atomic(file, png)) {
        log_errorf("roomlife: the screenshot {} cannot be written", file.string());
        return false;
    }
    logf("roomlife: screenshot written to {}", file.string());
    return true;
}

// Seconds of frame time a scripted run may last: its budget, else the cap for scripts.
double run_time_limit(const RunnerOptions& options) {
    if (options.seconds) return *options.seconds;
    // For example, 300 frames of 1/30 s allow the script 10 s of waits.
    if (options.frames) return static_cast<double>(*options.frames) * options.step;
    return kScriptedRunLimitSeconds;
}

struct FrameCount {
    long long frames = 0;
    double seconds = 0;  // of frame time
};

// Ticks until a budget is spent, the script has ended (without a budget), the game asks to quit or
// the window is closed. A window without fixed steps keeps to the target frame rate with frames of
// the real time that passed; otherwise each frame is one step, paced to real time on the real clock.
FrameCount run_frames(const RunnerOptions& options, InputScript* script, bool fake_clock,
                      RunnerWindow* window) {
    const bool real_steps = window && !options.fixed_step && !fake_clock;
    std::optional<double> budget = options.seconds;
    // The default budget is for a headless run that has nothing else to end it. A window without a
    // budget stays open until it is closed, its script finishes or the game quits.
    if (!window && !budget && !options.frames && !script) budget = kDefaultRunSeconds;
    Engine& engine = Engine::current();
    using Clock = std::chrono::steady_clock;
    const auto begun = Clock::now();
    auto last = begun, next = begun;
    FrameCount done;
    while (true) {
        // Both budgets are tested before the tick, and when both are given the one reached first
        // ends the run.
        if (options.frames && done.frames >= *options.frames) break;
        // Adding up a step such as 1/30 may land just short of the budget, and without this slack
        // the run would then take one frame too many.
        if (budget && done.seconds >= *budget - 1e-9) break;
        double dt = options.step;
        if (real_steps) {
            const int fps = device().target_frame_rate() > 0 ? device().target_frame_rate() : 60;
            // The target moves on from the last target, not from the present time, so small
            // oversleeps do not add up. After a short delay the next sleeps are shorter or return
            // at once until the pace is regained.
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(next);
            const auto now = Clock::now();
            // A stall of 400 ms, say, moves the target up to now instead of leaving some two dozen
            // frames due at 60 a second. The frame's dt still holds the whole time that passed.
            if (now - next > std::chrono::milliseconds(250))
                next = now;  // frames do not rush to catch up after a stall
            // The first frame has no earlier frame to measure from, so it gets the nominal length.
            dt = done.frames == 0 ? 1.0 / fps : std::chrono::duration<double>(now - last).count();
            last = now;
        } else if (!fake_clock) {
            // Each wait is measured from the start of the run, which keeps pacing errors from
            // piling up: with 0.1 s steps the fourth frame starts 0.3 s after begun. On the fake
            // clock neither branch sleeps.
            std::this_thread::sleep_until(begun + std::chrono::duration<double>(done.seconds));
        }
        if (window && !window->poll_events()) {
            log("roomlife: the window was closed");
            break;
        }
        engine.tick(float(dt));
        ++done.frames;
        done.seconds += dt;
        if (window) window->present();
        // The script acts after the tick, so the input it queues waits for the next one. It counts
        // the same dt as the budget does, which keeps its waits and the run's limit on one time
        // scale.
        if (script) script->advance(dt);
        if (device().is_quit_requested()) {
            log("roomlife: the game asked to quit");
            break;
        }
        // This holds even with frames or seconds left in the budget, whereas a script that simply
        // finishes lets a budgeted run play on.
        if (script && script->ended_early()) break;
        if (script && script->finished() && !options.frames && !options.seconds) break;
    }
    return done;
}

int run(const RunnerOptions& options, const std::function<void()>& register_game, RunnerWindow* window) {
    const std::shared_ptr<FakeClock> fake = begin_run(options);
    register_runner_commands();
    if (register_game) register_game();

    std::optional<InputScript> script;
    if (!options.script.empty()) {
        script = InputScript::load(options.script);
        if (!script) {
            // begin_run() has already changed the process's log, preferences and clock, so leaving
            // early has to undo that too.
            end_run();
            return 2;
        }
        script->set_time_limit(run_time_limit(options));
    }
    // The window is attached before the start scene loads, so from here on each way out detaches
    // it before end_run() takes the engine services away.
    if (window) window->attach();
    const bool started = options.scene.empty() ? load_scene(0) : load_scene(options.scene);
    if (!started) {
        log_error("the start scene cannot be loaded");
        if (window) window->detach();
        end_run();
        return 2;
    }
    logf("roomlife: {}, {} clock, {}, writable folder {}", window ? "window" : "headless",
         fake ? "fake" : "real",
         window && !options.fixed_step && !fake ? std::string("real-time frames")
                                                : fmt::format("{:.4f} s per frame", options.step),
         folders().writable.string());

    const FrameCount done = run_frames(options, script ? &*script : nullptr, fake != nullptr, window);
    logf("roomlife: {} frames, {:.2f} s of frame time", done.frames, done.seconds);
    int status = 0;
    // The picture is taken while the last frame is still up, before the game is told to quit and
    // the window is detached. A failure changes the status but does not cut the shutdown short.
    if (!options.screenshot.empty() && !write_screenshot(options.screenshot)) status = 1;
    Engine::current().application_quit();
    if (window) window->detach();
    const int failures = script ? script->failures() : 0;
    if (failures > 0) log_errorf("roomlife: {} script lines failed", failures);
    end_run();
    // Failed script lines outrank a failed screenshot, so 3 hides a 1. A script ended by its time
    // limit comes out as 3 too, because the wait that broke the limit was counted as a failed
    // line.
    return failures > 0 ? 3 : status;
}

}  // namespace

int run_headless(const RunnerOptions& options, const std::function<void()>& register_game) {
    // This is refused before run() is called, so no folder, log or engine state has been touched
    // yet.
    if (!options.screenshot.empty()) {
        log_error("roomlife: --screenshot needs the window; a headless run draws nothing");
        return 1;
    }
    return run(options, register_game, nullptr);
}

int run_in_window(const RunnerOptions& options, const std::function<void()>& register_game,
                  RunnerWindow& window) {
    // Passing the window is what turns on event polling, presenting and, without a fixed step or
    // fake clock, frames of measured length.
    return run(options, register_game, &window);
}

}  // namespace engine
