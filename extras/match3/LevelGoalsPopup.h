#pragma once
// LevelGoalsPopup: shown as a level begins: its goals and rewards, for a moment (or until tapped).

#include "engine/scene/ref.h"
#include "extras/match3/Popup.h"
#include "extras/match3/board/level.h"

namespace engine {
class UILabel;
}
class GoalList;

class LevelGoalsPopup : public Popup {
  public:
    static constexpr const char* component_type_name = "LevelGoalsPopup";
    static void describe(engine::Fields& f);

    engine::Ref<engine::UILabel> feelRewardText;
    engine::Ref<engine::UILabel> diaRewardText;
    engine::Ref<engine::UILabel> rewardDouble;
    engine::Ref<engine::UILabel> limitText;
    engine::Ref<GoalList> goals;
    float m_show_seconds = 2.5f;

    void SetLevel(const match3::Level& level);

  protected:
    void on_open() override;
};
