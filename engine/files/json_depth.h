#pragma once
// Whether JSON text nests arrays and objects deeper than a limit, found by a scan that does not
// recurse. The JSON readers recurse, so files from outside are scanned before they are parsed: only a
// hostile file nests hundreds of levels.

#include <cstdint>
#include <span>

namespace engine {

[[nodiscard]] bool json_nests_deeper_than(std::span<const std::uint8_t> bytes, int max_depth);

}  // namespace engine
