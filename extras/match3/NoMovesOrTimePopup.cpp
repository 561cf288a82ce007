/*
 * Offers more moves or time to a level that ran out, and takes the answer. SetGameScene ties the
 * popup to its scene and fills in the texts and price for the level's limit type. Paying and
 * watching an ad both end in continue_game, which closes the popup and lets the scene play on;
 * giving up closes it and opens the lose popup. A refused attempt shows an alert and leaves the
 * offer open.
 */
#include "extras/match3/NoMovesOrTimePopup.h"

#include "core/IRewardedVideo.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "extras/match3/BuyCoinsPopup.h"
#include "extras/match3/CoinsSystem.h"
#include "extras/match3/GameScene.h"
#include "extras/match3/PuzzleMatchManager.h"
#include "extras/match3/SoundManager.h"
#include "extras/match3/SparkBurst.h"
#include "extras/match3/kit_resources.h"

using match3::set_label;

void NoMovesOrTimePopup::describe(engine::Fields& f) {
    Popup::describe(f);
    f.add("numCoinsText", &NoMovesOrTimePopup::numCoinsText);
    f.add("movesGroup", &NoMovesOrTimePopup::movesGroup);
    f.add("timeGroup", &NoMovesOrTimePopup::timeGroup);
    f.add("title1Text", &NoMovesOrTimePopup::title1Text);
    f.add("title2Text", &NoMovesOrTimePopup::title2Text);
    f.add("numExtraMovesText", &NoMovesOrTimePopup::numExtraMovesText);
    f.add("costText", &NoMovesOrTimePopup::costText);
    f.add("coinParticles", &NoMovesOrTimePopup::coinParticles);
    f.add("adsButton", &NoMovesOrTimePopup::adsButton);
    f.add("adsButtonClose", &NoMovesOrTimePopup::adsButtonClose);
}

void NoMovesOrTimePopup::describe_methods(engine::Methods& m) {
    Popup::describe_methods(m);
    m.add("OnPlayButtonPressed", &NoMovesOrTimePopup::OnPlayButtonPressed);
    m.add("OnPlayAdsButtonPressed", &NoMovesOrTimePopup::OnPlayAdsButtonPressed);
    m.add("OnExitButtonPressed", &NoMovesOrTimePopup::OnExitButtonPressed);
    m.add("OpenCoinsPopup", &NoMovesOrTimePopup::OpenCoinsPopup);
}

// Exactly one of the two ad buttons shows: the working one while the run's ad continue is unused,
// else the locked one, also when there is no manager.
void NoMovesOrTimePopup::on_open() {
    set_label(numCoinsText, match3::format_n0(game_player::_instance().get_dia()));
    const bool ads = PuzzleMatchManager::_instance && PuzzleMatchManager::_instance->unlockedAds;
    if (adsButton) adsButton->set_active(ads);
    if (adsButtonClose) adsButtonClose->set_active(!ads);
}

// Must run before the player can press anything useful, since the handlers read the scene set
// here. A scene without a level gets the moves texts.
void NoMovesOrTimePopup::SetGameScene(GameScene& scene) {
    gameScene = engine::Ref<GameScene>(&scene);
    const auto& config = scene.gameConfig;
    if (scene.level && scene.level->limitType != match3::LimitType::moves) {
        if (movesGroup) movesGroup->set_active(false);
        if (timeGroup) timeGroup->set_active(true);
        set_label(title1Text, language_text("block_name31"));
        set_label(title2Text,
                  match3::format_text(language_text("block_name32"), std::to_string(config.numExtraTime)));
        set_label(costText, match3::format_n0(config.extraTimeCost));
    } else {
        if (timeGroup) timeGroup->set_active(false);
        if (movesGroup) movesGroup->set_active(true);
        set_label(title1Text, language_text("block_name16"));
        set_label(title2Text,
                  match3::format_text(language_text("block_name17"), std::to_string(config.numExtraMoves)));
        set_label(costText, match3::format_n0(config.extraMovesCost));
        set_label(numExtraMovesText, "+" + std::to_string(config.numExtraMoves));
    }
}

