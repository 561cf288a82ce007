#pragma once
// The mini-game's tests' fixture: the scene "match3" (the panel over a stand-in room page, the
// manager, the ad stand-in) loaded and running in simplified Chinese, with helpers to press buttons,
// play moves through the board and reach the popups a player reaches.

#include <string>

#include <gtest/gtest.h>

#include "core/core_components.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/audio/audio_system.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_test_fixture.h"
#include "extras/extras_components.h"
#include "extras/match3/BoardView.h"
#include "extras/match3/GameScene.h"
#include "extras/match3/GemlaneRoot.h"
#include "extras/match3/LevelScene.h"
#include "extras/match3/PuzzleMatchManager.h"
#include "extras/match3/SoundManager.h"
#include "extras/match3/StartGamePopup.h"
#include "extras/match3/kit_resources.h"

namespace match3::testing {

class Match3SceneTest : public engine::testing::UITest {
  protected:
    void SetUp() override {
        engine::register_scene_components();
        engine::register_ui_components();
        engine::register_tween_components();
        engine::register_audio_components();
        engine::register_render_components();
        register_core_components();
        register_extras_components();
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
        (void)game_player::_instance();  // the player's record is there before the room, as in the game
        before_scene();
        ASSERT_TRUE(engine::load_scene("match3"));
        frames(3);
        ASSERT_NE(manager(), nullptr);
        ASSERT_NE(root(), nullptr);
    }
    // What a case sets up before the scene starts (preferences, tables).
    virtual void before_scene() {}

    void frames(int n) { step(n, 1.0f / 30.0f); }
    void seconds(double s) { advance_seconds(s, 1.0f / 30.0f); }

    static PuzzleMatchManager* manager() { return PuzzleMatchManager::_instance.get(); }
    static GemlaneRoot* root() { return GemlaneRoot::_instance.get(); }
    static LevelScene* level_scene() { return root() ? root()->levelScene.get() : nullptr; }
    static GameScene* game_scene() { return GameScene::find(); }
    static game_player& player() { return game_player::_instance(); }
    static std::string text(const std::string& key) { return language_text(key); }

    // The newest open popup of a kind in either kit scene.
    template <class T>
    static T* popup() {
        if (auto* g = game_scene()) {
            if (T* p = g->current_popup<T>()) return p;
        }
        return level_scene() ? level_scene()->current_popup<T>() : nullptr;
    }
    // Presses a button under a popup's (or any object's) tree, by its path there, and lets it play out.
    void press(engine::Component& owner, std::string_view path) {
        engine::SceneObject* o = path.empty() ? &owner.object() : owner.object().find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* button = o->get_component<engine::UIButton>();
        ASSERT_NE(button, nullptr) << path;
        button->click();
        frames(12);
    }
    [[nodiscard]] static std::string label(engine::Component& owner, std::string_view path) {
        engine::SceneObject* o = path.empty() ? &owner.object() : owner.object().find(path);
        auto* l = o ? o->get_component<engine::UILabel>() : nullptr;
        return l ? l->text() : "<no label at " + std::string(path) + ">";
    }

    // From the start popup into the level, with the board settled and the goals popup gone.
    void play_level(std::int64_t seed = 7) {
        auto* start = popup<StartGamePopup>();
        ASSERT_NE(start, nullptr);
        game_scene()->m_seed = seed;
        press(*start, "panel/play");
        seconds(3.5);
        ASSERT_NE(game_scene()->game(), nullptr);
        ASSERT_FALSE(game_scene()->has_popup());
    }
    // The board's best move, as a drag plays it, run until the board is still again.
    bool move() {
        GameScene* scene = game_scene();
        const auto m = scene->game()->hint();
        if (!m || !scene->board->try_swap(m->a, m->b)) return false;
        for (int i = 0; i < 600 && !scene->board->idle(); ++i) frames(1);
        frames(2);
        return true;
    }
    // Leaves the level one move from its end and plays that move: the continue offer opens (the
    // seed is one whose first move does not win).
    void run_out_of_moves() {
        GameScene* scene = game_scene();
        scene->game()->set_limit(1);
        ASSERT_TRUE(move());
        frames(12);
    }
};

}  // namespace match3::testing
