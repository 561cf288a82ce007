/*
 * Maps each goal kind to its name by indexing a table in enum order.
 */
#include "extras/match3/board/goals.h"

#include <array>

namespace match3 {

std::string_view goal_kind_name(GoalKind kind) {
    static constexpr std::array<std::string_view, 4> names{"score", "collect", "ice", "stone"};
    return names[std::size_t(kind)];
}

}  // namespace match3
