#include "engine/runner/runner_commands.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/engine.h"
#include "engine/scene/object_file.h"

namespace engine {

namespace {

constexpr std::size_t kKeptLines = 1000;

// Engine services may log from their worker threads.
struct RecentLines {
    std::mutex mutex;
    std::deque<LogLine> lines;
};

RecentLines& recent() {
    static RecentLines r;
    return r;
}

const char* kind_word(LogKind kind) {
    switch (kind) {
        case LogKind::Info: return "info";
        case LogKind::Warning: return "warning";
        case LogKind::Error: return "error";
    }
    return "?";
}

void print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

bool dump_prefs(const ScriptCall&) {
    std::string out = "== prefs ==\n";
    for (const std::string& key : prefs().keys()) {
        const PrefValue* v = prefs().find(key);
        if (!v) continue;
        if (auto* i = std::get_if<std::int32_t>(v)) out += fmt::format("{} (int) = {}\n", key, *i);
        else if (auto* f = std::get_if<float>(v)) out += fmt::format("{} (float) = {}\n", key, *f);
        else out += fmt::format("{} (string) = {}\n", key, nlohmann::json(std::get<std::string>(*v)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    print(out);
    return true;
}

bool dump_log(const ScriptCall&) {
    std::string out = "== log ==\n";
    {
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
    print("== scene ==\n" + out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    return true;
}

}  // namespace

void register_runner_commands() {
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
