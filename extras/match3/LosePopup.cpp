/*
 * Shows a lost level's score and reward and handles the retry. Showing the score also pays the
 * reward through the manager, while a retry first resets the manager's run and then restarts the
 * game scene.
 */
#include "extras/match3/LosePopup.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "extras/match3/BaseScene.h"
#include "extras/match3/BuyLivesPopup.h"
#include "extras/match3/GameScene.h"
#include "extras/match3/LivesSystem.h"
#include "extras/match3/PuzzleMatchManager.h"
#include "extras/match3/SoundManager.h"
#include "extras/match3/kit_resources.h"

void LosePopup::describe(engine::Fields& f) {
    Popup::describe(f);
    f.add("PointRewardFeel", &LosePopup::PointRewardFeel);
    f.add("PointRewardDia", &LosePopup::PointRewardDia);
    f.add("levelText", &LosePopup::levelText);
    f.add("scoreText", &LosePopup::scoreText);
}

void LosePopup::describe_methods(engine::Methods& m) {
    Popup::describe_methods(m);
    m.add("OnRetryButtonPressed", &LosePopup::OnRetryButtonPressed);
}

void LosePopup::SetLevel(int level) {
    match3::set_label(levelText, fmt::format("Level {0}", level));
}

// GetLosePointReward credits the player on each call, so call this once per lost level. Slot 0 is
// the diamonds, slot 1 the good feeling value; without a manager only the score shows.
void LosePopup::SetScore(int score) {
    match3::set_label(scoreText, match3::format_n0(score));
    PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (!manager) return;
    const auto reward = manager->GetLosePointReward(score);
    match3::set_label(PointRewardDia, match3::format_n0(reward[0]));
    match3::set_label(PointRewardFeel, match3::format_n0(reward[1]));
}

void LosePopup::OnRetryButtonPressed() {
    PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (closing() || !manager) return;
    SoundManager::play("Button");
    // With no life left this returns before the run is reset or the popup closed, so the player
    // can buy lives and press retry again.
    if (manager->livesSystem && manager->livesSystem->lives() <= 0) {
        if (parentScene) parentScene->OpenPopup<BuyLivesPopup>("Popups/BuyLivesPopup");
        return;
    }
    // The manager must be back at the first offered level before the scene restarts.
    manager->GameFinishedEnd();
    Close();
    if (auto* scene = GameScene::find()) scene->RestartGame();
}
