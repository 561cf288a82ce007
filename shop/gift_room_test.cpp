// Giving a gift: checked before it is charged, charged once with its mark, reward and attribute in
// one save point, refused again the same game day and given again on the next.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_rows.h"
#include "core/test_hub.h"
#include "engine/prefs/pref_store.h"
#include "life/day_keys.h"
#include "shop/gift_room.h"

namespace {

using gift_room::give_result;

// Gives both tests the player and a real gift row to start from.
class GiftRoom : public test_hub::HubTest {
  protected:
    static game_player& player() { return game_player::_instance(); }
    // Returns a copy, so a test can change type, script or price without touching the loaded
    // table.
    static s_t_item rose() { return *game_data::_instance().get_t_item(230001); }
};

TEST_F(GiftRoom, AGiftIsChargedOnceADayWithItsMarkAndRewardAndAcrossARestart) {
    engine::use_player_prefs();
    engine::PrefStore& store = engine::prefs();
    const s_t_item gift = rose();
    // Five diamonds above the price, so a single charge must leave exactly 5.
    player().set_dia(gift.dia_cost + 5);
    EXPECT_EQ(gift_room::give(gift, "ok", "no"), give_result::given);
    EXPECT_EQ(player().get_dia(), 5);
    EXPECT_EQ(store.get_int(day_keys::todays_gift), 1);
    EXPECT_EQ(store.get_int(day_keys::super_rewards), 1);
    EXPECT_TRUE(player().has_value("Gift_CoolDown"));

    // The mark has to outlive the run: a restart must not allow a second gift on the same day.
    restart_run();
    engine::use_player_prefs();
    // Plenty of diamonds, so the refusal below can only come from the day's mark and not from a
    // short balance.
    player().set_dia(1000);
    EXPECT_EQ(gift_room::give(gift, "ok", "no"), give_result::already_today);
    EXPECT_EQ(player().get_dia(), 1000);
    EXPECT_EQ(engine::prefs().get_int(day_keys::super_rewards), 1);

    // The next game day deletes the mark: given again, and the reward counts on.
    engine::prefs().delete_key(day_keys::todays_gift);
    // The cool-down set by the first gift does not stop this one; `give` looks only at the day's
    // mark.
    EXPECT_EQ(gift_room::give(gift, "ok", "no"), give_result::given);
    EXPECT_EQ(player().get_dia(), 1000 - gift.dia_cost);
    EXPECT_EQ(engine::prefs().get_int(day_keys::super_rewards), 2);
}

// Each row fails for one reason, and each must leave diamonds, mark and super reward as they were.
TEST_F(GiftRoom, NothingIsChargedForAGiftThatCannotBeGivenOrForAShortBalance) {
    struct Case {
        const char* what;
        int type;
        const char* script;
        give_result want;
    };
    const Case cases[] = {
        {"no script", 23, "", give_result::not_a_gift},
        {"one part", 23, "gift", give_result::not_a_gift},
        {"three parts", 23, "gift,rose,again", give_result::not_a_gift},
        {"an empty label", 23, "gift,", give_result::not_a_gift},
        {"not a gift", 20, "gift,rose", give_result::not_a_gift},
        {"a price above the balance", 23, "gift,rose", give_result::short_of_diamonds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s_t_item gift = rose();
        gift.type = c.type;
        gift.value_0 = c.script;
        // With a price of 50 and a balance of 20 the last case runs short. The cases before it
        // must be refused for their row first, since the row is checked ahead of the price.
        gift.dia_cost = 50;
        player().set_dia(20);
        EXPECT_EQ(gift_room::give(gift, "ok", "no"), c.want);
        EXPECT_EQ(player().get_dia(), 20);
        // Also keeps the cases independent: a mark left by one would turn the next into
        // already_today.
        EXPECT_FALSE(gift_room::given_today());
        EXPECT_FALSE(engine::prefs().has_key(day_keys::super_rewards));
    }
    // A free gift needs no diamonds.
    s_t_item free_gift = rose();
    // At price 0 the charge is skipped altogether, so an empty balance is no obstacle.
    free_gift.dia_cost = 0;
    player().set_dia(0);
    EXPECT_EQ(gift_room::give(free_gift, "ok", "no"), give_result::given);
}

}  // namespace
