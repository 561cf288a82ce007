// The panel over the room: it opens on the start popup of the stored level, plays it, and closes back
// to the page that opened it; a level whose file is missing shows the kit's alert.

#include "extras/match3/match3_scene_test.h"

#include "extras/match3/AlertPopup.h"
#include "extras/match3/LevelGoalsPopup.h"
#include "extras/match3/WinPopup.h"

namespace match3::testing {
namespace {

using GemlaneRootTest = Match3SceneTest;

TEST_F(GemlaneRootTest, OpensOnTheStartPopupAndClosesBackToTheRoom) {
    // The scene opens the panel at once; the room's page is hidden meanwhile.
    StartGamePopup* start = popup<StartGamePopup>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->numLevel, 1);
    EXPECT_EQ(label(*start, "panel/level"), "Level 1");
    EXPECT_EQ(label(*start, "panel/dia"), "10");
    EXPECT_EQ(label(*start, "panel/feel"), "50");
    EXPECT_EQ(label(*start, "panel/double"), " x1");
    EXPECT_EQ(label(*start, "panel/goals/goal_0/count"), "800");
    EXPECT_EQ(label(*start, "panel/play/Label"), text("match3_play"));

    press(*start, "panel/close");
    EXPECT_FALSE(root()->is_open());
    engine::SceneObject* puzzle = find("ui_root/room/puzzle");
    ASSERT_NE(puzzle, nullptr);

    // The room's button opens it again and hides itself.
    puzzle->get_component<engine::UIButton>()->click();
    frames(12);
    EXPECT_TRUE(root()->is_open());
    EXPECT_FALSE(puzzle->active_self());
    ASSERT_NE(popup<StartGamePopup>(), nullptr);
    press(*popup<StartGamePopup>(), "panel/close");
    EXPECT_TRUE(puzzle->active_self());
}

TEST_F(GemlaneRootTest, PlayingShowsTheBoardTheBarAndTheGoalsThenTheNextLevel) {
    auto* start = popup<StartGamePopup>();
    ASSERT_NE(start, nullptr);
    game_scene()->m_seed = 7;
    press(*start, "panel/play");
    auto* goals = popup<LevelGoalsPopup>();
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(label(*goals, "panel/limit"), format_text(text("match3_limit_moves"), "20"));
    seconds(3.5);
    EXPECT_EQ(popup<LevelGoalsPopup>(), nullptr);  // it goes by itself
    GameScene* scene = game_scene();
    ASSERT_NE(scene->game(), nullptr);
    EXPECT_TRUE(scene->game()->ready());
    EXPECT_EQ(label(*scene, "ui/left/level"), "Level 1");
    EXPECT_EQ(label(*scene, "ui/left/limit"), "20");
    EXPECT_EQ(label(*scene, "ui/left/reward_dia"), "0");
    // Every open cell has its tile on the board view.
    const auto& board = scene->game()->board();
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            if (board.movable({x, y})) {
                EXPECT_NE(scene->board->tile_object(board.tile({x, y}).id), nullptr);
            }
        }
    }
    // Moves until the win popup; the bar shows the score reward as it grows.
    while (!popup<WinPopup>() && scene->game()->status() == GameStatus::playing) ASSERT_TRUE(move());
    seconds(2);
    ASSERT_NE(popup<WinPopup>(), nullptr);
    EXPECT_EQ(scene->game()->status(), GameStatus::won);
    const auto reward = manager()->GetNowPointReward(scene->score());
    EXPECT_EQ(label(*scene, "ui/left/reward_dia"), format_n0(reward[0]));
    EXPECT_EQ(manager()->lastSelectedLevel, 2);
    press(*popup<WinPopup>(), "panel/next");
    EXPECT_EQ(label(*scene, "ui/left/level"), "Level 2");
    EXPECT_EQ(manager()->block->m_level, 2);
    EXPECT_NE(popup<LevelGoalsPopup>(), nullptr);
}

class MissingLevelTest : public Match3SceneTest {
    void before_scene() override {
        engine::prefs().set_int("lastSelectedLevel", 3);
        engine::prefs().set_int("lastSelectedMap", 9);  // level 3 has no ninth map
    }
};

TEST_F(MissingLevelTest, ALevelWithoutItsFileShowsTheAlertInstead) {
    EXPECT_EQ(popup<StartGamePopup>(), nullptr);
    auto* alert = popup<AlertPopup>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(label(*alert, "panel/text"), "This level does not exist.");
    press(*alert, "panel/ok");
    EXPECT_TRUE(root()->is_open());  // the panel stays on the level scene
}

}  // namespace
}  // namespace match3::testing
