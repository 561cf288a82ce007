#pragma once
// Goals of a level and how far a game has come with them: reach a score, collect gems of a colour,
// clear ice or stone layers.

#include <string_view>
#include <vector>

#include "extras/match3/board/tile.h"

namespace match3 {

enum class GoalKind : std::uint8_t { score, collect, ice, stone };
[[nodiscard]] std::string_view goal_kind_name(GoalKind kind);

struct Goal {
    GoalKind kind = GoalKind::score;
    Colour colour = Colour::red;  // collect
    int amount = 0;  // points, tiles or layers; for ice and stone 0 means every layer on the board
    friend bool operator==(const Goal&, const Goal&) = default;
};

struct GoalProgress {
    Goal goal;
    int done = 0;
    [[nodiscard]] int needed() const { return goal.amount; }
    [[nodiscard]] bool complete() const { return done >= goal.amount; }
    [[nodiscard]] int left() const { return done >= goal.amount ? 0 : goal.amount - done; }
};

}  // namespace match3
