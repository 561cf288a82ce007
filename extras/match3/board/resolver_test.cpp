// The resolver step by step on boards written as text: the board after the move's first clear, after
// its first fall, and once settled, with new tiles from a fixed list.

#include <algorithm>
#include <deque>
#include <string>

#include <gtest/gtest.h>

#include "extras/match3/board/resolver.h"

namespace match3 {
namespace {

struct Case {
    const char* name;
    const char* board;
    // The first cell is where the tile starts and the second where it lands. This matters for two
    // specials: the line tiles swapped from {2, 1} to {1, 1} clear column 1, not column 2.
    Move swap;
    // Columns are filled from the left, and the lowest gap of a column first: in the L case column
    // 1 takes o into row 1 and then g into row 0, before y and p go to columns 2 and 3.
    const char* refill;  // colour letters of the new tiles, in the order they drop
    const char* after_clear;
    const char* after_fall;
    // Null where a case does not compare the settled board; its points and its used-up refill list
    // are still checked.
    const char* settled;
    // Uses the default scoring: the ice and stone case clears three tiles and takes a layer each
    // from two iced cells and one stone, so 3 * 20 + 3 * 50 = 210.
    int points;  // of the whole move
};

// Runs a move on a board and reports what its steps left.
struct MoveRun {
    // The body runs after all members are built, so refill can be filled here although it is
    // declared after resolver.
    explicit MoveRun(const char* text, const char* refill_letters) : board(*Board::from_text(text)) {
        for (const char* c = refill_letters; *c; ++c) refill.push_back(*colour_from_letter(*c));
        resolver.set_refill([this](int) {
            EXPECT_FALSE(refill.empty()) << "more new tiles than the case lists";
            // Cycles through the colours once the list runs out, so that the case fails by the
            // expectation above instead of reading the front of an empty deque.
            if (refill.empty()) return Colour(extra++ % kMaxColours);
            const Colour c = refill.front();
            refill.pop_front();
            return c;
        });
    }
    // resolver keeps references to board and random, so these two have to be declared before it.
    Board board;
    engine::Random random{1};
    Resolver resolver{board, random, 6};
    std::deque<Colour> refill;
    int extra = 0;
    std::vector<Step> steps;

