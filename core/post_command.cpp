/*
 * Turns the words of a script line into a bus message and writes a message back as such a line.
 * Parsing takes the first word as the key and hands each later word to add_argument, which appends
 * to the list of its kind; the first word that does not fit ends the work with an error text and
 * no message. post_line goes the other way and serves the bus dump. register_bus_commands ties
 * both directions to the script runner, and the dump command remembers between calls how far it
 * has printed.
 */
#include "core/post_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/table_rows.h"
#include "engine/log.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace {

// Accepts a number only when it uses up the whole text: for an int, "3.5" stops at the point and
// is refused, as are an empty text, leading blanks and values out of range.
template <class T>
std::optional<T> whole_number(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars reads "nan" and "inf" as valid floats, so they have to be refused here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// A path from a root of a loaded scene finds hidden objects too; a plain name, an active one.
engine::SceneObject* object_named(std::string_view value) {
    const std::size_t slash = value.find('/');
    // Without a slash, or with one in front, there is no root name to split off, so the whole text
    // goes to the lookup by name.
    if (slash == std::string_view::npos || slash == 0) return engine::find_object(value);
    const std::string_view root_name = value.substr(0, slash), rest = value.substr(slash + 1);
    for (engine::Scene* scene : engine::Engine::current().scenes().loaded_scenes()) {
        for (const auto& root : scene->roots()) {
            if (root->name() != root_name) continue;
            // Several roots may share a name, so a miss under one goes on to the next root and the
            // next scene.
            if (engine::SceneObject* found = root->find(rest)) return found;
        }
    }
    return nullptr;
}

// Adds one "<kind>:<value>" argument to the message; an error text when it does not fit.
std::string add_argument(s_message& m, std::string_view word) {
    // A word of just two characters passes with an empty value, as "s:" for an empty string. Only
    // the first colon separates, so "s:a:b" gives "a:b".
    if (word.size() < 2 || word[1] != ':') return fmt::format("\"{}\" is not <kind>:<value>", word);
    const char kind = word[0];
    const std::string_view value = word.substr(2);
    const auto bad = [&] { return fmt::format("\"{}\" is not a valid {}: value", word, kind); };
    switch (kind) {
        case 's':
            m.m_string.emplace_back(value);
            return {};
        case 'i':
            if (auto v = whole_number<int>(value)) {
                m.m_ints.push_back(*v);
                return {};
            }
            return bad();
        case 'l':
            if (auto v = whole_number<std::int64_t>(value)) {
                m.m_long.push_back(*v);
                return {};
            }
            return bad();
        case 'f':
            if (auto v = whole_number<float>(value)) {
                m.m_floats.push_back(*v);
                return {};
            }
            return bad();
        case 't':
            // The delay is a single field rather than a list, so a repeated t: overwrites the
            // earlier one.
            if (auto v = whole_number<float>(value); v && *v >= 0.0f) {
                m.time = *v;
                return {};
            }
            return bad();
        case 'b':
            if (value == "true" || value == "1") {
                m.m_bools.push_back(true);
                return {};
            }
            if (value == "false" || value == "0") {
                m.m_bools.push_back(false);
                return {};
            }
            return bad();
        case 'o':
            if (engine::SceneObject* object = object_named(value)) {
                m.m_object.emplace_back(object);
                return {};
            }
            return fmt::format("no object \"{}\"", value);
        case 'm':
            // The nested message gets only a key; this syntax has no way to give it arguments of
            // its own.
            m.m_object.emplace_back(std::make_shared<s_message>(std::string(value)));
            return {};
        case 'r':
            if (auto id = whole_number<int>(value)) {
                // A number without a row gets its own error, distinct from a value that is not a
                // number.
                if (auto item = game_data::_instance().get_t_item(*id)) {
                    m.m_object.emplace_back(std::move(item));
                    return {};
                }
                return fmt::format("no item {}", *id);
            }
            return bad();
        default:
            return fmt::format("unknown argument kind '{}' in \"{}\"", kind, word);
    }
}

}  // namespace

post_command parse_post_command(std::span<const std::string> words) {
    post_command out;
    // A quoted empty word counts as a missing key too. The check also guarantees the first word
    // that front() and subspan(1) need.
    if (words.empty() || words.front().empty()) {
        out.error = "no message key";
        return out;
    }
    // Filled apart from the result and moved there only after every word has fitted, so a caller
    // never receives a half-built message beside an error.
    auto message = std::make_shared<s_message>(words.front());
    for (const std::string& word : words.subspan(1)) {
        out.error = add_argument(*message, word);
        if (!out.error.empty()) return out;
    }
    out.message = std::move(message);
    return out;
}

