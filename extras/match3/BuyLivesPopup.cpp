/*
 * Shows the lives, the time to the next one and the price of a refill, and sells that refill. The
 * price is written once on opening; everything else is read again from LivesSystem at each update,
 * so a life that comes back while the popup is open appears by itself. A refill needs both the
 * lives and the coins system, and the diamonds are checked before either is changed.
 */
#include "extras/match3/BuyLivesPopup.h"

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "extras/match3/BaseScene.h"
#include "extras/match3/BuyCoinsPopup.h"
#include "extras/match3/CoinsSystem.h"
#include "extras/match3/LivesSystem.h"
#include "extras/match3/PuzzleMatchManager.h"
#include "extras/match3/SoundManager.h"
#include "extras/match3/SparkBurst.h"
#include "extras/match3/kit_resources.h"

void BuyLivesPopup::describe(engine::Fields& f) {
    Popup::describe(f);
    f.add("livesText", &BuyLivesPopup::livesText);
    f.add("timerText", &BuyLivesPopup::timerText);
    f.add("costText", &BuyLivesPopup::costText);
    f.add("refillButton", &BuyLivesPopup::refillButton);
    f.add("coinParticles", &BuyLivesPopup::coinParticles);
}

void BuyLivesPopup::describe_methods(engine::Methods& m) {
    Popup::describe_methods(m);
    m.add("OnRefillButtonPressed", &BuyLivesPopup::OnRefillButtonPressed);
}

void BuyLivesPopup::on_open() {
    if (const auto* manager = PuzzleMatchManager::_instance.get()) {
        match3::set_label(costText, match3::format_n0(manager->gameConfig.livesRefillCost));
    }
    show();
}

void BuyLivesPopup::update() {
    show();
}

void BuyLivesPopup::show() {
    const auto* manager = PuzzleMatchManager::_instance.get();
    if (!manager || !manager->livesSystem) return;
    const LivesSystem& lives = *manager->livesSystem;
    match3::set_label(livesText, fmt::format("{}/{}", lives.lives(), lives.max_lives()));
    const int left = lives.seconds_to_next_life();
    // 125 seconds show as "02:05". Minutes do not roll over into hours, so 3700 seconds show as
    // "61:40"; zero or less shows the text for full lives.
    match3::set_label(timerText, left > 0
                                     ? match3::format_text(language_text("match3_next_life"),
                                                           fmt::format("{:02}:{:02}", left / 60, left % 60))
                                     : language_text("match3_lives_full"));
    const bool full = lives.lives() >= lives.max_lives();
    if (refillButton) {
        // The two are equal only when the button is in the wrong state, enabled with full lives or
        // disabled with room for more, so this per-update code sets it only on a change. The
        // disabled button is what keeps a player from paying for a refill with full lives.
        if (auto* b = refillButton->get_component<engine::UIButton>(); b && b->is_enabled() == full)
            b->set_is_enabled(!full);
    }
}

void BuyLivesPopup::OnRefillButtonPressed() {
    PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (closing() || !manager || !manager->livesSystem || !manager->coinsSystem) return;
    const int price = manager->gameConfig.livesRefillCost;
    if (game_player::_instance().get_dia() < price) {
        SoundManager::play("Button");
        // This popup is not closed, so the player can return to it from the coin store and press
        // again.
        if (parentScene) parentScene->OpenPopup<BuyCoinsPopup>("Popups/BuyCoinsPopup");
        return;
    }
    manager->livesSystem->RefillLives();
    manager->coinsSystem->SpendCoins(price);
    if (coinParticles) coinParticles->Play();
    SoundManager::play("BuyPopButton");
    // Shows the new lives at once instead of at the next update.
    show();
}
