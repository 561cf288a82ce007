/*
 * Converts between a vector and its comma-joined text, refusing on reading whatever is not exactly
 * three finite numbers.
 */
#include "editors/vec3_text.h"

#include <cmath>

#include <fmt/format.h>

#include "core/table_cells.h"

namespace vec3_text {

std::string format(engine::Vec3 v) {
    return fmt::format("{:.7g},{:.7g},{:.7g}", v.x, v.y, v.z);
}

std::optional<engine::Vec3> parse(std::string_view text) {
    engine::Vec3 out(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // Each round takes the text up to the next comma: "1,2" fails in the second round, where a
        // comma is missing, and "1,2,3,4" in the third.
        const std::size_t comma = text.find(',');
        // Two commas separate three numbers: a third comma is a fourth number.
        if ((axis < 2) == (comma == std::string_view::npos)) return std::nullopt;
        const auto number = parse_table_float(text.substr(0, comma));
        if (!number || !std::isfinite(*number)) return std::nullopt;
        out[axis] = *number;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return out;
}

}  // namespace vec3_text
