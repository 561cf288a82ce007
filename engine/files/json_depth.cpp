/*
 * Counts open brackets byte by byte and stops at the first one past the limit: "[[1]]" with
 * max_depth 1 returns true at the second bracket.
 */
#include "engine/files/json_depth.h"

namespace engine {

bool json_nests_deeper_than(std::span<const std::uint8_t> bytes, int max_depth) {
    int depth = 0;
    bool in_string = false, escaped = false;
    for (const std::uint8_t b : bytes) {
        // Brackets inside strings do not count, and an escaped quote does not end one.
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (b == '\\')
                escaped = true;
            else if (b == '"')
                in_string = false;
        } else if (b == '"') {
            in_string = true;
        } else if (b == '[' || b == '{') {
            if (++depth > max_depth) return true;
        } else if (b == ']' || b == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace engine
