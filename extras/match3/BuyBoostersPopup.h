#pragma once
// BuyBoostersPopup: the booster shop for one booster: its picture, name and description, how many a
// purchase gives and its price in diamonds. Buying closes the shop; with enough diamonds the boosters
// are added to the button's count, else the shortage is said.

#include "engine/scene/ref.h"
#include "extras/match3/Popup.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class BoosterButton;
class SparkBurst;

class BuyBoostersPopup : public Popup {
  public:
    static constexpr const char* component_type_name = "BuyBoostersPopup";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UISprite> boosterIcon;
    engine::Ref<engine::UILabel> boosterName, boosterDescription, amountText, costText;
    engine::Ref<SparkBurst> coinParticles;

    void SetBooster(BoosterButton& button);
    void OnBuyButtonPressed();

  private:
    engine::Ref<BoosterButton> m_button;
};
