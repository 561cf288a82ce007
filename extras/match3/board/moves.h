#pragma once
// Swaps: which swaps of two neighbouring tiles are moves, and every move of a board. A swap is a
// move when it lines up three or more, when either tile is a colour bomb, or when both tiles are
// specials (they go off together). Enumeration looks only at the lines through the two swapped
// cells, so it never copies or rescans the board.

#include <vector>

#include "extras/match3/board/board.h"

namespace match3 {

struct Move {
    Pos a;
    Pos b;
    friend bool operator==(const Move&, const Move&) = default;
};

[[nodiscard]] bool is_move(const Board& board, Pos a, Pos b);
// Every move, each pair once (b to the right of or below a), in reading order of a.
[[nodiscard]] std::vector<Move> find_moves(const Board& board);
[[nodiscard]] bool has_move(const Board& board);

}  // namespace match3
