/*
 * Sells one kind of booster for diamonds. SetBooster() has to be called first: it remembers the
 * button whose type picks the texts, the amount and the price, and without a button a purchase
 * does nothing. Buying closes the popup, then either raises an alert on the parent scene or takes
 * the price and adds the boosters through the button, which stores and shows the new count.
 */
#include "extras/match3/BuyBoostersPopup.h"

#include <array>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "extras/match3/BaseScene.h"
#include "extras/match3/BoosterButton.h"
#include "extras/match3/CoinsSystem.h"
#include "extras/match3/GameScene.h"
#include "extras/match3/PuzzleMatchManager.h"
#include "extras/match3/SoundManager.h"
#include "extras/match3/SparkBurst.h"
#include "extras/match3/kit_resources.h"

namespace {

struct BoosterTexts {
    const char* sprite;
    const char* name;
    const char* description;
};
// Indexed by the booster's number, so the order must follow match3::Booster: type 2 gives the
// dynamite. The name and description are keys for language_text(), not text to show.
constexpr std::array<BoosterTexts, match3::kBoosterCount> kBoosters{{
    {"booster_horizontal", "block_name20", "block_name21"},
    {"booster_vertical", "block_name22", "block_name23"},
    {"booster_dynamite", "block_name24", "block_name25"},
    {"booster_colour", "block_name37", "block_name38"},
}};

}  // namespace

void BuyBoostersPopup::describe(engine::Fields& f) {
    Popup::describe(f);
    f.add("boosterIcon", &BuyBoostersPopup::boosterIcon);
    f.add("boosterName", &BuyBoostersPopup::boosterName);
    f.add("boosterDescription", &BuyBoostersPopup::boosterDescription);
    f.add("amountText", &BuyBoostersPopup::amountText);
    f.add("costText", &BuyBoostersPopup::costText);
    f.add("coinParticles", &BuyBoostersPopup::coinParticles);
}

void BuyBoostersPopup::describe_methods(engine::Methods& m) {
    Popup::describe_methods(m);
    m.add("OnBuyButtonPressed", &BuyBoostersPopup::OnBuyButtonPressed);
}

void BuyBoostersPopup::SetBooster(BoosterButton& button) {
    m_button = engine::Ref<BoosterButton>(&button);
    const std::size_t type = std::size_t(button.booster());
    // The index relies on BoosterButton::awake() having clamped the type.
    const auto& texts = kBoosters[type];
    if (boosterIcon) boosterIcon->set_sprite_name(texts.sprite);
    match3::set_label(boosterName, language_text(texts.name));
    match3::set_label(boosterDescription, language_text(texts.description));
    if (const auto* manager = PuzzleMatchManager::_instance.get()) {
        match3::set_label(amountText, "x" + std::to_string(manager->gameConfig.ingameBoosterAmount[type]));
        match3::set_label(costText, match3::format_n0(manager->gameConfig.ingameBoosterCost[type]));
    }
}

void BuyBoostersPopup::OnBuyButtonPressed() {
    PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (closing() || !manager || !m_button) return;
    Close();
    // Beyond this line the parent is the current game scene or both are null, so parentScene is
    // still tested before the alert.
    if (parentScene.get() != GameScene::find()) return;
    const std::size_t type = std::size_t(m_button->booster());
    const int price = manager->gameConfig.ingameBoosterCost[type];
    // A balance equal to the price is enough. The test has to stand before SpendCoins(), which
    // returns no result to act on.
    if (game_player::_instance().get_dia() < price) {
        SoundManager::play("Button");
        if (parentScene)
            parentScene->OpenAlert(language_text("block_name33"), language_text("button_know04"));
        return;
    }
    if (manager->coinsSystem) manager->coinsSystem->SpendCoins(price);
    if (coinParticles) coinParticles->Play();
    SoundManager::play("CoinsPopButton");
    m_button->add(manager->gameConfig.ingameBoosterAmount[type]);
}
