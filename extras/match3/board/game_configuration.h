#pragma once
// GameConfiguration: the kit's settings file, the resource "game_configuration". A JSON object:
//   "maxLives", "timeToNextLife" (seconds), "livesRefillCost"
//   "initialCoins"
//   "numExtraMoves", "extraMovesCost", "numExtraTime" (seconds), "extraTimeCost"   the continue offer
//   "ingameBoosterAmount", "ingameBoosterCost"   four numbers each, by booster type
//   "coinPacks"   the coin store: [{"coins": gold coins, "cost": diamonds}, ...], one to six
//   "scoring"     optional {"tile", "special", "blocker"} points (resolver.h)
// Every member but "scoring" is required; a bad file is refused as a whole.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extras/match3/board/resolver.h"

namespace match3 {

struct CoinPack {
    int coins = 0;
    int cost = 0;
    friend bool operator==(const CoinPack&, const CoinPack&) = default;
};

struct GameConfiguration {
    int maxLives = 5;
    int timeToNextLife = 1200;
    int livesRefillCost = 30;
    int initialCoins = 0;
    int numExtraMoves = 5;
    int extraMovesCost = 20;
    int numExtraTime = 15;
    int extraTimeCost = 20;
    std::array<int, kBoosterCount> ingameBoosterAmount{3, 3, 3, 1};
    std::array<int, kBoosterCount> ingameBoosterCost{30, 30, 40, 60};
    std::vector<CoinPack> coinPacks;
    Scoring scoring;
};

[[nodiscard]] std::optional<GameConfiguration> read_game_configuration(std::string_view text,
                                                                       std::string& error);

}  // namespace match3
