#pragma once
// BuyCoinsPopup: the coin store. It shows the diamond balance and the configuration's coin packs,
// each a number of gold coins for diamonds; buying one with too few diamonds says so and takes
// nothing. The rows are the children "pack_0", "pack_1", ... of `packs`, each with the labels
// "coins" and "cost" and a button "buy_<n>".

#include "engine/scene/ref.h"
#include "extras/match3/Popup.h"

namespace engine {
class UILabel;
}
class SparkBurst;

class BuyCoinsPopup : public Popup {
  public:
    static constexpr const char* component_type_name = "BuyCoinsPopup";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UILabel> numCoinsText;
    engine::Ref<engine::SceneObject> packs;
    engine::Ref<SparkBurst> coinParticles;
    engine::Ref<engine::UILabel> boughtText;  // "+1,000 coins" for a moment after a purchase

    // The pressed button's name ends in the pack's number.
    void OnBuyButtonPressed(engine::SceneObject* button);

  protected:
    void on_open() override;

  private:
    void show_balance(int diamonds);
};
