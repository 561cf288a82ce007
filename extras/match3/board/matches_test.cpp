// Match detection on boards written as text: which groups are found, their shapes, and the special
// each leaves where.

#include <gtest/gtest.h>

#include "extras/match3/board/matches.h"

namespace match3 {
namespace {

// Matched by position with what find_matches returns, so the order in a case is part of the check:
// the board with three separate runs expects the row 0 run, then the column at x = 3, then the row
// 3 run.
struct Expected {
    Shape shape;
    // A tile shared by two runs counts once: an L of three and three has 3 + 3 - 1 = 5 cells, and
    // five across with three down has 7.
    int cells;
    TileKind special;
    Pos special_at;
};

struct Case {
    const char* name;
    const char* board;
    // Empty when no swap caused the groups. The special of a single run is then expected at index
    // length / 2: x = 3 for six across, y = 2 for four down.
    std::vector<Pos> swapped;
    std::vector<Expected> groups;
};

TEST(Matches, GroupsShapesAndSpecialsOfATableOfBoards) {
    const Case cases[] = {
        {"nothing lined up", "r o y\no y r\ny r o\n", {}, {}},
        {"three in a row", "r r r\no y o\ny o y\n", {}, {{Shape::line3, 3, TileKind::none, {1, 0}}}},
        {"three in a column", "r o y\nr y o\nr o y\n", {}, {{Shape::line3, 3, TileKind::none, {0, 1}}}},
        {"four in a row makes a row clearer where it was swapped",
         "o y o y\nr r r r\ny o y o\n",
         {{3, 1}},
         {{Shape::line4, 4, TileKind::horizontal, {3, 1}}}},
        {"four in a column makes a column clearer in its middle",
         "r o\nr y\nr o\nr y\n",
         {},
         {{Shape::line4, 4, TileKind::vertical, {0, 2}}}},
        {"five in a row makes a colour bomb",
         "g g g g g\no y o y o\n",
         {},
         {{Shape::line5, 5, TileKind::colour_bomb, {2, 0}}}},
        {"six in a row is still five or more",
         "g g g g g g\no y o y o y\n",
         {},
         {{Shape::line5, 6, TileKind::colour_bomb, {3, 0}}}},
        {"an L makes a bomb where the lines meet",
         "b o y\nb y o\nb b b\n",
         {},
         {{Shape::l_shape, 5, TileKind::bomb, {0, 2}}}},
        {"a T makes a bomb", "p p p\no p y\ny p o\n", {}, {{Shape::t_shape, 5, TileKind::bomb, {1, 0}}}},
        {"a cross makes a bomb",
         "o y o y o\ny o r o y\no r r r o\ny o r o y\n",
         {},
         {{Shape::cross, 5, TileKind::bomb, {2, 2}}}},
        {"a swapped cell of an L takes its bomb",
         "b o y\nb y o\nb b b\n",
         {{2, 2}},
         {{Shape::l_shape, 5, TileKind::bomb, {2, 2}}}},
        {"five in a line with a column through it is a colour bomb",
         "o y r y o\nr r r r r\no y r y o\n",
         {},
         {{Shape::line5, 7, TileKind::colour_bomb, {2, 1}}}},
        {"two groups apart",
         "r r r o\ny o y o\no y o o\ny y y g\n",
         {},
         {{Shape::line3, 3, TileKind::none, {1, 0}},
          {Shape::line3, 3, TileKind::none, {3, 1}},
          {Shape::line3, 3, TileKind::none, {1, 3}}}},
        {"specials match by their colour",
         "r- r r*\no y o\n",
         {},
         {{Shape::line3, 3, TileKind::none, {1, 0}}}},
        {"a colour bomb breaks a line", "r r @ r r\no y o y o\n", {}, {}},
        {"stone and holes break a line", "r S r r\no # y o\ny y o y\n", {}, {}},
        {"ice under tiles does not", "ri r ri2\no y o\n", {}, {{Shape::line3, 3, TileKind::none, {1, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto board = Board::from_text(c.board);
        ASSERT_TRUE(board);
        const auto found = find_matches(*board, c.swapped);
        // Has to stop the test on a mismatch, because the loop reads c.groups with an index that
        // runs up to found.size().
        ASSERT_EQ(found.size(), c.groups.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            // Compares names rather than enum values, so that a failure prints readable text.
            EXPECT_EQ(shape_name(found[i].shape), shape_name(c.groups[i].shape)) << i;
            EXPECT_EQ(int(found[i].cells.size()), c.groups[i].cells) << i;
            EXPECT_EQ(found[i].special, c.groups[i].special) << i;
            // A group without a special has no place to compare, so the positions listed for such
            // groups go unread.
            if (c.groups[i].special != TileKind::none) {
                EXPECT_EQ(found[i].special_at, c.groups[i].special_at) << i;
            }
        }
        // Checked on every board of the table, so that has_match and find_matches have to agree,
        // also on the boards without groups.
        EXPECT_EQ(has_match(*board), !c.groups.empty());
    }
}

}  // namespace
}  // namespace match3
