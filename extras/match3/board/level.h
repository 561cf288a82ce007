#pragma once
// Level: one level file of the kit, at the resource path "Levels/level{level}/{level}-{map}". A JSON
// object:
//   "id"         the level number shown to the player (1 to 999)
//   "colours"    gem colours in play, 3 to 6 (the first n of red, orange, yellow, green, blue, purple)
//   "limitType"  0: a number of moves, 1: a number of seconds
//   "limit"      moves (1 to 999) or seconds (1 to 3600)
//   "stars"      three rising scores for one, two and three stars
//   "goals"      one to four of {"type": "score", "amount": points},
//                {"type": "collect", "colour": "red", "amount": tiles},
//                {"type": "ice" | "stone", "amount": layers (0 or absent: every layer on the board)}
//   "board"      the rows of the board's text form (board.h), 3 to 12 of 3 to 12 cells
// Anything else is a fault: the whole file is refused with the reasons.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extras/match3/board/board.h"
#include "extras/match3/board/goals.h"

namespace match3 {

enum class LimitType : int { moves = 0, time = 1 };

struct Level {
    int id = 1;
    int colours = 5;
    LimitType limitType = LimitType::moves;
    int limit = 20;
    std::array<int, 3> stars{};
    std::vector<Goal> goals;
    Board board;

    // Stars a score earns: 0 to 3.
    [[nodiscard]] int stars_for(int score) const;
};

// The level of a file's text; nothing, with every fault in `error` (one per line), for a bad one.
[[nodiscard]] std::optional<Level> read_level(std::string_view text, std::string& error);

}  // namespace match3
