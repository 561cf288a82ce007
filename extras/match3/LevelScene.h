#pragma once
// LevelScene: the mini-game's first screen, behind the start popup: the track of the run's ten levels
// (done, current, still to come, with the stars of those done), the diamond balance, the lives and
// when the next comes back, and a close button.

#include "engine/scene/ref.h"
#include "extras/match3/BaseScene.h"

namespace engine {
class UILabel;
}

class LevelScene : public BaseScene {
  public:
    static constexpr const char* component_type_name = "LevelScene";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UILabel> coinsText, livesText, livesTimer;
    engine::Ref<engine::SceneObject> track;  // children "node_1" .. "node_10"

    // Opens the start popup of that level and map, or the alert when its file does not exist.
    void OnButtonPressed(int level, int map);
    void OnCloseButtonPressed();

    void on_enable() override;
    void start() override;
    void update() override;

  private:
    void show_track(int current);
    void show_coins(int diamonds);

    int m_shown_lives = -1;
    int m_shown_seconds = -1;
};
