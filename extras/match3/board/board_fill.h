#pragma once
// Filling and reshuffling a board so that play can start: no three in a line are ready and at least
// one move exists. Tiles already on the board stay (a level's fixed tiles, specials); only empty
// open places are filled, with plain gems of the first `colours` colours.

#include <vector>

#include "engine/math/random.h"
#include "extras/match3/board/board.h"

namespace match3 {

// A tile that went somewhere: its path starts where it was (above the board, y < 0, for a new tile)
// and ends where it is now.
struct TileMove {
    Tile tile;
    std::vector<Pos> path;
};

// Fills the empty places; false (the board left as it was) when no filling within the attempts gives
// a board without a ready match and with a move (a board too small or too blocked for one).
bool fill_playable(Board& board, engine::Random& random, int colours);

// Moves the plain gems to new places (specials and blockers stay) until the board has a move and no
// ready match; failing that, gives the gems new colours. The moves say where each gem went. False when
// neither helps, with the board unchanged.
bool reshuffle(Board& board, engine::Random& random, int colours, std::vector<TileMove>& moves);

}  // namespace match3
