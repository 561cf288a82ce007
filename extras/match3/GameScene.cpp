/*
 * Runs one level from loading to its win or lose popup. The public starters go through
 * load_and_reset, which reads the manager's selected level and map, and ResetLevel, which builds
 * the game and hands it to the board and the bar. From then on the board drives play: its move
 * callback refreshes the bar and asks CheckEndGame, while update does the same for a time level's
 * clock. gameFinished, m_offer_open and m_end_sequence decide which entry points still act, so a
 * change to one flag has to be checked against each of them.
 */
#include "extras/match3/GameScene.h"

#include <utility>

#include "core/timer.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "extras/match3/BoardView.h"
#include "extras/match3/BoosterButton.h"
#include "extras/match3/BuyBoostersPopup.h"
#include "extras/match3/GameUi.h"
#include "extras/match3/GemlaneRoot.h"
#include "extras/match3/LevelGoalsPopup.h"
#include "extras/match3/LivesSystem.h"
#include "extras/match3/LosePopup.h"
#include "extras/match3/NoMovesOrTimePopup.h"
#include "extras/match3/PuzzleMatchManager.h"
#include "extras/match3/SoundManager.h"
#include "extras/match3/WinPopup.h"
#include "extras/match3/kit_resources.h"

namespace {
// Seconds between the moment no specials are left to set off and the win popup.
constexpr float kWinPopupDelay = 0.6f;
}  // namespace

void GameScene::describe(engine::Fields& f) {
    BaseScene::describe(f);
    f.add("board", &GameScene::board);
    f.add("gameUi", &GameScene::gameUi);
    f.add("m_seed", &GameScene::m_seed);
}

void GameScene::describe_methods(engine::Methods& m) {
    m.add("StartPlayerGame", &GameScene::StartPlayerGame);
    m.add("RepeatGame", &GameScene::RepeatGame);
    m.add("RestartGame", &GameScene::RestartGame);
    m.add("OpenLosePopup", &GameScene::OpenLosePopup);
    m.add("OpenWinPopup", &GameScene::OpenWinPopup);
    m.add("OnExitButtonPressed", &GameScene::OnExitButtonPressed);
}

// Looks inside the panel first, so an object of the same name elsewhere is taken only when the
// panel has none.
GameScene* GameScene::find() {
    engine::SceneObject* o = nullptr;
    if (GemlaneRoot::_instance && GemlaneRoot::_instance->gemlane) {
        o = GemlaneRoot::_instance->gemlane->find_descendant("GameScene");
    }
    if (!o) o = engine::find_object("GameScene");
    return o ? o->get_component<GameScene>() : nullptr;
}

void GameScene::awake() {
    BaseScene::awake();
    if (board) {
        board->on_move_done = [this] { on_move_done(); };
        board->on_booster_used = [this](match3::Booster) {
            // The booster is paid for when the board reports it used, not when its button arms it,
            // so cancelling costs nothing. The count goes down before disarm, which clears
            // m_armed.
            if (m_armed) m_armed->add(-1);
            disarm();
        };
    }
}

// Reads the configuration again before loading. RepeatGame and RestartGame keep the one read here,
// so it has to come first.
void GameScene::StartPlayerGame() {
    gameConfig = match3::load_game_configuration();
    load_and_reset();
}

void GameScene::RepeatGame() {
    load_and_reset();
}

void GameScene::RestartGame() {
    if (PuzzleMatchManager::_instance) PuzzleMatchManager::_instance->UpdateBlock();
    RepeatGame();
}

void GameScene::load_and_reset() {
    const PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (!manager) {
        engine::log_error("GameScene: no PuzzleMatchManager; no level to load");
        return;
    }
    level = match3::load_level(manager->lastSelectedLevel, manager->lastSelectedMap);
    if (!level) {
        engine::log_errorf("GameScene: level {} map {} cannot be played", manager->lastSelectedLevel,
                           manager->lastSelectedMap);
        OpenAlert("This level does not exist.");
        if (auto* alert = current_popup<Popup>()) alert->ClosePenal();
        return;
    }
    ResetLevel();
}

void GameScene::ResetLevel() {
    // A set seed serves one level: with m_seed at 7 this game gets 7 and the field drops to 0, so
    // the next reset takes the clock.
    const std::uint64_t seed = m_seed != 0 ? std::uint64_t(std::exchange(m_seed, 0)) : timer::now();
    m_game = std::make_unique<match3::Game>(*level, seed, gameConfig.scoring);
    if (!m_game->ready()) engine::log_errorf("GameScene: level {} leaves no room for a move", level->id);
    // All three flags belong to the previous game. A leftover gameFinished or m_offer_open would
    // stop the clock and the end check, and a leftover m_end_sequence would send the first move
    // into the finale.
    gameFinished = false;
    m_end_sequence = false;
    m_offer_open = false;
    disarm();
    if (board) {
        board->show(*m_game);
        board->set_input_enabled(true);
    }
    const int shown_level =
        PuzzleMatchManager::_instance ? PuzzleMatchManager::_instance->lastSelectedLevel : level->id;
    if (gameUi) gameUi->start_level(*m_game, shown_level);
    OpenPopup<LevelGoalsPopup>("Popups/LevelGoalsPopup", [&](LevelGoalsPopup& p) { p.SetLevel(*level); });
}

void GameScene::update() {
    if (!m_game || gameFinished || m_offer_open || has_popup()) return;
    if (level->limitType != match3::LimitType::time) return;
    const int before = m_game->limit_left();
    m_game->tick(engine::time().delta());
    // The clock ticks every frame, but the labels are rewritten only when the whole number they
    // show has changed.
    if (m_game->limit_left() != before) refresh_bar();
    // The clock ran out: the end is checked once the board is still.
    if (m_game->time_left() <= 0 && board && board->idle()) CheckEndGame();
}

