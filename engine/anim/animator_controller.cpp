/*
 * Reads a state machine from JSON and checks it, so that the machine running it can use its
 * indices unchecked. Parameters and states are read before transitions, because a transition's
 * names become indices into those two lists. The small readers share one convention: a missing key
 * gives the default, while a value of the wrong kind gives an empty optional, and the entry
 * holding it is dropped with an error line instead of failing the whole file.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_lookup.h"
#include "engine/log.h"
#include "engine/scene/referenced_assets.h"

namespace engine {

// Transitions and the running machine store this index in place of the name.
int AnimatorController::state_index(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return int(i);
    }
    return -1;
}

int AnimatorController::parameter_index(std::string_view parameter) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameter) return int(i);
    }
    return -1;
}

namespace {

using nlohmann::json;

// Keeps infinities out of times and comparisons: a number too large for a float, such as 1e300,
// becomes infinite in the conversion and is refused like a value that is not a number.
std::optional<float> finite(const json& v) {
    if (!v.is_number()) return std::nullopt;
    const float f = v.get<float>();
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

// An absent key and a wrong value must stay apart: without "speed" the fallback is used, but
// "speed": "fast" or an explicit null gives empty, which makes the caller reject the entry.
std::optional<float> finite_or(const json& object, const char* key, float fallback) {
    if (!object.contains(key)) return fallback;
    return finite(object[key]);
}

std::optional<bool> bool_or(const json& object, const char* key, bool fallback) {
    if (!object.contains(key)) return fallback;
    if (!object[key].is_boolean()) return std::nullopt;
    return object[key].get<bool>();
}

std::optional<ParameterType> parameter_type(const json& v) {
    if (v == "float") return ParameterType::Float;
    if (v == "int") return ParameterType::Int;
    if (v == "bool") return ParameterType::Bool;
    if (v == "trigger") return ParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorParameter> read_parameter(const json& p) {
    if (!p.is_object() || !p.value("name", json()).is_string()) return std::nullopt;
    // Without a type the parameter is a float. An unknown type stays empty here, goes through the
    // numeric branch below and is refused at the end.
    const auto type = parameter_type(p.value("type", json("float")));
    std::optional<float> value;
    if (type == ParameterType::Bool || type == ParameterType::Trigger) {
        const auto b = bool_or(p, "default", false);
        if (b) value = *b ? 1.0f : 0.0f;
    } else {
        value = finite_or(p, "default", 0.0f);
        // Ints are kept as whole floats, so a default of 2.6 is stored as 3.
        if (value && type == ParameterType::Int) value = std::round(*value);
    }
    if (!type || !value) return std::nullopt;
    return AnimatorParameter{p["name"].get<std::string>(), *type, *value};
}

std::optional<AnimatorStateDef> read_state(const json& s, const std::filesystem::path* bundle) {
    if (!s.is_object() || !s.value("name", json()).is_string()) return std::nullopt;
    AnimatorStateDef state;
    state.name = s["name"].get<std::string>();
    if (s.contains("clip")) {
        if (!s["clip"].is_string()) return std::nullopt;
        // A clip that cannot be loaded does not reject the state, so transitions naming the state
        // still resolve.
        state.clip = load_clip(bundle, s["clip"].get<std::string>());  // logged when missing
    }
    const auto speed = finite_or(s, "speed", 1.0f);
    const auto loop = bool_or(s, "loop", false);
    if (!speed || !loop) return std::nullopt;
    if (s.contains("tag")) {
        if (!s["tag"].is_string()) return std::nullopt;
        state.tag = s["tag"].get<std::string>();
    }
    state.speed = *speed;
    state.loop = *loop;
    return state;
}

// The parameter's type limits the modes: "greater" on a trigger or "if" on a float gives empty.
// Only bools and triggers have a default mode; a float or int condition has to name one.
std::optional<ConditionMode> condition_mode(const json& v, ParameterType type) {
    const bool logical = type == ParameterType::Bool || type == ParameterType::Trigger;
    if (v.is_null()) return logical ? std::optional(ConditionMode::If) : std::nullopt;
    if (logical && v == "if") return ConditionMode::If;
    if (logical && v == "if_not") return ConditionMode::IfNot;
    if (!logical && v == "greater") return ConditionMode::Greater;
    if (!logical && v == "less") return ConditionMode::Less;
    if (type == ParameterType::Int && v == "equals") return ConditionMode::Equals;
    if (type == ParameterType::Int && v == "not_equal") return ConditionMode::NotEqual;
    return std::nullopt;
}

// Empty with `why` set when the entry cannot be used.
std::optional<AnimatorTransition> read_transition(const json& t, const AnimatorController& c,
                                                  std::string& why) {
    if (!t.is_object() || !t.value("from", json()).is_string() || !t.value("to", json()).is_string()) {
        why = "needs \"from\" and \"to\" states";
        return std::nullopt;
    }
    AnimatorTransition out;
    const std::string from = t["from"].get<std::string>(), to = t["to"].get<std::string>();
    out.from = from == "any" ? -1 : c.state_index(from);
    out.to = c.state_index(to);
    // -1 stands both for any state and for a name not found, so the source's text decides which of
    // the two it is.
    if ((out.from < 0 && from != "any") || out.to < 0) {
        why = "names a state the file does not have";
        return std::nullopt;
    }
    // An empty list is valid: such a transition waits for its exit time alone or, without one, is
    // taken by the first step that reaches it.
    const json conditions = t.value("conditions", json::array());
    if (!conditions.is_array()) {
        why = "has conditions that are not a list";
        return std::nullopt;
    }
    for (const json& k : conditions) {
        const int parameter = k.is_object() && k.value("parameter", json()).is_string()
                                  ? c.parameter_index(k["parameter"].get<std::string>())
                                  : -1;
        if (parameter < 0) {
            why = "has a condition on a parameter the file does not have";
            return std::nullopt;
        }
        const auto mode = condition_mode(k.value("mode", json()), c.parameters[std::size_t(parameter)].type);
        const auto threshold = finite_or(k, "threshold", 0.0f);
        if (!mode || !threshold) {
            why = "has a condition of the wrong form";
            return std::nullopt;
        }
        out.conditions.push_back({parameter, *mode, *threshold});
    }
    const auto exit = bool_or(t, "has_exit_time", false);
    const auto exit_time = finite_or(t, "exit_time", 1.0f);
    const auto duration = finite_or(t, "duration", 0.1f);
    // Zero is allowed for both, and a duration of 0 later switches states without a fade. The exit
    // time is checked even when has_exit_time is false.
    if (!exit || !exit_time || !duration || *exit_time < 0 || *duration < 0) {
        why = "has an exit time or duration of the wrong form";
        return std::nullopt;
    }
    out.has_exit_time = *exit;
    out.exit_time = *exit_time;
    out.duration = *duration;
    return out;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::from_bytes(const std::vector<std::uint8_t>& bytes,
                                                                   std::string name,
                                                                   const std::filesystem::path* bundle) {
    // The last argument turns parse exceptions off: bad text gives a discarded value, which is not
    // an object and so fails the next test.
    const json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!doc.is_object()) {
        log_errorf("animator controller {}: not a JSON object", name);
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    // A list that is missing or of another type reads as empty, without a log line of its own.
    const auto list = [&](const char* key) {
        const json v = doc.value(key, json::array());
        return v.is_array() ? v : json::array();
    };
    const json parameters = list("parameters"), states = list("states"), transitions = list("transitions");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        auto p = read_parameter(parameters[i]);
        if (p && c->parameter_index(p->name) < 0)
            c->parameters.push_back(std::move(*p));
        else
            log_errorf("animator controller {}: parameter {} is malformed or repeated and left out", name, i);
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        auto s = read_state(states[i], bundle);
        // The first entry of a name wins. Indices count the kept states, not the file's entries:
        // with a, a malformed b and then c, state c gets index 1 although it is entry 2 in the
        // file.
        if (s && c->state_index(s->name) < 0)
            c->states.push_back(std::move(*s));
        else
            log_errorf("animator controller {}: state {} is malformed or repeated and left out", name, i);
    }
    // Past this point index 0 exists, which the default state relies on.
    if (c->states.empty()) {
        log_errorf("animator controller {}: no states", name);
        return nullptr;
    }
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        std::string why;
        if (auto t = read_transition(transitions[i], *c, why))
            c->transitions.push_back(std::move(*t));
        else
            log_errorf("animator controller {}: transition {} {} and is left out", name, i, why);
    }
    if (doc.contains("default_state")) {
        const json d = doc["default_state"];
        const int index = d.is_string() ? c->state_index(d.get<std::string>()) : -1;
        if (index < 0)
            log_errorf("animator controller {}: default state is not one of its states; the first is used",
                       name);
        // A name not found gives -1, which becomes 0, the first state. Without the key the
        // member's initial 0 stands.
        c->default_state = std::max(index, 0);
    }
    return c;
}

// The loader is built on the first call, and later calls return the same object.
const AssetLoader<AnimatorController>& AnimatorController::asset_loader() {
    static const AssetLoader<AnimatorController> loader{
        "animator controller",
        {".controller.json"},
        [](std::vector<std::uint8_t> bytes, const AssetSource& source) {
            return from_bytes(bytes, std::string(source.name), source.bundle_folder);
        }};
    return loader;
}

}  // namespace engine
