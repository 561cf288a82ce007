// The board's text form: what it reads, what it writes back, and what it refuses.

#include <gtest/gtest.h>

#include "extras/match3/board/board.h"

namespace match3 {
namespace {

// The text uses single blanks and no needless digits, so writing it back must give the very same
// characters.
TEST(Board, TextFormReadsAndWritesEveryKindOfCell) {
    const char* text =
        "r o y g b p\n"
        "r- o| y* @ . #\n"
        "S S2 S3 ri .i2 b*i3\n";
    const auto board = Board::from_text(text);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->to_text(), text);
    EXPECT_EQ(board->width(), 6);
    EXPECT_EQ(board->height(), 3);
    EXPECT_EQ(board->tile({0, 1}).kind, TileKind::horizontal);
    EXPECT_EQ(board->tile({3, 1}).kind, TileKind::colour_bomb);
    EXPECT_TRUE(board->at({5, 1}).hole);
    EXPECT_EQ(board->at({2, 2}).stone, 3);
    EXPECT_EQ(board->at({5, 2}).ice, 3);
    // Layers are added up: ice 1 + 2 + 3 and stone 1 + 2 + 3 give 6 each.
    EXPECT_EQ(board->ice_count(), 6);
    EXPECT_EQ(board->stone_count(), 6);
    // Stone blocks a place, while ice does not: the red gem on ice at (3,2) can still be swapped.
    EXPECT_FALSE(board->movable({0, 2}));
    EXPECT_FALSE(board->movable({4, 2}));  // an empty place
    EXPECT_TRUE(board->movable({3, 2}));
    // Ids are given in reading order and never twice.
    EXPECT_EQ(board->tile({0, 0}).id, 1u);
    EXPECT_EQ(board->tile({1, 0}).id, 2u);
}

// Each text breaks one rule, and the full message is compared, so a change of wording must be made
// here too. Rows and cells are counted from 1. "r-*" fails because after one mark only an ice
// suffix may follow, and "ri0" because layers start at 1.
TEST(Board, RefusesBrokenTextsSayingWhere) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "a board has 1 to 12 rows, not 0"},
        {"r o\nr\n", "row 2 has 1 cells, the first 2"},
        {"r x\n", "row 1 cell 2: \"x\" is no cell"},
        {"S4\n", "row 1 cell 1: \"S4\" is no cell"},
        {"ri0\n", "row 1 cell 1: \"ri0\" is no cell"},
        {"r-*\n", "row 1 cell 1: \"r-*\" is no cell"},
        {"@-\n", "row 1 cell 1: \"@-\" is no cell"},
        {"r r r r r r r r r r r r r\n", "a board has 1 to 12 columns, not 13"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Board::from_text(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
}  // namespace match3