post_command parse_post_command(std::string_view text) {
    std::vector<std::string> words;
    std::vector<std::size_t> starts;
    // The split also reports where each word starts, which is not needed here.
    if (!engine::split_script_words(text, words, starts)) return {nullptr, "a quote is not closed"};
    return parse_post_command(std::span<const std::string>(words));
}

namespace {

// One word of a line, quoted when it holds blanks or quotes (script_commands.h splits it so).
std::string word(std::string text) {
    // An empty text must become a pair of quotes, or the word would vanish from the line when it
    // is split again.
    if (text.find_first_of(" \t\"\\") == std::string::npos && !text.empty()) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// "none" and "row" lack the <kind>: form, so parsing them back is refused. A nested message keeps
// only its key, and an object only its name, not its path.
std::string object_word(const message_object& entry) {
    if (const auto message = entry.message()) return "m:" + message->m_type;
    if (const engine::SceneObject* object = entry.object()) return "o:" + object->name();
    return entry.is_empty() ? "none" : "row";
}

}  // namespace

// Arguments come out grouped by kind, not in the order they were sent: "i:3 s:a i:4" is written as
// "s:a i:3 i:4". The order within each list stays, and that is what reading by position relies on.
std::string post_line(const s_message& m) {
    std::string line = word(m.m_type);
    if (m.time > 0.0f) line += fmt::format(" t:{}", m.time);
    for (const std::string& s : m.m_string) line += " " + word("s:" + s);
    for (const int i : m.m_ints) line += fmt::format(" i:{}", i);
    for (const std::int64_t l : m.m_long) line += fmt::format(" l:{}", l);
    for (const float f : m.m_floats) line += fmt::format(" f:{}", f);
    for (const bool b : m.m_bools) line += b ? " b:true" : " b:false";
    for (const message_object& o : m.m_object) line += " " + word(object_word(o));
    return line;
}

void register_bus_commands() {
    engine::ScriptCommands::add("dump bus", [](const engine::ScriptCall& call) {
        // Each dump goes on where the last one of the same bus ended.
        static engine::Ref<cmessage_center> dumped;
        // The delivery count of that bus at the last dump. Being static, it outlasts the call.
        static std::uint64_t printed = 0;
        std::string out = "== bus ==\n";
        if (cmessage_center* bus = cmessage_center::_instance.get()) {
            // Another bus counts its deliveries from its own start, so the old mark means nothing
            // for it.
            if (dumped.get() != bus) {
                dumped = engine::Ref<cmessage_center>(bus);
                printed = 0;
            }
            const std::uint64_t total = bus->delivered_count();
            const std::size_t kept = bus->transcript().size();
            // With 120 delivered, 100 printed and 50 kept, 20 are new and the first 30 are
            // skipped. If 80 were new, all 50 kept ones would be printed and the older 30 would be
            // missing. Taking the minimum keeps the subtraction from going below zero.
            const std::size_t skip =
                kept - static_cast<std::size_t>(std::min<std::uint64_t>(kept, total - printed));
            // Set before the keys are applied, so messages left out by a filter do not turn up in
            // a later dump either.
            printed = total;
            for (std::size_t i = skip; i < kept; ++i) {
                const auto& [at, message] = bus->transcript()[i];
                const bool asked =
                    call.words.empty() || std::ranges::find(call.words, message->m_type) != call.words.end();
                if (!asked) continue;
                // The time is in seconds since midnight: 25509 gives 07:05:09.
                out += fmt::format("[{:02}:{:02}:{:02}] {}\n", at / 3600, at / 60 % 60, at % 60,
                                   post_line(*message));
            }
        } else {
            out += "no bus\n";
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fflush(stdout);
        // A missing bus is printed but does not fail the script line.
        return true;
    });
    engine::ScriptCommands::add("post", [](const engine::ScriptCall& call) {
        post_command command = parse_post_command(std::span<const std::string>(call.words));
        if (!command.message) {
            // The parser only returns its error; logging it and failing the line happen here.
            engine::log_errorf("post {}: {}", call.rest_after(0), command.error);
            return false;
        }
        // Without a live bus the message is lost, as any message is, and the bus logs that.
        cmessage_center::post(std::move(command.message));
        return true;
    });
}
