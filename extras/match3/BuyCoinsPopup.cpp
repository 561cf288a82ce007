/*
 * Lists the configured coin packs and sells the one whose button was pressed. Opening fills the
 * existing row objects from the configuration by position, while a purchase finds its pack by the
 * number in the button's name, so both must follow the order of the packs. CoinsSystem makes the
 * exchange, and its answer decides between an alert and the sparks, new balance and fading
 * message.
 */
#include "extras/match3/BuyCoinsPopup.h"

#include <charconv>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "extras/match3/BaseScene.h"
#include "extras/match3/CoinsSystem.h"
#include "extras/match3/PuzzleMatchManager.h"
#include "extras/match3/SoundManager.h"
#include "extras/match3/SparkBurst.h"
#include "extras/match3/kit_resources.h"

void BuyCoinsPopup::describe(engine::Fields& f) {
    Popup::describe(f);
    f.add("numCoinsText", &BuyCoinsPopup::numCoinsText);
    f.add("packs", &BuyCoinsPopup::packs);
    f.add("coinParticles", &BuyCoinsPopup::coinParticles);
    f.add("boughtText", &BuyCoinsPopup::boughtText);
}

void BuyCoinsPopup::describe_methods(engine::Methods& m) {
    Popup::describe_methods(m);
    m.add("OnBuyButtonPressed", &BuyCoinsPopup::OnBuyButtonPressed);
}

void BuyCoinsPopup::show_balance(int diamonds) {
    match3::set_label(numCoinsText, match3::format_n0(diamonds));
}

void BuyCoinsPopup::on_open() {
    show_balance(game_player::_instance().get_dia());
    PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (!manager || !packs) return;
    const auto& offered = manager->gameConfig.coinPacks;
    // The rows are not created here: with five rows and three packs, rows 3 and 4 are hidden, and
    // packs beyond the last row are not shown.
    for (std::size_t i = 0; i < packs->child_count(); ++i) {
        engine::SceneObject& row = packs->child(i);
        row.set_active(i < offered.size());
        if (i >= offered.size()) continue;
        const std::string coins =
            match3::format_text(language_text("match3_coin_pack"), match3::format_n0(offered[i].coins));
        if (auto* c = row.find_child("coins")) c->get_component<engine::UILabel>()->set_text(coins);
        if (auto* c = row.find_child("cost"))
            c->get_component<engine::UILabel>()->set_text(match3::format_n0(offered[i].cost));
    }
}

void BuyCoinsPopup::OnBuyButtonPressed(engine::SceneObject* button) {
    PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (closing() || !button || !manager || !manager->coinsSystem) return;
    const std::string& name = button->name();
    std::size_t index = 0;
    const auto at = name.rfind('_');
    // For "buy_12" the last underscore is at 3, so parsing starts at the "1". Without an
    // underscore the range is empty, from_chars fails and the name is logged.
    const char* first = name.data() + (at == std::string::npos ? name.size() : at + 1);
    // The index is unsigned, so a minus sign fails to parse; the size check then refuses numbers
    // past the last pack.
    if (std::from_chars(first, name.data() + name.size(), index).ec != std::errc() ||
        index >= manager->gameConfig.coinPacks.size()) {
        engine::log_errorf("BuyCoinsPopup: \"{}\" names no coin pack", name);
        return;
    }
    const match3::CoinPack& pack = manager->gameConfig.coinPacks[index];
    if (!manager->coinsSystem->BuyCoins(pack)) {
        SoundManager::play("Button");
        if (parentScene)
            parentScene->OpenAlert(language_text("block_name33"), language_text("button_know04"));
        return;
    }
    if (coinParticles) coinParticles->Play();
    SoundManager::play("CoinsPopButton");
    // The balance shown is in diamonds; the gold just credited appears only in the message below.
    show_balance(manager->coinsSystem->coins());
    if (boughtText) {
        boughtText->set_text(
            match3::format_text(language_text("match3_bought_coins"), match3::format_n0(pack.coins)));
        // An earlier purchase may have left the label faded out, so it is made opaque again. It
        // stays so for 1.2 seconds and is gone after 1.8.
        boughtText->set_alpha(1.0f);
        auto& fade = engine::TweenAlpha::begin(boughtText->object(), 0.6f, 0.0f);
        fade.set_delay(1.2f);
    }
}
