// The end-of-level popups: a win pays the score and level rewards once and offers the next level
// (after the tenth, a new run); a loss pays the reduced reward, also when the player then repeats,
// and repeating starts the run again at level 1.

#include "extras/match3/match3_scene_test.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"
#include "extras/match3/LevelGoalsPopup.h"
#include "extras/match3/LosePopup.h"
#include "extras/match3/WinPopup.h"

namespace match3::testing {
namespace {

class EndPopupsTest : public Match3SceneTest {
  protected:
    // Plays the hint with moves to spare, so the level is won whatever its goals.
    void win_level() {
        play_level();
        GameScene* scene = game_scene();
        scene->game()->set_limit(200);
        while (scene->game()->status() == GameStatus::playing) ASSERT_TRUE(move());
        seconds(2);
        ASSERT_NE(popup<WinPopup>(), nullptr);
    }
};

class LastLevelTest : public EndPopupsTest {
    void before_scene() override {
        engine::prefs().set_int("lastSelectedLevel", 9);
        engine::prefs().set_int("lastSelectedMap", 1);
    }
};

TEST_F(EndPopupsTest, AWinPaysBothRewardsOnceAndShowsThem) {
    const int dia = player().get_dia(), feel = player().GetGoodFeelingValue();
    win_level();
    WinPopup* win = popup<WinPopup>();
    const int score = game_scene()->score();
    const auto points = PuzzleMatchManager::point_reward(score, 1.0f);
    EXPECT_EQ(label(*win, "panel/score"), format_n0(score));
    EXPECT_EQ(label(*win, "panel/point_dia"), format_n0(points[0]));
    EXPECT_EQ(label(*win, "panel/point_feel"), format_n0(points[1]));
    EXPECT_EQ(label(*win, "panel/level_dia"), "10");
    EXPECT_EQ(label(*win, "panel/level_feel"), "50");
    EXPECT_EQ(label(*win, "panel/level"), "Level 1");
    EXPECT_EQ(player().get_dia(), dia + points[0] + 10);
    EXPECT_EQ(player().GetGoodFeelingValue(), feel + points[1] + 50);
    // The stars the score earned stay lit, the rest are grey without their sparkles.
    const int stars = game_scene()->game()->stars();
    const std::array<engine::UISprite*, 3> sprites{win->star1.get(), win->star2.get(), win->star3.get()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sprites[std::size_t(i)]->sprite_name(), i < stars ? "star" : "star_off") << i;
        EXPECT_EQ(win->starParticles[std::size_t(i) * 2]->active_self(), i < stars) << i;
    }
    EXPECT_EQ(engine::prefs().get_int("level_stars_1"), stars);
    EXPECT_TRUE(win->NextButton->active_self());
    EXPECT_FALSE(win->RepeatButton->active_self());
    // Closing leaves the mini-game; nothing more is paid.
    press(*win, "panel/close");
    EXPECT_FALSE(root()->is_open());
    EXPECT_EQ(player().get_dia(), dia + points[0] + 10);
}

TEST_F(LastLevelTest, TheNinthOffersTheNextLevelAndTheTenthANewRun) {
    win_level();
    EXPECT_TRUE(popup<WinPopup>()->NextButton->active_self());
    EXPECT_EQ(manager()->lastSelectedLevel, 10);
    press(*popup<WinPopup>(), "panel/next");
    EXPECT_EQ(manager()->block->m_level, 10);
    seconds(3.5);
    ASSERT_EQ(popup<LevelGoalsPopup>(), nullptr);
    const int dia = player().get_dia();
    GameScene* scene = game_scene();
    scene->game()->set_limit(200);
    while (scene->game()->status() == GameStatus::playing) ASSERT_TRUE(move());
    seconds(2);
    WinPopup* win = popup<WinPopup>();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->NextButton->active_self());
    EXPECT_TRUE(win->RepeatButton->active_self());
    // The tenth pays its own row (50 diamonds, x2) although the run has started again.
    EXPECT_EQ(label(*win, "panel/level"), "Level 10");
    EXPECT_EQ(label(*win, "panel/level_dia"), "50");
    EXPECT_EQ(player().get_dia(), dia + PuzzleMatchManager::point_reward(scene->score(), 2.0f)[0] + 50);
    EXPECT_EQ(manager()->lastSelectedLevel, 1);
    press(*win, "panel/repeat");
    EXPECT_EQ(label(*scene, "ui/left/level"), "Level 1");
}

class ThirdLevelTest : public EndPopupsTest {
    void before_scene() override { engine::prefs().set_int("lastSelectedLevel", 3); }
};

TEST_F(ThirdLevelTest, ALossPaysTheReducedRewardAndRepeatingStartsTheRunAgain) {
    play_level();
    ASSERT_TRUE(move());
    const int dia = player().get_dia(), lives = engine::prefs().get_int("num_lives");
    press(*game_scene(), "ui/exit");  // giving up is a loss
    LosePopup* lose = popup<LosePopup>();
    ASSERT_NE(lose, nullptr);
    const auto reward = PuzzleMatchManager::lose_point_reward(game_scene()->score(), 1.2f);
    EXPECT_EQ(label(*lose, "panel/point_dia"), format_n0(reward[0]));
    EXPECT_EQ(label(*lose, "panel/level"), "Level 3");
    EXPECT_EQ(player().get_dia(), dia + reward[0]);
    EXPECT_EQ(engine::prefs().get_int("num_lives"), lives - 1);
    press(*lose, "panel/retry");
    EXPECT_EQ(player().get_dia(), dia + reward[0]);  // paid, and not taken back
    EXPECT_EQ(manager()->lastSelectedLevel, 1);
    EXPECT_EQ(label(*game_scene(), "ui/left/level"), "Level 1");
    EXPECT_NE(popup<LevelGoalsPopup>(), nullptr);
}

}  // namespace
}  // namespace match3::testing
