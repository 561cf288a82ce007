#pragma once
// CoinsSystem: the kit's coins, which in this game are the player's diamonds: every coin amount the
// kit shows is the diamond balance, and what the kit's shops charge is taken from the diamonds.
// The coin store's packs sell gold coins for diamonds.

#include "engine/scene/component.h"
#include "engine/ui/binding.h"
#include "extras/match3/board/game_configuration.h"

class CoinsSystem : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "CoinsSystem";

    // The diamond balance.
    [[nodiscard]] int coins() const;
    // Takes the amount from the diamonds (callers check the balance first) and announces the balance.
    void SpendCoins(int amount);
    // Buys a coin pack: takes its price in diamonds and credits its gold coins, then announces the
    // diamond balance and keeps it under "num_coins"; false, taking nothing, when the diamonds are short.
    bool BuyCoins(const match3::CoinPack& pack);

    // Told the diamond balance whenever the kit changes it.
    engine::UICallbacks<int> onCoinsUpdated;
};
