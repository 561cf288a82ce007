/*
 * Shows the player's diamonds, lives and progress along the level track, and opens the start popup
 * for a chosen level. Diamonds arrive through a callback, lives are polled in update, and the
 * track is redrawn on enabling and on each level choice. GemlaneRoot activates this scene before
 * it calls OnButtonPressed.
 */
#include "extras/match3/LevelScene.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "extras/match3/CoinsSystem.h"
#include "extras/match3/GemlaneRoot.h"
#include "extras/match3/LivesSystem.h"
#include "extras/match3/PuzzleMatchManager.h"
#include "extras/match3/SoundManager.h"
#include "extras/match3/StartGamePopup.h"
#include "extras/match3/kit_resources.h"

void LevelScene::describe(engine::Fields& f) {
    BaseScene::describe(f);
    f.add("coinsText", &LevelScene::coinsText);
    f.add("livesText", &LevelScene::livesText);
    f.add("livesTimer", &LevelScene::livesTimer);
    f.add("track", &LevelScene::track);
}

void LevelScene::describe_methods(engine::Methods& m) {
    m.add("OnCloseButtonPressed", &LevelScene::OnCloseButtonPressed);
}

void LevelScene::start() {
    if (PuzzleMatchManager::_instance && PuzzleMatchManager::_instance->coinsSystem) {
        // The callback stays with the coins system, so it holds a Ref and tests it on each call
        // instead of relying on this scene still being there.
        const engine::Ref<LevelScene> self(this);
        PuzzleMatchManager::_instance->coinsSystem->onCoinsUpdated.add([self](int diamonds) {
            if (self) self->show_coins(diamonds);
        });
    }
}

void LevelScene::on_enable() {
    // The callback reports changes only, so the present amount is read whenever the scene is
    // shown.
    show_coins(game_player::_instance().get_dia());
    if (PuzzleMatchManager::_instance) show_track(PuzzleMatchManager::_instance->lastSelectedLevel);
    // A count of -1 matches no real number of lives, which makes the next update write both
    // labels.
    m_shown_lives = m_shown_seconds = -1;
}

void LevelScene::update() {
    const auto* manager = PuzzleMatchManager::_instance.get();
    if (!manager || !manager->livesSystem) return;
    const int lives = manager->livesSystem->lives(), seconds = manager->livesSystem->seconds_to_next_life();
    // Labels are rewritten only when a shown value changes, not on every frame.
    if (lives == m_shown_lives && seconds == m_shown_seconds) return;
    m_shown_lives = lives;
    m_shown_seconds = seconds;
    match3::set_label(livesText, std::to_string(lives));
    // 125 seconds read "02:05"; at 0 there is no life to wait for and the text for full lives
    // appears.
    match3::set_label(livesTimer, seconds > 0 ? fmt::format("{:02}:{:02}", seconds / 60, seconds % 60)
                                              : language_text("match3_lives_full"));
}

void LevelScene::show_coins(int diamonds) {
    match3::set_label(coinsText, match3::format_n0(diamonds));
}

// With current at 3, nodes 1 and 2 are done, 3 is current and the rest are locked. Nodes the track
// lacks are skipped.
void LevelScene::show_track(int current) {
    if (!track) return;
    for (int level = 1; level <= PuzzleMatchManager::kLevelCount; ++level) {
        engine::SceneObject* node = track->find_child("node_" + std::to_string(level));
        if (!node) continue;
        const char* picture = level < current    ? "node_done"
                              : level == current ? "node_current"
                                                 : "node_locked";
        if (auto* s = node->get_component<engine::UISprite>()) s->set_sprite_name(picture);
        // The best stars of a level done in this run.
        if (auto* stars = node->find_child("stars")) {
            // The clamp keeps the picture name between "stars_0" and "stars_3" whatever number is
            // stored.
            const int n =
                std::clamp(engine::prefs().get_int("level_stars_" + std::to_string(level), 0), 0, 3);
            // Stars stored for the current or a later level stay hidden, as do those of a level
            // with none.
            stars->set_active(level < current && n > 0);
            if (auto* s = stars->get_component<engine::UISprite>())
                s->set_sprite_name("stars_" + std::to_string(n));
        }
    }
}

void LevelScene::OnButtonPressed(int level, int map) {
    show_track(level);
    // Loading here proves that the level exists before the popup offers it. GameScene loads it
    // again by the manager's selection when play starts.
    auto file = match3::load_level(level, map);
    if (!file) {
        OpenAlert("This level does not exist.");
        return;
    }
    // The lambda refers to this method's locals, so OpenPopup has to run it before returning.
    OpenPopup<StartGamePopup>("Popups/StartGamePopup",
                              [&](StartGamePopup& p) { p.SetLevel(level, map, *file); });
}

void LevelScene::OnCloseButtonPressed() {
    SoundManager::play("Button");
    // Closing goes through the panel's root, which hides this scene and brings back the calling
    // page.
    if (GemlaneRoot::_instance) GemlaneRoot::_instance->ClosePlayPanel();
}