    // Appends to steps until the move is over, so steps that a test takes by hand have to be
    // pushed before this call to stay in order.
    void settle() {
        while (auto s = resolver.step()) steps.push_back(std::move(*s));
    }
    // Only clear steps carry points; the others add zero.
    [[nodiscard]] int points() const {
        int n = 0;
        for (const Step& s : steps) n += s.points;
        return n;
    }
};

// Each case takes its first three steps by hand, to compare the board after the clear and after
// the fall, then lets the rest run and checks the end.
TEST(Resolver, ATableOfMovesStepByStep) {
    const Case cases[] = {
        {"three in a row clear and the row above falls in",
         "y o b p\n"
         "r g r y\n"
         "o r o b\n",
         {{1, 1}, {1, 2}},
         "gpg",
         "y o b p\n"
         ". . . y\n"
         "o g o b\n",
         "g p g p\n"
         "y o b y\n"
         "o g o b\n",
         "g p g p\n"
         "y o b y\n"
         "o g o b\n",
         60},
        {"four in a row leave a row clearer where the tile was moved to",
         "y o b y p\n"
         "r r g r b\n"
         "o p r o y\n",
         {{2, 2}, {2, 1}},
         "pop",
         "y o b y p\n"
         ". . r- . b\n"
         "o p g o y\n",
         "p o b p p\n"
         "y o r- y b\n"
         "o p g o y\n",
         "p o b p p\n"
         "y o r- y b\n"
         "o p g o y\n",
         4 * 20 + 60},
        {"an L leaves a bomb where its lines meet",
         "y p o y\n"
         "g b p o\n"
         "o b y p\n"
         "b y b b\n",
         {{1, 3}, {0, 3}},
         "ogyp",
         "y p o y\n"
         "g . p o\n"
         "o . y p\n"
         "y b* . .\n",
         "y g y p\n"
         "g o o y\n"
         "o p p o\n"
         "y b* y p\n",
         "y g y p\n"
         "g o o y\n"
         "o p p o\n"
         "y b* y p\n",
         5 * 20 + 60},
        {"new tiles that line up clear as the next link of the chain, for double points",
         "y o b p\n"
         "r g r y\n"
         "o r o b\n",
         {{1, 1}, {1, 2}},
         "ooopgy",
         "y o b p\n"
         ". . . y\n"
         "o g o b\n",
         "o o o p\n"
         "y o b y\n"
         "o g o b\n",
         "p g y p\n"
         "y o b y\n"
         "o g o b\n",
         60 + 3 * 40},
        {"a row clearer in a match clears its row",
         "y o b p y\n"
         "r- g r g p\n"
         "o r y b o\n",
         {{1, 1}, {1, 2}},
         "ogbpy",
         "y o b p y\n"
         ". . . . .\n"
         "o g y b o\n",
         "o g b p y\n"
         "y o b p y\n"
         "o g y b o\n",
         "o g b p y\n"
         "y o b p y\n"
         "o g y b o\n",
         5 * 20},
        {"a colour bomb swapped with a gem clears every gem of its colour",
         "y p b g\n"
         "g @ r y\n"
         "o g o b\n",
         {{1, 1}, {1, 2}},
         "byrp",
         "y p b .\n"
         ". . r y\n"
         "o . o b\n",
         "b r b p\n"
         "y y r y\n"
         "o p o b\n",
         "b r b p\n"
         "y y r y\n"
         "o p o b\n",
         4 * 20},
        {"two line tiles swapped clear a row and a column",
         "y o b p\n"
         "g r- y| o\n"
         "o p y b\n",
         {{2, 1}, {1, 1}},
         "pgybro",
         "y . b p\n"
         ". . . .\n"
         "o . y b\n",
         "p b r o\n"
         "y y b p\n"
         "o g y b\n",
         "p b r o\n"
         "y y b p\n"
         "o g y b\n",
         6 * 20},
        {"ice under a match melts a layer; stone beside it breaks a layer",
         "y o b p\n"
         "ri2 g ri y\n"
         "o r S2 b\n",
         {{1, 1}, {1, 2}},
         "oyy",
         "y o b p\n"
         ".i . . y\n"
         "o g S b\n",
         "o y y p\n"
         "yi o b y\n"
         "o g S b\n",
         "o y y p\n"
         "yi o b y\n"
         "o g S b\n",
         3 * 20 + 3 * 50},
        {"a gap under stone takes a tile from the column beside it",
         "y o b p\n"
         "b S2 o y\n"
         "r g r o\n"
         "o r p b\n",
         {{1, 2}, {1, 3}},
         "pyg",
         "y o b p\n"
         "b S o y\n"
         ". . . o\n"
         "o g p b\n",
         "g o y p\n"
         "p S b y\n"
         "b y o o\n"
         "o g p b\n",
         nullptr,
         3 * 20 + 50},
        {"tiles fall through holes",
         "y o b p\n"
         "g # o y\n"
         "r g r y\n"
         "o r p b\n",
         {{1, 2}, {1, 3}},
         "pby",
         "y o b p\n"
         "g # o y\n"
         ". . . y\n"
         "o g p b\n",
         "p b y p\n"
         "y # b y\n"
         "g o o y\n"
         "o g p b\n",
         nullptr,
         3 * 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveRun run(c.board, c.refill);
        ASSERT_TRUE(run.resolver.start_swap(c.swap.a, c.swap.b));
        const auto swap = run.resolver.step();
        ASSERT_TRUE(swap);
        EXPECT_EQ(swap->kind, StepKind::swap);
        const auto clear = run.resolver.step();
        ASSERT_TRUE(clear);
        EXPECT_EQ(clear->kind, StepKind::clear);
        EXPECT_EQ(run.board.to_text(), c.after_clear);
        run.steps.push_back(*clear);
        const auto fall = run.resolver.step();
        ASSERT_TRUE(fall);
        EXPECT_EQ(fall->kind, StepKind::fall);
        EXPECT_EQ(run.board.to_text(), c.after_fall);
        run.steps.push_back(*fall);
        // In the chain case this runs a second clear and fall: the three new o tiles give 3 * 20 *
        // 2 = 120 on top of the first 60.
        run.settle();
        if (c.settled) {
            EXPECT_EQ(run.board.to_text(), c.settled);
        }
        EXPECT_EQ(run.points(), c.points);
        EXPECT_FALSE(run.resolver.busy());
        // A letter left over means that fewer tiles dropped than the case expects, the opposite of
        // the check in MoveRun.
        EXPECT_TRUE(run.refill.empty()) << run.refill.size() << " new tiles were not used";
    }
}

}  // namespace
}  // namespace match3

namespace match3 {
namespace {

// Boosters and specials set off by other specials: what each clears, and that every special caught
// goes off once.
TEST(Resolver, BoostersAndSpecialsSettingOffSpecials) {
    const struct {
        const char* name;
        const char* board;
        Booster booster;
        Pos at;
        // Written as a sum where blasts chain: row 1 gives 4 tiles, the r| in it adds the 2 others
        // of column 1, and the g- among those adds the 3 others of row 2, which makes 9.
        int cleared;
        int blasts;
    } cases[] = {
        {"a horizontal bomb clears its row",
         "y o b p\ng r y o\no p g b\n",
         Booster::horizontal_bomb,
         {2, 1},
         4,
         1},
        {"a vertical bomb clears its column",
         "y o b p\ng r y o\no p g b\n",
         Booster::vertical_bomb,
         {2, 1},
         3,
         1},
        {"dynamite clears five by five, here the whole board",
         "y o b p\ng r y o\no p g b\n",
         Booster::dynamite,
         {1, 1},
         12,
         1},
        {"a colour bomb clears one colour",
         "y o b p\ng r y o\no p y b\n",
         Booster::colour_bomb,
         {0, 0},
         3,
         1},
        {"a row clearer caught in a blast clears its row too",
         "y o b p\ng r| y o\no g- y b\n",
         Booster::horizontal_bomb,
         {0, 1},
         4 + 2 + 3,
         3},
        {"stone in a blast breaks, holes are passed over",
         "y S b p\ng r # o\no p g b\n",
         Booster::vertical_bomb,
         {1, 2},
         2,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board board = *Board::from_text(c.board);
        engine::Random random(3);
        Resolver resolver(board, random, 6);
        ASSERT_TRUE(resolver.start_booster(c.booster, c.at));
        const auto s = resolver.step();
        ASSERT_TRUE(s);
        // Stone is not a cleared tile: the stone case counts the two gems of column 1, and the
        // broken layer is recorded in blockers.
        EXPECT_EQ(int(s->cleared.size()), c.cleared);
        EXPECT_EQ(int(s->blasts.size()), c.blasts);
        // Where areas overlap a tile must not be listed twice, so each id has to occur exactly
        // once.
        for (const ClearedTile& t : s->cleared) {
            EXPECT_EQ(
                std::ranges::count(s->cleared, t.tile.id, [](const ClearedTile& x) { return x.tile.id; }), 1);
        }
        // New tiles come from the random draws here, so no exact board is compared, only that no
        // match is left at the end.
        while (resolver.step()) {
        }
        EXPECT_FALSE(has_match(board));
    }
}

// The swap puts the line tile in {1, 1} and the bomb in {2, 1}. Both are removed before the reds
// are collected, which leaves the reds at {1, 2} and {2, 3} to turn.
TEST(Resolver, AColourBombSwappedWithALineTileTurnsItsColourIntoLineTiles) {
    Board board = *Board::from_text("y o b p\ng @ r- o\no r y b\nb y r p\n");
    engine::Random random(5);
    Resolver resolver(board, random, 6);
    ASSERT_TRUE(resolver.start_swap({1, 1}, {2, 1}));
    resolver.step();  // the swap
    const auto clear = resolver.step();
    ASSERT_TRUE(clear);
    // The two other reds turn into line tiles, then all three go off.
    EXPECT_EQ(clear->made.size(), 2u);
    for (const ClearedTile& m : clear->made) {
        EXPECT_TRUE(m.tile.kind == TileKind::horizontal || m.tile.kind == TileKind::vertical);
        EXPECT_EQ(m.tile.colour, Colour::red);
    }
    // One blast for the colour bomb over the turned cells and one for each turned tile; the
    // swapped line tile is removed without a blast of its own.
    EXPECT_EQ(clear->blasts.size(), 3u);
}

TEST(Resolver, RefusesWhatIsNoMoveAndWhileAMoveRuns) {
    Board board = *Board::from_text("y o b p\nr g r y\no r o b\n");
    engine::Random random(1);
    Resolver resolver(board, random, 6);
    const std::string before = board.to_text();
    EXPECT_FALSE(resolver.start_swap({0, 0}, {1, 0}));  // lines nothing up
    EXPECT_FALSE(resolver.start_swap({0, 0}, {1, 1}));  // not neighbours
    EXPECT_FALSE(resolver.start_swap({3, 2}, {4, 2}));  // off the board
    EXPECT_EQ(board.to_text(), before);
    // Accepted but not yet stepped, so the board still has its old layout, and the next two calls
    // are refused only because a move is running.
    ASSERT_TRUE(resolver.start_swap({1, 1}, {1, 2}));
    EXPECT_FALSE(resolver.start_swap({1, 1}, {1, 2}));
    EXPECT_FALSE(resolver.start_booster(Booster::dynamite, {0, 0}));
}

}  // namespace
}  // namespace match3

namespace match3 {
namespace {

TEST(Resolver, ASettledBoardWithoutAMoveIsShuffled) {
    // With these letters the fall leaves g p g p over y o b y over o g S b, where no swap lines up
    // three, so do_settle has to shuffle.
    MoveRun run("y o b p\nri2 g ri y\no r S2 b\n", "gpg");
    ASSERT_TRUE(run.resolver.start_swap({1, 1}, {1, 2}));
    run.settle();
    ASSERT_FALSE(run.steps.empty());
    // do_settle has already gone idle when it returns the shuffle, so no step can come after it.
    EXPECT_EQ(run.steps.back().kind, StepKind::shuffle);
    EXPECT_TRUE(has_move(run.board));
    EXPECT_FALSE(has_match(run.board));
}

}  // namespace
}  // namespace match3
