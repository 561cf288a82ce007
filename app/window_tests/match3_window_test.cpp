// The mini-game in the window: the board of level 1 on a fixed seed as the player first sees it, a
// swap dragged with the mouse, the clear with its sparks and flashes, and the board after it has
// settled, each compared with the stored picture of it. Runs on a virtual display of its own and
// skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect.h"
#include "extras/match3/BoardView.h"
#include "extras/match3/GameScene.h"

namespace {

using Match3WindowTest = GameWindowTest;

TEST_F(Match3WindowTest, ADraggedSwapClearsItsMatchWithEffectsAndTheBoardSettles) {
    engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    open_scene("match3");
    play(
        "wait 1\nmatch3 seed 7\nclick "
        "\"ui_root/gemlane/LevelScene/Popups/StartGamePopup(Clone)/panel/play\"\n"
        "wait 3.5\n",
        240);
    GameScene* scene = GameScene::find();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->game(), nullptr);
    ASSERT_FALSE(scene->has_popup());
    const std::string before = scene->game()->board().to_text();
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/match3_board_reference.png");

    // The player drags a gem onto its neighbour, over a few frames, as a hand would.
    const auto move = scene->game()->hint();
    ASSERT_TRUE(move);
    auto cell_at = [&](match3::Pos p) {
        engine::SceneObject* cell =
            scene->board->object().find("cells/cell_" + std::to_string(p.x) + "_" + std::to_string(p.y));
        EXPECT_NE(cell, nullptr);
        return engine::UIRoot::ui_to_screen(engine::to_ui_space(*cell, engine::Vec3(0.0f)));
    };
    const engine::Vec2 from = cell_at(move->a), to = cell_at(move->b);
    push_mouse(SDL_MOUSEMOTION, from);
    push_mouse(SDL_MOUSEBUTTONDOWN, from);
    frames(1);
    for (int i = 1; i <= 4; ++i) {
        push_mouse(SDL_MOUSEMOTION, from + (to - from) * (float(i) / 4.0f));
        frames(1);
    }
    push_mouse(SDL_MOUSEBUTTONUP, to);
    frames(1);
    EXPECT_EQ(scene->game()->limit_left(), 19);  // the drag was a move

    // Mid-clear: sparks fly where the gems went.
    frames(12);
    engine::SceneObject* effects = scene->board->object().find("effects");
    ASSERT_NE(effects, nullptr);
    EXPECT_NE(effects->find_child("spark"), nullptr);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/match3_clear_reference.png");

    frames_until([&] { return scene->board->idle(); }, 400);
    frames(5);
    EXPECT_GT(scene->score(), 0);
    EXPECT_NE(scene->game()->board().to_text(), before);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/match3_settled_reference.png");
}

}  // namespace
