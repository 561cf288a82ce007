/*
 * Registers the script commands that print a run's state, set a preference or ask the device to
 * quit. Each handler takes the parsed line and returns a bool, and a false makes
 * ScriptCommands::run log that line as failed. The dumps build their whole text first and hand it
 * to one function that writes and flushes it. The log dump reads a bounded list that a log
 * listener fills, shared between threads under one mutex.
 */
#include "engine/runner/runner_commands.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/engine.h"
#include "engine/scene/object_file.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Bounds the memory of a long run: with 1000 lines held, the next one pushes out the oldest.
constexpr std::size_t kKeptLines = 1000;

// Engine services may log from their worker threads.
struct RecentLines {
    std::mutex mutex;
    std::deque<LogLine> lines;
};

// Built at the first call, which C++ makes safe between threads, so a listener called from a
// worker finds the list and its mutex ready.
RecentLines& recent() {
    static RecentLines r;
    return r;
}

const char* kind_word(LogKind kind) {
    switch (kind) {
        case LogKind::Info:
            return "info";
        case LogKind::Warning:
            return "warning";
        case LogKind::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can still
    // warn when a new kind is not handled.
    return "?";
}

void print(const std::string& text) {
    // Writing by size keeps null bytes inside the text, and the flush puts the dump out even if
    // the process dies soon after.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// One line per key. Strings are written as JSON, so a line break in a value prints as \n and
// cannot look like another entry; bytes that are not UTF-8 are replaced instead of throwing.
bool dump_prefs(const ScriptCall&) {
    std::string out = "== prefs ==\n";
    for (const std::string& key : prefs().keys()) {
        const PrefValue* v = prefs().find(key);
        if (!v) continue;
        if (auto* i = std::get_if<std::int32_t>(v))
            out += fmt::format("{} (int) = {}\n", key, *i);
        else if (auto* f = std::get_if<float>(v))
            out += fmt::format("{} (float) = {}\n", key, *f);
        else
            out += fmt::format("{} (string) = {}\n", key,
                               nlohmann::json(std::get<std::string>(*v))
                                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    print(out);
    return true;
}

bool dump_log(const ScriptCall&) {
    std::string out = "== log ==\n";
    {
        // Held while the lines are copied into the text and released before printing, so slow
        // output does not hold up threads that log. Log nothing in this block: the listener takes
        // the same mutex, which is not recursive.
        std::lock_guard lock(recent().mutex);
        for (const LogLine& l : recent().lines) out += fmt::format("[{}] {}\n", kind_word(l.kind), l.text);
    }
    print(out);
    return true;
}

bool dump_scene(const ScriptCall&) {
    SceneManager& scenes = Engine::current().scenes();
    nlohmann::json out = nlohmann::json::object();
    out["scene"] = scenes.active_scene().name();
    auto roots = [](Scene& s) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& r : s.roots()) list.push_back(write_object(*r));
        return list;
    };
    out["objects"] = roots(scenes.active_scene());
    out["persistent"] = roots(scenes.persistent_scene());
    // The replace handler matters here too: by default dump throws on a name or text that is not
    // valid UTF-8.
    print("== scene ==\n" + out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    return true;
}

// How many objects the loaded scenes hold, switched off ones too: a count that keeps growing over a
// steady run is a leak.
bool dump_count(const ScriptCall&) {
    SceneManager& scenes = Engine::current().scenes();
    std::size_t count = 0;
    // A std::function because a lambda held in auto cannot call itself by name. A root with two
    // children adds 3.
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& o) {
        ++count;
        for (const auto& c : o.children()) visit(*c);
    };
    for (Scene* s : {&scenes.active_scene(), &scenes.persistent_scene()}) {
        for (const auto& r : s->roots()) visit(*r);
    }
    print(fmt::format("== objects: {} ==\n", count));
    return true;
}

// What is heard now: each playing source with its clip and how far in it is.
bool dump_audio(const ScriptCall&) {
    std::string out = "== audio ==\n";
    for (const AudioSource* source : audio().sources()) {
        if (!source->is_playing()) continue;
        const AudioClipPtr& clip = source->clip();
        // A playing source may have no clip; it then prints an empty name and a length of 0.00.
        out += fmt::format("{} clip={} at {:.2f}/{:.2f} s\n", source->object().path(),
                           clip ? clip->name() : "", source->time(), clip ? clip->length() : 0.0);
    }
    print(out);
    return true;
}

// Where the main camera looks from: it and each object it hangs from, outermost first, with the local
// place and turn (degrees, -180 to 180), so a rig's turn and a camera's own tilt read apart.
bool dump_camera(const ScriptCall&) {
    std::string out = "== camera ==\n";
    const Camera* camera = Camera::main();
    // Having no camera is an answer, not a failure, so the script line still succeeds.
    if (!camera) {
        print(out + "no main camera\n");
        return true;
    }
    std::vector<const SceneObject*> chain;
    // The walk goes from the camera up to its root; inserting at the front turns that into
    // outermost first.
    for (const SceneObject* o = &camera->object(); o; o = o->parent()) chain.insert(chain.begin(), o);
    for (const SceneObject* o : chain) {
        const Vec3 p = o->transform().local_position();
        const Vec3 e = o->transform().local_euler_angles();
        // Angles are printed as the shortest turn from 0, so 350 degrees reads as -10.00.
        out += fmt::format("{} at {:.3f},{:.3f},{:.3f} turned {:.2f},{:.2f},{:.2f}\n", o->path(), p.x, p.y,
                           p.z, delta_angle(0, e.x), delta_angle(0, e.y), delta_angle(0, e.z));
    }
    print(out);
    return true;
}

// "set pref <key> i:<int> | f:<number> | s:<text>": a scripted run starts from a player's state, as a
// returning player's store holds it.
bool set_pref(const ScriptCall& call) {
    const auto refuse = [&](std::string_view why) {
        log_errorf("set pref {}: {}", call.rest_after(0), why);
        return false;
    };
    // Exactly two words, so a text with spaces has to be quoted as a whole: "s:two words". A
    // quoted empty key is refused.
    if (call.words.size() != 2 || call.words[0].empty()) return refuse("takes a key and one value");
    const std::string_view value = call.words[1];
    // "s:" alone passes and stores an empty text; "i:" and "f:" get past this check but are
    // refused below.
    if (value.size() < 2 || value[1] != ':') return refuse("the value is i:<int>, f:<number> or s:<text>");
    const std::string_view text = value.substr(2);
    const char* end = text.data() + text.size();
    const std::string& key = call.words[0];
    switch (value[0]) {
        case 's':
            prefs().set_string(key, text);
            break;
        case 'i': {
            std::int32_t number = 0;
            const auto [at, error] = std::from_chars(text.data(), end, number);
            // from_chars stops at the first character it cannot use, so "4x" is caught by at !=
            // end, and 2147483648 by the range error.
            if (text.empty() || error != std::errc() || at != end) return refuse("not an int");
            prefs().set_int(key, number);
            break;
        }
        case 'f': {
            float number = 0;
            const auto [at, error] = std::from_chars(text.data(), end, number);
            // from_chars accepts "nan" and "inf", which the isfinite test keeps out of the store.
            if (text.empty() || error != std::errc() || at != end || !std::isfinite(number))
                return refuse("not a number");
            prefs().set_float(key, number);
            break;
        }
        default:
            return refuse("the value is i:<int>, f:<number> or s:<text>");
    }
    // Every refusal returns before this point, so a bad line neither changes nor saves the store.
    prefs().save();
    return true;
}

}  // namespace

void register_runner_commands() {
    // The static's initializer runs once per process. A second listener would keep every log line
    // twice. The commands below are added again at each call and replace what has their names, so
    // call this before the game adds its own.
    static const bool listening = [] {
        add_log_listener([](const LogLine& line) {
            std::lock_guard lock(recent().mutex);
            recent().lines.push_back(line);
            if (recent().lines.size() > kKeptLines) recent().lines.pop_front();
        });
        return true;
    }();
    (void)listening;
    ScriptCommands::add("dump prefs", dump_prefs);
    ScriptCommands::add("dump log", dump_log);
    ScriptCommands::add("dump scene", dump_scene);
    ScriptCommands::add("dump count", dump_count);
    ScriptCommands::add("dump audio", dump_audio);
    ScriptCommands::add("dump camera", dump_camera);
    ScriptCommands::add("set pref", set_pref);
    // The fallback for "dump x" with an unknown x: two-word names are looked up first, so x
    // arrives here as an argument. The names come sorted from the command table, and cutting the
    // five characters of "dump " leaves a list like audio|camera|count.
    ScriptCommands::add("dump", [](const ScriptCall& call) {
        std::string known;
        for (const std::string& name : ScriptCommands::names()) {
            if (name.starts_with("dump ")) known += (known.empty() ? "" : "|") + name.substr(5);
        }
        log_errorf("dump {}: nothing of that name; dump {}", call.rest_after(0), known);
        return false;
    });
    ScriptCommands::add("quit", [](const ScriptCall&) {
        device().request_quit();
        return true;
    });
    ScriptCommands::add("post", [](const ScriptCall& call) {
        log_errorf("post {}: no message bus is there to take it", call.rest_after(0));
        return false;
    });
}

}  // namespace engine
