#include "core/post_command.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "core/cmessage_center.h"
#include "engine/log.h"
#include "engine/scene/engine.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Splits at blanks; a double quote opens a run that may hold blanks, with \" and \\ as escapes.
std::optional<std::vector<std::string>> tokens_of(std::string_view text, std::string& error) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && is_blank(text[i])) ++i;
        if (i == text.size()) return tokens;
        std::string token;
        while (i < text.size() && !is_blank(text[i])) {
            if (text[i] != '"') {
                token += text[i++];
                continue;
            }
            ++i;
            while (true) {
                if (i == text.size()) {
                    error = "unterminated quote";
                    return std::nullopt;
                }
                char c = text[i++];
                if (c == '"') break;
                if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) c = text[i++];
                token += c;
            }
        }
        tokens.push_back(std::move(token));
    }
}

template <class T>
std::optional<T> whole_number(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Adds one "<kind>:<value>" argument to the message; an error text when it does not fit.
std::string add_argument(s_message& m, std::string_view token) {
    if (token.size() < 2 || token[1] != ':') return fmt::format("\"{}\" is not <kind>:<value>", token);
    const char kind = token[0];
    const std::string_view value = token.substr(2);
    const auto bad = [&] { return fmt::format("\"{}\" is not a valid {}: value", token, kind); };
    switch (kind) {
        case 's': m.m_string.emplace_back(value); return {};
        case 'i':
            if (auto v = whole_number<int>(value)) { m.m_ints.push_back(*v); return {}; }
            return bad();
        case 'l':
            if (auto v = whole_number<std::int64_t>(value)) { m.m_long.push_back(*v); return {}; }
            return bad();
        case 'f':
            if (auto v = whole_number<float>(value)) { m.m_floats.push_back(*v); return {}; }
            return bad();
        case 't':
            if (auto v = whole_number<float>(value); v && *v >= 0.0f) { m.time = *v; return {}; }
            return bad();
        case 'b':
            if (value == "true" || value == "1") { m.m_bools.push_back(true); return {}; }
            if (value == "false" || value == "0") { m.m_bools.push_back(false); return {}; }
            return bad();
        case 'o':
            if (engine::SceneObject* object = engine::find_object(value)) { m.m_object.emplace_back(object); return {}; }
            return fmt::format("no active object \"{}\"", value);
        default: return fmt::format("unknown argument kind '{}' in \"{}\"", kind, token);
    }
}

}  // namespace

post_command parse_post_command(std::string_view arguments) {
    post_command out;
    auto tokens = tokens_of(arguments, out.error);
    if (!tokens) return out;
    if (tokens->empty() || tokens->front().empty()) {
        out.error = "no message key";
        return out;
    }
    auto message = std::make_shared<s_message>(tokens->front());
    for (std::size_t i = 1; i < tokens->size(); ++i) {
        out.error = add_argument(*message, (*tokens)[i]);
        if (!out.error.empty()) return out;
    }
    out.message = std::move(message);
    return out;
}

bool run_post_command(std::string_view arguments) {
    post_command command = parse_post_command(arguments);
    if (!command.message) {
        engine::log_errorf("post: {} in \"{}\"", command.error, arguments);
        return false;
    }
    cmessage_center::post(std::move(command.message));
    return true;
}
