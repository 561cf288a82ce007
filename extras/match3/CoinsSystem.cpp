/*
 * Uses the player's diamonds as the kit's balance; it holds no copy, and each change made here is
 * announced to the listeners.
 */
#include "extras/match3/CoinsSystem.h"

#include "core/game_player.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"

int CoinsSystem::coins() const {
    return game_player::_instance().get_dia();
}

void CoinsSystem::SpendCoins(int amount) {
    game_player& player = game_player::_instance();
    player.cost_dia(amount);
    onCoinsUpdated(player.get_dia());
}

bool CoinsSystem::BuyCoins(const match3::CoinPack& pack) {
    game_player& player = game_player::_instance();
    // A balance equal to the cost passes: 60 diamonds buy a pack for 50 and leave 10.
    if (pack.coins <= 0 || pack.cost <= 0 || player.get_dia() < pack.cost) return false;
    // Gold is credited only after the charge has succeeded.
    if (!player.cost_dia(pack.cost)) return false;
    player.add_gold(pack.coins);
    engine::logf("match3: bought {} coins for {} diamonds", pack.coins, pack.cost);
    // Stored before the announcement, so listeners find the new number there.
    engine::prefs().set_int("num_coins", player.get_dia());
    onCoinsUpdated(player.get_dia());
    return true;
}
