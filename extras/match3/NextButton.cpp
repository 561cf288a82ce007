/*
 * Forwards button presses, bound by registered name, to the manager or the game scene and keeps no
 * state; without a manager, or without a game scene for the win handler, a press does nothing.
 */
#include "extras/match3/NextButton.h"

#include "extras/match3/GameScene.h"
#include "extras/match3/PuzzleMatchManager.h"

void NextButton::describe_methods(engine::Methods& m) {
    m.add("WinNextGame", &NextButton::WinNextGame);
    m.add("LoseRepeatGame", &NextButton::LoseRepeatGame);
    m.add("UpdateBlock", &NextButton::UpdateBlock);
    m.add("BackGame", &NextButton::BackGame);
}

void NextButton::WinNextGame() {
    if (!PuzzleMatchManager::_instance) return;
    if (auto* scene = GameScene::find()) scene->RepeatGame();
}

void NextButton::LoseRepeatGame() {
    if (PuzzleMatchManager::_instance) PuzzleMatchManager::_instance->GameFinishedEnd();
}

void NextButton::UpdateBlock() {
    if (PuzzleMatchManager::_instance) PuzzleMatchManager::_instance->UpdateBlock();
}
