/*
 * Decides whether a swap counts as a move by reading colours as if the two tiles had already
 * changed places, and builds both the listing and the search on that one test. Nothing here
 * changes the board. Both scans look only right and down from each cell, so a neighbouring pair is
 * not asked about twice.
 */
#include "extras/match3/board/moves.h"

namespace match3 {

namespace {

// The board as it would be with a and b swapped, for colour questions only.
struct Swapped {
    const Board& board;
    Pos a, b;

    [[nodiscard]] std::optional<Colour> colour(Pos p) const {
        if (p == a) return board.colour_at(b);
        if (p == b) return board.colour_at(a);
        return board.colour_at(p);
    }
    [[nodiscard]] int run(Pos p, Pos step, Colour c) const {
        int n = 0;
        for (Pos q = p + step; n < 4 && colour(q) == c; q = q + step) ++n;
        return n;
    }
    [[nodiscard]] bool lines_up(Pos p) const {
        const auto c = colour(p);
        if (!c) return false;
        // The tile itself is not counted, so two like neighbours make three: one left and one
        // right give 1 + 1.
        return run(p, {-1, 0}, *c) + run(p, {1, 0}, *c) >= 2 || run(p, {0, -1}, *c) + run(p, {0, 1}, *c) >= 2;
    }
};

}  // namespace

bool is_move(const Board& board, Pos a, Pos b) {
    if (!adjacent(a, b) || !board.movable(a) || !board.movable(b)) return false;
    const Tile& ta = board.tile(a);
    const Tile& tb = board.tile(b);
    if (ta.kind == TileKind::colour_bomb || tb.kind == TileKind::colour_bomb) return true;
    if (ta.special() && tb.special()) return true;
    const Swapped s{board, a, b};
    // Either tile may be the one that completes a line.
    return s.lines_up(a) || s.lines_up(b);
}

std::vector<Move> find_moves(const Board& board) {
    std::vector<Move> out;
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            const Pos a{x, y};
            // On the last column or row b lies off the board, and is_move has to refuse it.
            for (Pos b : {Pos{x + 1, y}, Pos{x, y + 1}}) {
                if (is_move(board, a, b)) out.push_back({a, b});
            }
        }
    }
    return out;
}

bool has_move(const Board& board) {
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            if (is_move(board, {x, y}, {x + 1, y}) || is_move(board, {x, y}, {x, y + 1})) return true;
        }
    }
    return false;
}

}  // namespace match3
