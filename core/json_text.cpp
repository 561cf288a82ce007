#include "core/json_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace {

// Texts that the library writes as they stand: printable ASCII without quote or backslash.
bool plain(std::string_view text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F || c == '"' || c == '\\') return false;
    }
    return true;
}

}  // namespace

void json_text::separate() {
    if (m_comma) m_out += ',';
    m_comma = false;
}

void json_text::begin_object() {
    m_out += '{';
    m_comma = false;
}

void json_text::end_object() {
    m_out += '}';
    m_comma = true;
}

void json_text::begin_array() {
    m_out += '[';
    m_comma = false;
}

void json_text::end_array() {
    m_out += ']';
    m_comma = true;
}

void json_text::key(std::string_view name) {
    separate();
    value(name);
    m_out += ':';
    m_comma = false;
}

void json_text::element() {
    separate();
}

void json_text::value(std::int64_t number) {
    std::array<char, 24> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    m_out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    m_comma = true;
}

void json_text::value(double number) {
    if (!std::isfinite(number)) {
        m_out += "null";  // as the library writes them
    } else {
        // The library's own shortest round-trip form ("1.0", "0.125", "1e+21"), which its writer uses.
        std::array<char, 64> digits;
        const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), number);
        m_out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }
    m_comma = true;
}

void json_text::value(std::string_view text) {
    if (plain(text)) {
        m_out += '"';
        m_out += text;
        m_out += '"';
    } else {
        // Escapes and broken UTF-8 (replaced) exactly as the library writes them.
        m_out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    m_comma = true;
}

void json_text::null() {
    m_out += "null";
    m_comma = true;
}