void GameScene::refresh_bar() {
    if (!m_game || !gameUi) return;
    gameUi->show(*m_game);
    if (PuzzleMatchManager::_instance) {
        const auto reward = PuzzleMatchManager::_instance->GetNowPointReward(m_game->score());
        gameUi->show_reward(reward[0], reward[1]);
    }
}

void GameScene::on_move_done() {
    refresh_bar();
    // While set_off_specials returns true another round is under way and this callback is expected
    // again; false ends the chain and starts the delay.
    if (m_end_sequence) {
        // Specials the finale made go off too; then the win popup.
        if (!board || !board->set_off_specials()) invoke("OpenWinPopup", kWinPopupDelay);
        return;
    }
    CheckEndGame();
}

// Handles each outcome once: a win sets gameFinished and a used-up limit sets m_offer_open, and
// either one stops the next call at the first test.
void GameScene::CheckEndGame() {
    if (!m_game || gameFinished || m_offer_open) return;
    switch (m_game->status()) {
        case match3::GameStatus::playing:
            return;
        case match3::GameStatus::won:
            gameFinished = true;
            // Set before the specials go off, because their on_move_done must take the finale
            // branch.
            m_end_sequence = true;
            disarm();
            if (board) board->set_input_enabled(false);
            if (!board || !board->set_off_specials()) invoke("OpenWinPopup", kWinPopupDelay);
            // The manager hears of the win at once, without waiting for the popup.
            if (PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get()) {
                manager->unlockedNextLevel = true;
                manager->GameGoalsComplete();
            }
            return;
        case match3::GameStatus::out_of_limit:
            m_offer_open = true;
            disarm();
            SoundManager::play("OutOfMoves");
            OpenPopup<NoMovesOrTimePopup>("Popups/NoMovesOrTimePopup",
                                          [&](NoMovesOrTimePopup& p) { p.SetGameScene(*this); });
            return;
    }
}

void GameScene::Continue() {
    if (!m_game) return;
    gameFinished = false;
    m_offer_open = false;
    m_game->set_limit(level->limitType == match3::LimitType::moves ? gameConfig.numExtraMoves
                                                                   : gameConfig.numExtraTime);
    if (board) board->set_input_enabled(true);
    // No move has been made to trigger a refresh, so the new limit is put on the bar here.
    refresh_bar();
}

// With a lives system present, each call takes a life, so the caller must know that the level is
// still running. OnExitButtonPressed tests gameFinished for this, which is set here.
void GameScene::OpenLosePopup() {
    gameFinished = true;
    m_offer_open = false;
    if (board) board->set_input_enabled(false);
    if (PuzzleMatchManager::_instance && PuzzleMatchManager::_instance->livesSystem) {
        PuzzleMatchManager::_instance->livesSystem->RemoveLife();
    }
    SoundManager::play("Lose");
    OpenPopup<LosePopup>("Popups/LosePopup", [&](LosePopup& p) {
        p.SetLevel(PuzzleMatchManager::_instance ? PuzzleMatchManager::_instance->lastSelectedLevel
                                                 : level->id);
        p.SetScore(score());
    });
}

void GameScene::OpenWinPopup() {
    if (!m_game) return;
    const int stars = m_game->stars();
    // The kit keeps each level's best stars and score.
    const std::string key = std::to_string(level->id);
    engine::PrefStore& prefs = engine::prefs();
    // A missing entry counts as 0 and only an improvement is written: with 3 stars stored, a win
    // with 2 leaves 3. LevelScene reads the same "level_stars_" prefix for its track.
    if (stars > prefs.get_int("level_stars_" + key, 0)) prefs.set_int("level_stars_" + key, stars);
    if (score() > prefs.get_int("level_score_" + key, 0)) prefs.set_int("level_score_" + key, score());
    SoundManager::play("Win");
    const auto* manager = PuzzleMatchManager::_instance.get();
    // lastSelectedLevel can already name the next level here (2 after winning level 1), so the
    // number comes from the manager's block.
    const int won_level = manager && manager->block ? manager->block->m_level : level->id;
    OpenPopup<WinPopup>("Popups/WinPopup", [&](WinPopup& p) {
        p.SetLevel(won_level);
        p.SetStars(stars);
        p.SetScore(score());
        p.ShowButton(won_level);
    });
}

// Leaving a running level counts as losing it. The press is ignored while tiles still move or a
// popup is up.
void GameScene::OnExitButtonPressed() {
    if (!m_game || gameFinished || has_popup() || (board && !board->idle())) return;
    OpenLosePopup();
}

void GameScene::OnBoosterButtonPressed(BoosterButton& button) {
    if (!m_game || gameFinished || m_offer_open || has_popup() || !board || !board->idle()) return;
    SoundManager::play("Button");
    if (m_armed.get() == &button) {
        disarm();
        return;
    }
    if (button.count() <= 0) {
        OpenPopup<BuyBoostersPopup>("Popups/BuyBoostersPopup",
                                    [&](BuyBoostersPopup& p) { p.SetBooster(button); });
        return;
    }
    // Drops a booster armed through another button, so one button at most is lit. m_armed is then
    // the one on_booster_used charges.
    disarm();
    m_armed = engine::Ref<BoosterButton>(&button);
    button.show_armed(true);
    board->arm_booster(button.booster());
}

// Also works with nothing armed, so resets and endings call it without a test. The button is unlit
// before its reference is dropped.
void GameScene::disarm() {
    if (m_armed) m_armed->show_armed(false);
    m_armed.reset();
    if (board) board->arm_booster(std::nullopt);
}
