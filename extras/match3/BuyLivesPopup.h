#pragma once
// BuyLivesPopup: the lives: how many there are, when the next comes back, and a refill to the
// maximum for diamonds; with too few diamonds it opens the coin store instead.

#include "engine/scene/ref.h"
#include "extras/match3/Popup.h"

namespace engine {
class UILabel;
}
class SparkBurst;

class BuyLivesPopup : public Popup {
  public:
    static constexpr const char* component_type_name = "BuyLivesPopup";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UILabel> livesText, timerText, costText;
    engine::Ref<engine::SceneObject> refillButton;
    engine::Ref<SparkBurst> coinParticles;

    void OnRefillButtonPressed();

    void update() override;

  protected:
    void on_open() override;

  private:
    void show();
};
