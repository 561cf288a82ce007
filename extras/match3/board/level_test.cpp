// The kit's level and configuration files: what they read, and what makes one refused, with the reason.

#include <gtest/gtest.h>

#include "extras/match3/board/game_configuration.h"
#include "extras/match3/board/level.h"

namespace match3 {
namespace {

// The members differ from Level's defaults (id 7 not 1, 4 colours not 5, seconds not moves, 90 not
// 20), so one that was never read would show. The stone goal asks for 2, so the file is accepted
// only when the board's stone count is at least 2.
const char* const kLevel =
    R"({"id": 7, "colours": 4, "limitType": 1, "limit": 90, "stars": [1000, 2000, 3000],
  "goals": [{"type": "score", "amount": 1500}, {"type": "collect", "colour": "yellow", "amount": 12},
            {"type": "stone", "amount": 2}],
  "board": ["# . . #", ". S2 . .", ". . ri .", "# . . #"]})";

TEST(Level, ReadsEveryMember) {
    std::string error;
    const auto level = read_level(kLevel, error);
    // An assertion rather than an expectation, because the lines below dereference the level.
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->id, 7);
    EXPECT_EQ(level->colours, 4);
    EXPECT_EQ(level->limitType, LimitType::time);
    EXPECT_EQ(level->limit, 90);
    EXPECT_EQ(level->stars, (std::array<int, 3>{1000, 2000, 3000}));
    // Stops the test here on a wrong count, since the next lines index the goals.
    ASSERT_EQ(level->goals.size(), 3u);
    EXPECT_EQ(level->goals[1], (Goal{GoalKind::collect, Colour::yellow, 12}));
    // Goals are compared member by member. A stone goal names no colour and keeps the default,
    // which is why red stands here.
    EXPECT_EQ(level->goals[2], (Goal{GoalKind::stone, Colour::red, 2}));
    // The text form gives back the same cells as the file's rows, with a line break after each
    // row, the last one included.
    EXPECT_EQ(level->board.to_text(), "# . . #\n. S2 . .\n. . ri .\n# . . #\n");
    // One point below the first threshold earns nothing, exactly the second earns two stars, and a
    // score past the third stays at three.
    EXPECT_EQ(level->stars_for(999), 0);
    EXPECT_EQ(level->stars_for(2000), 2);
    EXPECT_EQ(level->stars_for(5000), 3);
}

