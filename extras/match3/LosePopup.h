#pragma once
// LosePopup: a lost level: its score and the reduced score reward, paid when the score shows. Its
// retry button starts the run again at level 1 (with a life left; else the lives shop opens);
// closing leaves the mini-game.

#include "engine/scene/ref.h"
#include "extras/match3/Popup.h"

namespace engine {
class UILabel;
}

class LosePopup : public Popup {
  public:
    static constexpr const char* component_type_name = "LosePopup";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UILabel> PointRewardFeel, PointRewardDia;
    engine::Ref<engine::UILabel> levelText, scoreText;

    void SetLevel(int level);
    // Shows the score and pays the lost level's reward.
    void SetScore(int score);
    void OnRetryButtonPressed();
};
