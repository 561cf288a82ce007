#pragma once
// NoMovesOrTimePopup: the continue offer when a level's moves or time run out without its goals:
// more moves or seconds for diamonds, or for one rewarded ad per run of ten levels; giving up opens
// the lose popup. Its coins button opens the coin store and comes back when that closes.

#include "engine/scene/ref.h"
#include "extras/match3/Popup.h"

namespace engine {
class UILabel;
}
class GameScene;
class SparkBurst;

class NoMovesOrTimePopup : public Popup {
  public:
    static constexpr const char* component_type_name = "NoMovesOrTimePopup";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UILabel> numCoinsText;
    engine::Ref<engine::SceneObject> movesGroup, timeGroup;
    engine::Ref<engine::UILabel> title1Text, title2Text;
    engine::Ref<engine::UILabel> numExtraMovesText;
    engine::Ref<engine::UILabel> costText;
    engine::Ref<SparkBurst> coinParticles;
    engine::Ref<engine::SceneObject> adsButton, adsButtonClose;
    engine::Ref<GameScene> gameScene;

    void SetGameScene(GameScene& scene);
    void OnPlayButtonPressed();
    void OnPlayAdsButtonPressed();
    void OnExitButtonPressed();
    void OpenCoinsPopup();

  protected:
    void on_open() override;

  private:
    void continue_game();
    void alert(const char* key);
};
