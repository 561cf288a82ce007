#pragma once
// GameScene: the kit's scene of one level in play. It loads the level file of the manager's level
// and map, makes the game (board/game.h) with a seed of the device clock (or one set for it), shows
// it on the board view and the bar, opens the goals popup, and after every move checks the end: all
// goals met starts the end sequence (specials left on the board go off) and then the win popup, and
// tells the manager; the limit used up opens the continue offer. A time level's clock runs while no
// popup is open.
//
// A level is loaded only by StartPlayerGame, RepeatGame, RestartGame (and the next button, which
// repeats with the manager's next level); the scene loads nothing by itself.

#include <cstdint>
#include <memory>
#include <optional>

#include "extras/match3/BaseScene.h"
#include "extras/match3/board/game.h"
#include "extras/match3/board/game_configuration.h"

class BoardView;
class BoosterButton;
class GameUi;

class GameScene : public BaseScene {
  public:
    static constexpr const char* component_type_name = "GameScene";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // The game scene of the open mini-game (the object named "GameScene"), or null.
    [[nodiscard]] static GameScene* find();

    engine::Ref<BoardView> board;
    engine::Ref<GameUi> gameUi;
    std::optional<match3::Level> level;
    match3::GameConfiguration gameConfig;
    bool gameFinished = false;
    std::int64_t m_seed = 0;  // the next level's seed; 0: from the device clock

    [[nodiscard]] match3::Game* game() const { return m_game.get(); }
    [[nodiscard]] int currentLimit() const { return m_game ? m_game->limit_left() : 0; }
    [[nodiscard]] int score() const { return m_game ? m_game->score() : 0; }

    void StartPlayerGame();
    void RepeatGame();
    void RestartGame();
    // The continue offer was taken: the limit becomes the extra moves or seconds and play goes on.
    void Continue();
    void OpenLosePopup();
    void OpenWinPopup();
    void OnExitButtonPressed();
    void OnBoosterButtonPressed(BoosterButton& button);

    void awake() override;
    void update() override;

  private:
    void load_and_reset();
    void ResetLevel();
    void on_move_done();
    void CheckEndGame();
    void refresh_bar();
    void disarm();

    std::unique_ptr<match3::Game> m_game;
    bool m_end_sequence = false;  // the level is won and its specials are going off
    bool m_offer_open = false;    // the limit ran out and the continue offer is up
    engine::Ref<BoosterButton> m_armed;
};
