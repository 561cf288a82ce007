#pragma once
// Match detection: runs of three or more tiles of one colour in a row or column, joined into groups
// where runs share a tile, and the shape of each group, which decides the special tile it leaves:
//   line3         nothing
//   line4         a horizontal (row) or vertical (column) line tile, along the run
//   l_shape, t_shape, cross (a row and a column run meeting at their ends, an end and a middle, or
//                 both middles)   a bomb
//   line5         five or more in one line: a colour bomb (it wins over every other shape)

#include <span>
#include <string_view>
#include <vector>

#include "extras/match3/board/board.h"

namespace match3 {

enum class Shape : std::uint8_t { line3, line4, line5, l_shape, t_shape, cross };
[[nodiscard]] std::string_view shape_name(Shape s);

struct Match {
    std::vector<Pos> cells;  // every tile of the group, each once, in reading order
    Colour colour = Colour::red;
    Shape shape = Shape::line3;
    bool horizontal = true;  // line shapes: the run lies in a row
    // The special the group leaves, and where: a swapped cell of the group when there is one, else the
    // meeting cell of a row and a column, else the middle of the longest run.
    TileKind special = TileKind::none;
    Pos special_at;
};

// Every group on the board. `preferred` are the cells of the swap that caused them, if any.
[[nodiscard]] std::vector<Match> find_matches(const Board& board, std::span<const Pos> preferred = {});
// Whether any three in a line are ready; stops at the first.
[[nodiscard]] bool has_match(const Board& board);
// Whether a run of three or more passes through this cell.
[[nodiscard]] bool has_match_at(const Board& board, Pos p);

}  // namespace match3
