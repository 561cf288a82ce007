/*
 * Reads the game's settings from JSON, checking each number against a range. The field readers
 * share one list of faults, so reading goes on after a bad value and the caller gets every fault
 * found in one message. A configuration is returned only when that list is empty.
 */
#include "extras/match3/board/game_configuration.h"

#include <fmt/format.h>

#include "extras/match3/board/json_fields.h"

namespace match3 {

std::optional<GameConfiguration> read_game_configuration(std::string_view text, std::string& error) {
    const auto data = detail::parse_json(text, error);
    if (!data) return std::nullopt;
    std::vector<std::string> faults;
    detail::Fields f(*data, "", faults);
    GameConfiguration c;
    // The digit marks only group the number: one million, the top for prices and coins.
    constexpr int kMaxPrice = 1'000'000;
    c.maxLives = f.integer("maxLives", 1, 99);
    c.timeToNextLife = f.integer("timeToNextLife", 1, 86400);
    c.livesRefillCost = f.integer("livesRefillCost", 0, kMaxPrice);
    c.initialCoins = f.integer("initialCoins", 0, kMaxPrice);
    c.numExtraMoves = f.integer("numExtraMoves", 1, 99);
    c.extraMovesCost = f.integer("extraMovesCost", 0, kMaxPrice);
    c.numExtraTime = f.integer("numExtraTime", 1, 600);
    c.extraTimeCost = f.integer("extraTimeCost", 0, kMaxPrice);
    const auto amounts = f.integers("ingameBoosterAmount", 1, 99, kBoosterCount);
    const auto costs = f.integers("ingameBoosterCost", 0, kMaxPrice, kBoosterCount);
    // Copied only at the exact length, so a list of another size cannot run past the array or
    // leave part of it unset.
    if (amounts.size() == kBoosterCount)
        std::copy(amounts.begin(), amounts.end(), c.ingameBoosterAmount.begin());
    if (costs.size() == kBoosterCount) std::copy(costs.begin(), costs.end(), c.ingameBoosterCost.begin());
    if (const auto* packs = f.list("coinPacks", true)) {
        if (packs->empty() || packs->size() > 6) f.fault("the coin store has one to six packs");
        // Stops at six even when the list is longer: eight packs give one fault for the number,
        // and only the first six are checked.
        for (std::size_t i = 0; i < packs->size() && i < 6; ++i) {
            const auto& p = (*packs)[i];
            if (!p.is_object()) {
                f.fault(fmt::format("coin pack {} must be an object", i + 1));
                continue;
            }
            // The prefix names the pack, counted from 1, in the faults of its fields.
            detail::Fields pf(p, fmt::format("coin pack {}", i + 1), faults);
            // Braces evaluate left to right, so coins is read before cost.
            c.coinPacks.push_back({pf.integer("coins", 1, kMaxPrice), pf.integer("cost", 1, kMaxPrice)});
        }
    }
    if (const auto* s = f.object("scoring")) {
        detail::Fields sf(*s, "scoring", faults);
        // The current value is handed over as the last argument, so the default scoring is what
        // these fields start from.
        c.scoring.tile = sf.integer("tile", 0, 10000, c.scoring.tile);
        c.scoring.special = sf.integer("special", 0, 10000, c.scoring.special);
        c.scoring.blocker = sf.integer("blocker", 0, 10000, c.scoring.blocker);
    }
    // Tested last, after every section has had its chance to add faults; values read so far are
    // dropped with `c`.
    if (!faults.empty()) {
        error = detail::join_faults(faults);
        return std::nullopt;
    }
    return c;
}

}  // namespace match3
