#pragma once
// Three numbers joined by "," ("12.5,-30,0"): how face-shape files write points and pose codes write
// bone offsets.

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace vec3_text {

// Each number in general decimal form with up to 7 significant digits.
[[nodiscard]] std::string format(engine::Vec3 v);
// Exactly three finite decimal numbers; nothing otherwise.
[[nodiscard]] std::optional<engine::Vec3> parse(std::string_view text);

}  // namespace vec3_text