// Pairs a text with one fault it must report. The first three are turned away by parse_json,
// before any member is read; the others get as far as read_level's own checks. Most are complete
// levels with a single thing wrong, so the expected fault is not hidden behind others.
TEST(Level, RefusesABrokenFileWithItsFaults) {
    const struct {
        std::string text;
        const char* fault;
    } cases[] = {
        {"", "is not JSON"},
        {"[1, 2]", "is not a JSON object"},
        {std::string(40, '[') + std::string(40, ']'), "nests deeper than 16 levels"},
        {R"({"id": 1})", "\"colours\" is missing"},
        {R"({"id": "one", "colours": 4, "limitType": 0, "limit": 5, "stars": [1, 2, 3], "goals": [{"type": "score", "amount": 1}], "board": [". . .", ". . .", ". . ."]})",
         "\"id\" must be a whole number"},
        {R"({"id": 1, "colours": 9, "limitType": 0, "limit": 5, "stars": [1, 2, 3], "goals": [{"type": "score", "amount": 1}], "board": [". . .", ". . .", ". . ."]})",
         "\"colours\" is 9, not within 3 to 6"},
        {R"({"id": 1, "colours": 4, "limitType": 2, "limit": 5, "stars": [1, 2, 3], "goals": [{"type": "score", "amount": 1}], "board": [". . .", ". . .", ". . ."]})",
         "\"limitType\" is 2, not within 0 to 1"},
        {R"({"id": 1, "colours": 4, "limitType": 0, "limit": 5, "stars": [3, 2, 1], "goals": [{"type": "score", "amount": 1}], "board": [". . .", ". . .", ". . ."]})",
         "\"stars\" must rise from one star to three"},
        {R"({"id": 1, "colours": 4, "limitType": 0, "limit": 5, "stars": [1, 2], "goals": [{"type": "score", "amount": 1}], "board": [". . .", ". . .", ". . ."]})",
         "\"stars\" must list 3 numbers, not 2"},
        {R"({"id": 1, "colours": 4, "limitType": 0, "limit": 5, "stars": [1, 2, 3], "goals": [], "board": [". . .", ". . .", ". . ."]})",
         "a level has one to four goals"},
        {R"({"id": 1, "colours": 4, "limitType": 0, "limit": 5, "stars": [1, 2, 3], "goals": [{"type": "win"}], "board": [". . .", ". . .", ". . ."]})",
         "goal 1: \"win\" is no goal type"},
        {R"({"id": 1, "colours": 4, "limitType": 0, "limit": 5, "stars": [1, 2, 3], "goals": [{"type": "collect", "colour": "pink", "amount": 3}], "board": [". . .", ". . .", ". . ."]})",
         "goal 1: \"pink\" is no colour"},
        {R"({"id": 1, "colours": 4, "limitType": 0, "limit": 5, "stars": [1, 2, 3], "goals": [{"type": "collect", "colour": "purple", "amount": 3}], "board": [". . .", ". . .", ". . ."]})",
         "the collect goal names a colour not in play"},
        {R"({"id": 1, "colours": 4, "limitType": 0, "limit": 5, "stars": [1, 2, 3], "goals": [{"type": "ice", "amount": 3}], "board": [". . .", ". .i .", ". . ."]})",
         "the ice goal asks for more ice than the board has"},
        {R"({"id": 1, "colours": 4, "limitType": 0, "limit": 5, "stars": [1, 2, 3], "goals": [{"type": "ice"}], "board": [". . .", ". . .", ". . ."]})",
         "no goal is left to play for"},
        {R"({"id": 1, "colours": 4, "limitType": 0, "limit": 5, "stars": [1, 2, 3], "goals": [{"type": "score", "amount": 1}], "board": [". . .", ". x .", ". . ."]})",
         "\"board\": row 2 cell 2: \"x\" is no cell"},
        {R"({"id": 1, "colours": 4, "limitType": 0, "limit": 5, "stars": [1, 2, 3], "goals": [{"type": "score", "amount": 1}], "board": [". .", ". ."]})",
         "the board is 2 x 2; it needs at least 3 x 3"},
        {R"({"id": 1, "colours": 3, "limitType": 0, "limit": 5, "stars": [1, 2, 3], "goals": [{"type": "score", "amount": 1}], "board": [". . .", ". b .", ". . ."]})",
         "board row 2 cell 2: the colour blue is not in play"},
    };
    // Expectations rather than assertions let the remaining cases run after one fails, and the
    // trace prints the text that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(read_level(c.text, error));
        // Looks for a part of the message, because a file can have several faults: {"id": 1} alone
        // lacks every other required member, and only the line about "colours" is looked for.
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

// A complete file that the refusal test below also edits by exact text, spaces included. An
// extraTimeCost of 25 and a third booster amount of 2 differ from the defaults of 20 and 3, so
// they show that the file was read. "scoring" gives only "tile", leaving the other points to their
// defaults.
const char* const kConfiguration =
    R"({"maxLives": 5, "timeToNextLife": 1200, "livesRefillCost": 30, "initialCoins": 0,
  "numExtraMoves": 5, "extraMovesCost": 20, "numExtraTime": 15, "extraTimeCost": 25,
  "ingameBoosterAmount": [3, 3, 2, 1], "ingameBoosterCost": [30, 30, 40, 60],
  "coinPacks": [{"coins": 1000, "cost": 10}, {"coins": 5500, "cost": 50}],
  "scoring": {"tile": 30}})";

TEST(GameConfiguration, ReadsEveryMemberAndKeepsScoringDefaults) {
    std::string error;
    const auto c = read_game_configuration(kConfiguration, error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->maxLives, 5);
    EXPECT_EQ(c->extraTimeCost, 25);
    EXPECT_EQ(c->ingameBoosterAmount, (std::array<int, 4>{3, 3, 2, 1}));
    EXPECT_EQ(c->ingameBoosterCost[3], 60);
    // Packs must keep the order of the file, since the vectors are compared entry by entry.
    EXPECT_EQ(c->coinPacks, (std::vector<CoinPack>{{1000, 10}, {5500, 50}}));
    EXPECT_EQ(c->scoring.tile, 30);
    // Compared with a fresh Scoring instead of a number, so a change of the default does not break
    // this test.
    EXPECT_EQ(c->scoring.blocker, Scoring{}.blocker);
}

// Makes one edit to the good file per case, so the fault can only come from that edit. The cases
// cover a value out of range, a list of the wrong length, a member missing inside a coin pack and
// a wrong type inside "scoring"; the last two also check that the message says where the member
// lies.
TEST(GameConfiguration, RefusesABrokenFileWithItsFaults) {
    const struct {
        std::string from, to;
        const char* fault;
    } cases[] = {
        {"\"maxLives\": 5", "\"maxLives\": 0", "\"maxLives\" is 0, not within 1 to 99"},
        {"\"extraMovesCost\": 20", "\"extraMovesCost\": -1", "\"extraMovesCost\" is -1"},
        {"[3, 3, 2, 1]", "[3, 3, 2]", "\"ingameBoosterAmount\" must list 4 numbers, not 3"},
        {"{\"coins\": 1000, \"cost\": 10}", "{\"coins\": 1000}", "coin pack 1: \"cost\" is missing"},
        {"{\"tile\": 30}", "{\"tile\": \"many\"}", "scoring: \"tile\" must be a whole number"},
    };
    for (const auto& c : cases) {
        std::string text = kConfiguration;
        // Each `from` must occur in kConfiguration exactly as written: when find has no result,
        // replace throws std::out_of_range. Only the first occurrence is changed, in a copy made
        // anew for each case.
        text.replace(text.find(c.from), c.from.size(), c.to);
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(read_game_configuration(text, error));
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace match3
