// Boards made for play: whatever the seed, a filled or reshuffled board has a move and no ready match.

#include <gtest/gtest.h>

#include "extras/match3/board/board_fill.h"
#include "extras/match3/board/matches.h"
#include "extras/match3/board/moves.h"

namespace match3 {
namespace {

// Runs 300 seeds on each of four shapes, 1200 fillings in all. The corridor is the tight case: it
// has just five lines of three, joined at their ends, so few fillings offer a move.
TEST(BoardFill, ManySeedsAlwaysGiveAMoveAndNoReadyMatch) {
    const struct {
        const char* name;
        const char* board;
        int colours;
    } shapes[] = {
        {"open 9 x 9, six colours",
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
         ". . . . . . . . .\n",
         6},
        {"open 5 x 5, three colours", ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n", 3},
        {"holes, stone and fixed tiles", "# . . . #\n. S r r .\n. . . . .\n. r S . .\n# . . . #\n", 4},
        {"a narrow corridor", ". . .\n# # .\n. . .\n. # #\n. . .\n", 4},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        for (std::uint64_t seed = 0; seed < 300; ++seed) {
            // The board is read again for every seed, since a successful filling leaves no empty
            // place for the next one.
            Board board = *Board::from_text(shape.board);
            engine::Random random(seed);
            ASSERT_TRUE(fill_playable(board, random, shape.colours)) << "seed " << seed;
            ASSERT_FALSE(has_match(board)) << "seed " << seed << "\n" << board.to_text();
            ASSERT_TRUE(has_move(board)) << "seed " << seed << "\n" << board.to_text();
            for (int y = 0; y < board.height(); ++y) {
                for (int x = 0; x < board.width(); ++x) {
                    const Cell& c = board.at({x, y});
                    // Holes and stone take no tile, so only open cells must be filled. The colour
                    // limit below also covers the fixed red gems.
                    if (!c.open()) continue;
                    ASSERT_FALSE(c.tile.empty());
                    ASSERT_LT(int(c.tile.colour), shape.colours);
                }
            }
        }
    }
}

// Covers both outcomes: a filling that must leave a special and a stone alone, and one that cannot
// succeed.
TEST(BoardFill, KeepsFixedTilesAndRefusesABoardWithNoRoomForAMove) {
    Board board = *Board::from_text(". . . .\n. b- . .\n. . . S\n");
    engine::Random random(7);
    ASSERT_TRUE(fill_playable(board, random, 5));
    EXPECT_EQ(board.tile({1, 1}).kind, TileKind::horizontal);
    EXPECT_EQ(board.at({3, 2}).stone, 1);

    // A side of two has no line of three, so neither a match nor a move can arise and every
    // attempt fails. The text must then be the same as before.
    Board tiny = *Board::from_text(". .\n. .\n");
    const std::string before = tiny.to_text();
    EXPECT_FALSE(fill_playable(tiny, random, 4));
    EXPECT_EQ(tiny.to_text(), before);
}

// The board holds six tiles of each of four colours, one of them a special, so there is enough to
// build a move from by moving gems alone.
TEST(BoardFill, AReshuffleMovesGemsUntilAMoveExistsAndSaysWhereEachWent) {
    // No move: no two of a colour stand side by side, and a colour two apart in a column has no
    // tile of its colour beside the gap.
    Board board = *Board::from_text(
        "r o y g r o\n"
        "y g r o y g\n"
        "r o y g r- o\n"
        "y g r o y g\n");
    // Checks the starting point: with a move already there, the reshuffle would prove little.
    ASSERT_FALSE(has_move(board));
    // A copy is kept because reshuffle overwrites the board, and the paths refer to places on the
    // old one.
    const Board before = board;
    engine::Random random(11);
    std::vector<TileMove> moves;
    ASSERT_TRUE(reshuffle(board, random, 4, moves));
    EXPECT_TRUE(has_move(board));
    EXPECT_FALSE(has_match(board));
    EXPECT_EQ(board.tile({4, 2}).kind, TileKind::horizontal);  // specials stay
    EXPECT_FALSE(moves.empty());
    // Follows each gem by id: the tile at the start of the path on the old board must be the one
    // at its end on the new board.
    for (const TileMove& m : moves) {
        ASSERT_EQ(m.path.size(), 2u);
        EXPECT_EQ(before.tile(m.path[0]).id, m.tile.id);
        EXPECT_EQ(board.tile(m.path[1]).id, m.tile.id);
    }
    // Equal counts show that the gems were moved and not recoloured on balance; the special is
    // counted on both sides.
    for (Colour c : {Colour::red, Colour::orange, Colour::yellow, Colour::green})
        EXPECT_EQ(board.count(c), before.count(c));
}

}  // namespace
}  // namespace match3
