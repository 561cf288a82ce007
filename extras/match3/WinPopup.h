#pragma once
// WinPopup: a won level: its stars and score, and the rewards it pays when it shows the score (the
// score reward and the level reward, in diamonds and affection). Before the tenth level it offers the
// next one, after it a new run; closing leaves the mini-game.

#include <array>

#include "engine/scene/ref.h"
#include "extras/match3/Popup.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class WinPopup : public Popup {
  public:
    static constexpr const char* component_type_name = "WinPopup";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UILabel> rewardCoins;  // the kit's coin reward: not paid, so left empty
    engine::Ref<engine::UISprite> star1, star2, star3;
    std::vector<engine::Ref<engine::SceneObject>> starParticles;  // two effects per star, in star order
    std::string disabledStarSprite = "star_off";
    engine::Ref<engine::SceneObject> RepeatButton;
    engine::Ref<engine::SceneObject> NextButton;
    engine::Ref<engine::UILabel> LevelRewardFeel, LevelRewardDia;
    engine::Ref<engine::UILabel> PointRewardFeel, PointRewardDia;
    engine::Ref<engine::UILabel> levelText, scoreText;

    void SetLevel(int level);
    void ShowButton(int level);
    void SetStars(int stars);
    void SetCoins(int /*num*/) {}
    // Shows the score and pays both rewards.
    void SetScore(int score);
};
