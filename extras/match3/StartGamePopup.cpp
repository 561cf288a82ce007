/*
 * Shows a level before it is played and passes the choice on. SetLevel() holds the level and map
 * in the popup, and on_open() reads the rewards from the PuzzleMatchManager. Only a Play press
 * that passes the lives check copies the pair to the manager and starts the game through
 * GemlaneRoot. The shops open over the same parent scene, and update() keeps the balances current.
 */
#include "extras/match3/StartGamePopup.h"

#include <fmt/format.h>

#include "core/game_player.h"
#include "engine/ui/label.h"
#include "extras/match3/BaseScene.h"
#include "extras/match3/BuyCoinsPopup.h"
#include "extras/match3/BuyLivesPopup.h"
#include "extras/match3/GemlaneRoot.h"
#include "extras/match3/GoalList.h"
#include "extras/match3/LivesSystem.h"
#include "extras/match3/PuzzleMatchManager.h"
#include "extras/match3/SoundManager.h"
#include "extras/match3/kit_resources.h"

void StartGamePopup::describe(engine::Fields& f) {
    Popup::describe(f);
    f.add("feelRewardText", &StartGamePopup::feelRewardText);
    f.add("diaRewardText", &StartGamePopup::diaRewardText);
    f.add("rewardDouble", &StartGamePopup::rewardDouble);
    f.add("levelText", &StartGamePopup::levelText);
    f.add("livesText", &StartGamePopup::livesText);
    f.add("coinsText", &StartGamePopup::coinsText);
    f.add("goals", &StartGamePopup::goals);
}

void StartGamePopup::describe_methods(engine::Methods& m) {
    Popup::describe_methods(m);
    m.add("OnPlayButtonPressed", &StartGamePopup::OnPlayButtonPressed);
    m.add("OnCloseButtonPressed", &StartGamePopup::OnCloseButtonPressed);
    m.add("OnCoinsButtonPressed", &StartGamePopup::OnCoinsButtonPressed);
    m.add("OnLivesButtonPressed", &StartGamePopup::OnLivesButtonPressed);
}

// Changes the popup alone; the manager's level and map stay as they are until Play is pressed.
void StartGamePopup::SetLevel(int level, int map, const match3::Level& file) {
    numLevel = level;
    numMap = map;
    match3::set_label(levelText, fmt::format("Level {0}", level));
    if (goals) goals->show(file.goals);
}

void StartGamePopup::on_open() {
    const PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (!manager) return;
    // The pair is diamonds first, then affection. It comes from the manager, not from the level
    // given to SetLevel().
    const auto reward = manager->GetLevelReward();
    match3::set_label(diaRewardText, match3::format_n0(reward[0]));
    match3::set_label(feelRewardText, match3::format_n0(reward[1]));
    match3::set_label(rewardDouble, fmt::format(" x{}", manager->GetRewardDouble()));
    // Fills the lives and diamonds at once rather than on the next update.
    update();
}

// The balance and the lives change in the shops opened from here.
void StartGamePopup::update() {
    const PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (!manager) return;
    if (manager->livesSystem) match3::set_label(livesText, std::to_string(manager->livesSystem->lives()));
    match3::set_label(coinsText, match3::format_n0(game_player::_instance().get_dia()));
}

void StartGamePopup::OnCoinsButtonPressed() {
    // A popup that is already closing ignores its buttons, so a second press cannot act twice.
    if (closing() || !parentScene) return;
    SoundManager::play("Button");
    parentScene->OpenPopup<BuyCoinsPopup>("Popups/BuyCoinsPopup");
}

void StartGamePopup::OnLivesButtonPressed() {
    if (closing() || !parentScene) return;
    SoundManager::play("Button");
    parentScene->OpenPopup<BuyLivesPopup>("Popups/BuyLivesPopup");
}

void StartGamePopup::OnPlayButtonPressed() {
    PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (closing() || !manager) return;
    SoundManager::play("Button");
    // With no lives left the popup stays open behind the shop, so Play can be pressed again after
    // buying. Without a lives system the check is skipped.
    if (manager->livesSystem && manager->livesSystem->lives() <= 0) {
        if (parentScene) parentScene->OpenPopup<BuyLivesPopup>("Popups/BuyLivesPopup");
        return;
    }
    // Set before StartPlayGame(), so that the manager already holds this level and map when the
    // game starts.
    manager->lastSelectedLevel = numLevel;
    manager->lastSelectedMap = numMap;
    if (GemlaneRoot::_instance) GemlaneRoot::_instance->StartPlayGame();
    Close();
}

void StartGamePopup::OnCloseButtonPressed() {
    if (closing()) return;
    SoundManager::play("Button");
    ClosePenal();
    Close();
}