// The key's text is the alert's message; the second text is its title.
void NoMovesOrTimePopup::alert(const char* key) {
    if (parentScene) parentScene->OpenAlert(language_text(key), language_text("button_know04"));
}

// The closing check keeps a second press during the closing animation from paying twice.
void NoMovesOrTimePopup::OnPlayButtonPressed() {
    if (closing() || !gameScene || !gameScene->level) return;
    const auto& config = gameScene->gameConfig;
    const int price = gameScene->level->limitType == match3::LimitType::moves ? config.extraMovesCost
                                                                              : config.extraTimeCost;
    // A balance equal to the price is enough: at a price of 100, 100 diamonds buy the continue and
    // leave 0, while 99 only bring the alert.
    if (game_player::_instance().get_dia() < price) {
        alert("block_name33");
        return;
    }
    if (PuzzleMatchManager::_instance && PuzzleMatchManager::_instance->coinsSystem) {
        PuzzleMatchManager::_instance->coinsSystem->SpendCoins(price);
    }
    continue_game();
}

// The run's allowance is checked before the ad's availability, so a used continue gets its own
// alert even when no ad is ready.
void NoMovesOrTimePopup::OnPlayAdsButtonPressed() {
    if (closing()) return;
    PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (!manager || !manager->unlockedAds) {
        alert("block_name41");
        return;
    }
    IRewardedVideo* ads = find_rewarded_video();
    if (!ads || ads->isAdvertAvailable().empty()) {
        alert("block_name39");
        return;
    }
    // The ad ends later, when this popup may be gone or closing, so the callbacks hold a Ref and
    // test it instead of capturing a bare this.
    const engine::Ref<NoMovesOrTimePopup> self(this);
    ads->PlayRewardedVideoAd(
        [self] {
            if (!self || self->closing()) return;
            self->continue_game();
            // The allowance is used up only here, after a watched ad; a skipped or failed one
            // leaves it for another try.
            if (PuzzleMatchManager::_instance) PuzzleMatchManager::_instance->UseAdContinue();
        },
        [self] {
            if (self && !self->closing()) self->alert("facebook_06");
        });
}

// Close only starts the animation and a delayed destroy, so gameScene can still be used after it.
void NoMovesOrTimePopup::continue_game() {
    if (coinParticles) coinParticles->Play();
    SoundManager::play("CoinsPopButton");
    Close();
    if (gameScene) gameScene->Continue();
}

// The life and the reward are not handled here; the scene's lose popup takes over from this point.
void NoMovesOrTimePopup::OnExitButtonPressed() {
    if (closing()) return;
    SoundManager::play("Button");
    Close();
    if (gameScene) gameScene->OpenLosePopup();
}

// Only works when the offer was opened by the game scene itself, because the store and the later
// offer are opened on that scene.
void NoMovesOrTimePopup::OpenCoinsPopup() {
    if (closing() || !gameScene || parentScene.get() != gameScene.get()) return;
    SoundManager::play("Button");
    Close();
    // The nested callbacks run after this popup is destroyed, so they capture their own Ref to the
    // scene and not the member.
    const engine::Ref<GameScene> scene = gameScene;
    scene->OpenPopup<BuyCoinsPopup>("Popups/BuyCoinsPopup", [scene](BuyCoinsPopup& store) {
        // Closing the store builds a fresh offer, which reads the diamond balance anew and so
        // shows what was bought.
        store.onClose.add([scene](Popup&) {
            if (scene)
                scene->OpenPopup<NoMovesOrTimePopup>(
                    "Popups/NoMovesOrTimePopup",
                    [scene](NoMovesOrTimePopup& offer) { offer.SetGameScene(*scene.get()); });
        });
    });
}
