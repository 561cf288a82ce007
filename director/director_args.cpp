/*
 * Turns a command's text arguments into numbers, lists and vectors. The readers all go through
 * text() for the presence check, and a failure is logged once through fault() where it is found,
 * then passed up as an empty optional that the caller has to test.
 */
#include "director/director_args.h"

#include "core/table_cells.h"
#include "engine/log.h"

std::optional<std::vector<float>> parse_numbers(std::string_view text) {
    std::vector<float> out;
    while (true) {
        // Without a further comma, npos makes substr take the whole rest, so "1,2,3" ends with the
        // part "3" and a text without commas is a single part.
        const auto comma = text.find(',');
        const auto number = parse_table_float(text.substr(0, comma));
        if (!number) return std::nullopt;
        out.push_back(*number);
        if (comma == std::string_view::npos) return out;
        text.remove_prefix(comma + 1);
    }
}

void director_args::fault(std::size_t i, std::string_view what) const {
    engine::log_errorf("director: \"{}\" argument #{} {}; the command does nothing", m_command.m_type, i,
                       what);
}

std::optional<std::string_view> director_args::text(std::size_t i) const {
    // The view points into the command's own string, so it must not be used after the command is
    // gone or its arguments change.
    if (has(i)) return m_command.m_string[i];
    fault(i, "is missing");
    return std::nullopt;
}

std::optional<float> director_args::number(std::size_t i) const {
    const auto t = text(i);
    if (!t) return std::nullopt;
    const auto value = parse_table_float(*t);
    if (!value) fault(i, "is not a number");
    return value;
}

std::optional<int> director_args::integer(std::size_t i) const {
    const auto t = text(i);
    if (!t) return std::nullopt;
    const auto value = parse_table_integer<int>(*t);
    if (!value) fault(i, "is not a whole number");
    return value;
}

std::optional<std::vector<float>> director_args::numbers(std::size_t i, std::size_t at_least) const {
    const auto t = text(i);
    if (!t) return std::nullopt;
    auto values = parse_numbers(*t);
    if (!values || values->size() < at_least) {
        fault(i, "does not hold " + std::to_string(at_least) + " numbers joined by commas");
        return std::nullopt;
    }
    return values;
}

std::optional<engine::Vec3> director_args::vector(std::size_t i) const {
    const auto values = numbers(i, 3);
    if (!values) return std::nullopt;
    return engine::Vec3((*values)[0], (*values)[1], (*values)[2]);
}
