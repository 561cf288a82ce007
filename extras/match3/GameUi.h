#pragma once
// GameUi: the in-game bar: "Level {0}", the score with its star bar, the moves or seconds left, the
// goals still to do, the score reward the player would get now, and the booster buttons.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
namespace match3 {
class Game;
}
class GoalList;
class BoosterButton;

class GameUi : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "GameUi";
    static void describe(engine::Fields& f);

    engine::Ref<engine::UILabel> LevelRewardFeel;
    engine::Ref<engine::UILabel> LevelRewardDia;
    engine::Ref<engine::UILabel> NowLevelNum;
    engine::Ref<engine::UILabel> scoreText;
    engine::Ref<engine::UILabel> limitText;
    engine::Ref<engine::UILabel> limitName;
    engine::Ref<engine::UISprite> starBar;  // a filled sprite: the score over the three-star score
    engine::Ref<GoalList> goals;
    std::vector<engine::Ref<BoosterButton>> boosters;

    // The start of a level: rewards "0", "Level {level}", the limit's name.
    void start_level(const match3::Game& game, int level);
    // Score, stars, limit and goals as they stand.
    void show(const match3::Game& game);
    void show_reward(int diamonds, int affection);
    void show_boosters();
};
