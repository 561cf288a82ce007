#pragma once
// StartGamePopup: the level about to be played: its number, goals and rewards (diamonds, affection
// and the score multiplier), the diamonds and lives with their shops. Play starts it (with a life
// left; else the lives shop opens), close leaves the mini-game.

#include "engine/scene/ref.h"
#include "extras/match3/Popup.h"
#include "extras/match3/board/level.h"

namespace engine {
class UILabel;
}
class GoalList;

class StartGamePopup : public Popup {
  public:
    static constexpr const char* component_type_name = "StartGamePopup";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UILabel> feelRewardText;
    engine::Ref<engine::UILabel> diaRewardText;
    engine::Ref<engine::UILabel> rewardDouble;
    engine::Ref<engine::UILabel> levelText;
    engine::Ref<engine::UILabel> livesText;
    engine::Ref<engine::UILabel> coinsText;
    engine::Ref<GoalList> goals;
    int numLevel = 0;
    int numMap = 0;

    void SetLevel(int level, int map, const match3::Level& file);
    void OnPlayButtonPressed();
    void OnCloseButtonPressed();
    void OnCoinsButtonPressed();
    void OnLivesButtonPressed();

    void update() override;

  protected:
    void on_open() override;
};
