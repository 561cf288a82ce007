/*
 * Parses JSON text and reads typed members from one object, turning each problem into a line of
 * text. parse_json settles whether there is an object to read at all; a Fields is then built over
 * that object, or over one nested in it, and its readers look their key up through member. A
 * reader that finds a fault appends it to the caller's list and still returns a value of the right
 * type, so reading goes on and the caller decides at the end by looking at the list.
 */
#include "extras/match3/board/json_fields.h"

#include <fmt/format.h>

namespace match3::detail {

namespace {
constexpr int kMaxDepth = 16;
constexpr std::size_t kMaxList = 64;
}  // namespace

std::optional<nlohmann::json> parse_json(std::string_view text, std::string& error) {
    bool too_deep = false;
    // Returning false drops a value but does not stop the parser, so the flag stays set and turns
    // away all that follows.
    nlohmann::json::parser_callback_t limit = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth) too_deep = true;
        return !too_deep;
    };
    // The last argument turns exceptions off: text that cannot be parsed comes back as a discarded
    // value.
    nlohmann::json data = nlohmann::json::parse(text.begin(), text.end(), limit, false);
    // Tested first, because a result with dropped values says nothing about whether the text was
    // JSON.
    if (too_deep) {
        error = fmt::format("nests deeper than {} levels", kMaxDepth);
        return std::nullopt;
    }
    if (data.is_discarded()) {
        error = "is not JSON";
        return std::nullopt;
    }
    if (!data.is_object()) {
        error = "is not a JSON object";
        return std::nullopt;
    }
    return data;
}

std::string join_faults(const std::vector<std::string>& faults) {
    std::string out;
    for (const auto& f : faults) out += (out.empty() ? "" : "\n") + f;
    return out;
}

// Keeps references to the object and the fault list, so both must outlive this reader.
Fields::Fields(const nlohmann::json& object, std::string where, std::vector<std::string>& faults)
    : m_object(object), m_where(std::move(where)), m_faults(faults) {}

void Fields::fault(std::string what) {
    m_faults.push_back(m_where.empty() ? std::move(what) : m_where + ": " + what);
}

const nlohmann::json* Fields::member(const char* key, bool required) {
    const auto it = m_object.find(key);
    if (it == m_object.end()) {
        if (required) fault(fmt::format("\"{}\" is missing", key));
        return nullptr;
    }
    return &*it;
}

// A faulty value gives the fallback, or min without one: 9 in a range of 3 to 6 records a fault
// and returns 3.
int Fields::integer(const char* key, int min, int max, std::optional<int> fallback) {
    const nlohmann::json* v = member(key, !fallback);
    if (!v) return fallback.value_or(min);
    if (!v->is_number_integer()) {
        fault(fmt::format("\"{}\" must be a whole number", key));
        return fallback.value_or(min);
    }
    const auto n = v->get<std::int64_t>();
    if (n < min || n > max) {
        fault(fmt::format("\"{}\" is {}, not within {} to {}", key, n, min, max));
        return fallback.value_or(min);
    }
    return int(n);
}

std::string Fields::text(const char* key, std::optional<std::string> fallback) {
    const nlohmann::json* v = member(key, !fallback);
    if (!v) return fallback.value_or("");
    if (!v->is_string()) {
        fault(fmt::format("\"{}\" must be a text", key));
        return fallback.value_or("");
    }
    return v->get<std::string>();
}

std::vector<int> Fields::integers(const char* key, int min, int max, std::size_t size) {
    std::vector<int> out;
    const nlohmann::json* v = list(key, true);
    if (!v) return out;
    if ((size > 0 && v->size() != size) || v->size() > kMaxList) {
        fault(fmt::format("\"{}\" must list {} numbers, not {}", key,
                          size > 0 ? fmt::format("{}", size) : "at most 64", v->size()));
        return out;
    }
    for (const auto& e : *v) {
        if (!e.is_number_integer() || e.get<std::int64_t>() < min || e.get<std::int64_t>() > max) {
            fault(fmt::format("\"{}\" holds a value that is no whole number within {} to {}", key, min, max));
            // Numbers already read are thrown away, so a caller never gets half a list.
            return {};
        }
        out.push_back(int(e.get<std::int64_t>()));
    }
    return out;
}

// Null comes without a fault only when an optional member is absent. The pointer leads into the
// object being read.
const nlohmann::json* Fields::list(const char* key, bool required) {
    const nlohmann::json* v = member(key, required);
    if (v && !v->is_array()) {
        fault(fmt::format("\"{}\" must be a list", key));
        return nullptr;
    }
    if (v && v->size() > kMaxList) {
        fault(fmt::format("\"{}\" has more than {} entries", key, kMaxList));
        return nullptr;
    }
    return v;
}

const nlohmann::json* Fields::object(const char* key) {
    const nlohmann::json* v = member(key, false);
    if (v && !v->is_object()) {
        fault(fmt::format("\"{}\" must be an object", key));
        return nullptr;
    }
    return v;
}

}  // namespace match3::detail
