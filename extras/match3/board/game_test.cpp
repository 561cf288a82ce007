// A level in play: replays from a seed, goals and limits that end it, and the continue offer's limit.

#include <gtest/gtest.h>

#include "extras/match3/board/game.h"

namespace match3 {
namespace {

Level level_of(const std::string& json) {
    std::string error;
    auto level = read_level(json, error);
    EXPECT_TRUE(level) << error;
    return level ? *level : Level{};
}

const char* const kOpenLevel =
    R"({"id": 2, "colours": 5, "limitType": 0, "limit": 12, "stars": [300, 600, 900],
  "goals": [{"type": "score", "amount": 400}],
  "board": [". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
            ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . ."]})";

// Plays the hint until the level ends or `moves` were made; the boards after each move.
std::vector<std::string> play(Game& game, int moves) {
    std::vector<std::string> boards;
    for (int i = 0; i < moves && game.status() == GameStatus::playing; ++i) {
        const auto m = game.hint();
        EXPECT_TRUE(m);
        if (!m) break;
        EXPECT_TRUE(game.swap(m->a, m->b));
        game.settle();
        boards.push_back(game.board().to_text());
    }
    return boards;
}

TEST(Game, ASeededGameReplaysIdentically) {
    Game first(level_of(kOpenLevel), 42);
    Game second(level_of(kOpenLevel), 42);
    Game other(level_of(kOpenLevel), 43);
    ASSERT_TRUE(first.ready() && second.ready() && other.ready());
    EXPECT_EQ(first.board().to_text(), second.board().to_text());
    EXPECT_NE(first.board().to_text(), other.board().to_text());
    EXPECT_EQ(play(first, 8), play(second, 8));
    EXPECT_EQ(first.score(), second.score());
}

TEST(Game, AScoreGoalWinsAndUsedUpMovesEndTheLevel) {
    // Enough moves: the score goal is met before they run out.
    Game won(level_of(kOpenLevel), 7);
    play(won, 12);
    EXPECT_EQ(won.status(), GameStatus::won);
    EXPECT_GE(won.score(), 400);
    EXPECT_GE(won.stars(), 1);
    EXPECT_FALSE(won.swap(won.moves().front().a, won.moves().front().b));  // over: no more moves

    // One move cannot make 5000 points.
    std::string one_move = kOpenLevel;
    one_move.replace(one_move.find("\"limit\": 12"), 11, "\"limit\": 1");
    one_move.replace(one_move.find("\"amount\": 400"), 13, "\"amount\": 5000");
    Game lost(level_of(one_move), 7);
    play(lost, 5);
    EXPECT_EQ(lost.limit_left(), 0);
    EXPECT_EQ(lost.status(), GameStatus::out_of_limit);
    // The continue offer sets the limit, whatever was left.
    lost.set_limit(5);
    EXPECT_EQ(lost.limit_left(), 5);
    EXPECT_EQ(lost.status(), GameStatus::playing);
}

TEST(Game, CollectAndBlockerGoalsCountWhatTheMovesClear) {
    const Level level =
        level_of(R"({"id": 3, "colours": 4, "limitType": 0, "limit": 30, "stars": [100, 200, 300],
      "goals": [{"type": "collect", "colour": "green", "amount": 6}, {"type": "ice"}],
      "board": [". . . . . .", ".i .i .i .i .i .i", ". . . . . .", ". . . . . .", ". . . . . ."]})");
    ASSERT_EQ(level.goals.size(), 2u);
    EXPECT_EQ(level.goals[1].amount, 6);  // "every layer" is what the board starts with
    Game game(level, 5);
    // Clear the ice row with a booster: one layer per cell.
    ASSERT_TRUE(game.use_booster(Booster::horizontal_bomb, {0, 1}));
    game.settle();
    EXPECT_EQ(game.goals()[1].done, 6);
    EXPECT_TRUE(game.goals()[1].complete());
    EXPECT_EQ(game.limit_left(), 30);  // boosters use no move
    play(game, 30);
    EXPECT_GE(game.goals()[0].done, 6);
    EXPECT_EQ(game.status(), GameStatus::won);
}

TEST(Game, ATimeLevelEndsWhenItsClockRunsOut) {
    const Level level =
        level_of(R"({"id": 4, "colours": 5, "limitType": 1, "limit": 30, "stars": [100, 200, 300],
      "goals": [{"type": "score", "amount": 100000}],
      "board": [". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."]})");
    Game game(level, 9);
    EXPECT_EQ(game.limit_left(), 30);
    game.tick(29.5f);
    EXPECT_EQ(game.limit_left(), 1);
    EXPECT_EQ(game.status(), GameStatus::playing);
    game.tick(1.0f);
    EXPECT_EQ(game.time_left(), 0.0f);
    EXPECT_EQ(game.status(), GameStatus::out_of_limit);
    game.set_limit(15);
    EXPECT_EQ(game.limit_left(), 15);
    EXPECT_EQ(game.status(), GameStatus::playing);
}

}  // namespace
}  // namespace match3
