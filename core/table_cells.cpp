/*
 * Turns the cells of one table row into text, integers and floats. A read fetches the cell by row
 * number or by key, and the numeric reads pass it to a parser that trims blanks and accepts it
 * only if the whole remaining text is a number. A refused cell comes back as an empty optional,
 * which becomes 0, with a warning from the strict reads and silently from the lenient ones.
 */
#include "core/table_cells.h"

#include <charconv>
#include <cstdint>

#include "core/dbc.h"
#include "engine/log.h"

namespace {

std::string_view trim_blanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // Text of blanks alone has already returned, so a last non-blank exists: " 42 " gives first 1,
    // last 2 and length 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

template <std::integral T>
std::optional<T> parse_table_integer(std::string_view text) {
    text = trim_blanks(text);
    // from_chars accepts a leading minus but not a plus, so one plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses partial matches such as "12abc" or "1.5"; the error check refuses
    // values outside T, such as 3000000000 for 32 bits.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The template body is visible only in this source file, so another integer type needs its own
// instantiation here to link.
template std::optional<std::int32_t> parse_table_integer<std::int32_t>(std::string_view);
template std::optional<std::int64_t> parse_table_integer<std::int64_t>(std::string_view);

std::optional<float> parse_table_float(std::string_view text) {
    text = trim_blanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Only plain decimal numbers: from_chars would also take "inf", "nan" and hexadecimal forms.
    if (text.empty() || text.find_first_not_of("0123456789.-eE") != std::string_view::npos)
        return std::nullopt;
    float value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string table_row::text(int column) const {
    return m_by_key ? m_table.get_index(column, m_where) : m_table.get(column, m_where);
}

std::string table_row::unquoted(int column) const {
    std::string cell = text(column);
    std::erase(cell, '"');
    return cell;
}

int table_row::int_cell(int column) const {
    const std::string cell = text(column);
    if (const auto value = parse_table_integer<std::int32_t>(cell)) return *value;
    report(column, cell, "an integer");
    return 0;
}

int table_row::int_or_0(int column) const {
    return parse_table_integer<std::int32_t>(text(column)).value_or(0);
}

float table_row::float_cell(int column) const {
    const std::string cell = text(column);
    if (const auto value = parse_table_float(cell)) return *value;
    report(column, cell, "a number");
    return 0.0f;
}

float table_row::float_or_0(int column) const {
    return parse_table_float(text(column)).value_or(0.0f);
}

void table_row::report(int column, const std::string& cell, std::string_view kind) const {
    engine::log_warningf("config table {} {} {} column {}: \"{}\" is not {}; reading 0", m_table.name(),
                         m_by_key ? "key" : "row", m_where, column, cell, kind);
}
