// Purchases: the shown price is taken in the shown currency before the item is added, the save
// document holds both, and a short balance changes nothing.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_rows.h"
#include "core/test_hub.h"
#include "engine/files/temp_folder.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/testing/kill_child.h"
#include "shop/ShopManager.h"
#include "shop/buy_dialog_box.h"
#include "shop/shop_components.h"

namespace {

using test_hub::HubTest;

class Shop : public HubTest {
  protected:
    // The components are registered before any test adds one to an object.
    Shop() {
        register_shop_components();
        (void)player();
    }
    ShopManager& make_shop() {
        // The step comes before the shop is handed out, so the balances and counts a test sets are
        // written after the frame in which the shop was added.
        ShopManager& shop = make_object("shop").add_component<ShopManager>();
        step();
        return shop;
    }
    static game_player& player() { return game_player::_instance(); }
    static std::shared_ptr<s_t_item> item(int id) { return game_data::_instance().get_t_item(id); }
    // Reads the stored preference and not the player in memory, so the expectations on it prove
    // the save. Parsing throws when nothing was saved, which fails the test.
    static nlohmann::json document() {
        return nlohmann::json::parse(engine::prefs().get_string(game_player::kSaveKey));
    }
};

TEST_F(Shop, APurchaseTakesTheShownPriceInItsCurrencyAndIsSaved) {
    ShopManager& shop = make_shop();
    struct Case {
        int id;
        int dia_before, gold_before;
        int dia_after, gold_after;
        int count_after;
    };
    // A count of -1 stands for an item not held, which is what the getter gives after the count
    // was set to 0. The sign also serves as the expected result of buyItem: above zero means
    // bought.
    const Case cases[] = {
        {1000011, 500, 0, 380, 0, 1},         // diamonds: the card's 120
        {1000013, 0, 1000, 0, 700, 1},        // coins: the card's 300, no diamonds needed
        {240001, 0, 100, 0, 60, 5},           // a cleaning purchase adds five uses
        {1000012, 100, 5000, 100, 5000, -1},  // 200 diamonds short: nothing changes
    };
    // The rows share one shop and one player, so each sets both balances and the item's count
    // afresh.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        player().set_dia(c.dia_before);
        player().set_gold(c.gold_before);
        player().set_item_num(c.id, 0);
        const bool bought = shop.buyItem(item(c.id), false, nullptr);
        EXPECT_EQ(bought, c.count_after > 0);
        EXPECT_EQ(player().get_dia(), c.dia_after);
        EXPECT_EQ(player().get_gold(), c.gold_after);
        EXPECT_EQ(player().get_item_num_json(std::to_string(c.id)), c.count_after);
        const nlohmann::json doc = document();
        EXPECT_EQ(doc["m_dia"], c.dia_after);
        // The document is const, and indexing a const json object with a missing key is undefined,
        // so the item is looked up only when it was bought.
        if (c.count_after > 0) {
            EXPECT_EQ(doc["ItemData"][std::to_string(c.id)], c.count_after);
        }
    }
}

// The purchase dialog's answers, for every way a purchase could pay without its goods or give goods
// without pay: "ok" takes the card's price once in the card's currency, or nothing when the balance is
// short; "no" takes nothing and gives nothing.
TEST_F(Shop, ThePurchaseDialogsAnswersPayTheShownPriceOnceOrNothing) {
    ShopManager& shop = make_shop();
    engine::SceneObject& dialog = make_object("buy_dialog");
    // The dialog is built in code here, so the shop's reference to it has to be set by hand before
    // OpenBuyDialog.
    shop.m_buyDialog = &dialog.add_component<buy_dialog_box>();
    engine::SceneObject& ok = make_object("ok");
    engine::SceneObject& no = make_object("no");
    struct Case {
        const char* what;
        int id;
        engine::SceneObject* answer;
        int dia_before, gold_before;
        int dia_after, gold_after;
        int count_after;  // -1: never bought
    };
    // The short rows miss by exactly one and hold plenty of the other currency: 299 coins against
    // 300 beside 5000 diamonds, and 199 diamonds against 200 beside 5000 coins. They would catch a
    // payment taken from the wrong balance.
    const Case cases[] = {
        {"coins, enough", 1000013, &ok, 0, 1000, 0, 700, 1},
        {"coins, one short", 1000013, &ok, 5000, 299, 5000, 299, -1},
        {"coins, cancelled", 1000013, &no, 0, 1000, 0, 1000, -1},
        {"diamonds, cancelled", 1000011, &no, 500, 0, 500, 0, -1},
        {"diamonds, enough: its diamond price once", 1000011, &ok, 500, 0, 380, 0, 1},
        {"diamonds priced 300 with no diamond price of its own", 170003, &ok, 500, 0, 200, 0, 1},
        {"diamonds, short", 1000012, &ok, 199, 5000, 199, 5000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().set_dia(c.dia_before);
        player().set_gold(c.gold_before);
        player().set_item_num(c.id, 0);
        shop.OpenBuyDialog(item(c.id), nullptr);
        // Stops the test here, since an answer clicked in a dialog that never opened would say
        // nothing about the purchase.
        ASSERT_TRUE(dialog.active_self());
        shop.m_buyDialog->click(c.answer);
        EXPECT_FALSE(dialog.active_self());
        EXPECT_EQ(player().get_dia(), c.dia_after);
        EXPECT_EQ(player().get_gold(), c.gold_after);
        EXPECT_EQ(player().get_item_num_json(std::to_string(c.id)), c.count_after);
        EXPECT_EQ(document()["m_dia"], c.dia_after);
    }
}

TEST_F(Shop, TheCoinPurchaseMessagePaysFirstAndAShortBalanceGivesNoItem) {
    make_shop();
    player().set_gold(100);
    player().set_item_num(600000, 0);
    // The item's row travels as the message's first object. The shop is reached through the
    // message center alone, so no reference to it is kept.
    auto buy = std::make_shared<s_message>("buy_item");
    buy->m_object.emplace_back(item(30021));  // 500 coins
    cmessage_center::post(buy);
    delivered();
    EXPECT_EQ(player().get_item_num_json("30021"), -1);
    EXPECT_EQ(player().get_gold(), 100);
    auto again = std::make_shared<s_message>("buy_item");
    // The price equals the whole balance, 100 of 100, so this also shows that an exact balance is
    // enough and leaves 0.
    again->m_object.emplace_back(item(600000));  // 100 coins
    cmessage_center::post(again);
    delivered();
    EXPECT_EQ(player().get_gold(), 0);
    EXPECT_EQ(player().get_item_num_json("600000"), 1);
    EXPECT_EQ(player().get_value_int("sz_6"), 600000);  // bought and worn

    // The 200-diamond swimsuit is no coin purchase, whatever coins there are.
    player().set_gold(5000);
    auto swimsuit = std::make_shared<s_message>("buy_item");
    swimsuit->m_object.emplace_back(item(1000012));
    cmessage_center::post(swimsuit);
    delivered();
    EXPECT_EQ(player().get_gold(), 5000);
    EXPECT_EQ(player().get_item_num_json("1000012"), -1);
    // The count covers the whole test, so exactly one also shows that the short purchase of 30021
    // did not log this error.
    EXPECT_EQ(log().count(engine::LogKind::Error, "not sold for coins"), 1u);
}

TEST_F(Shop, TheWearItAnswerRecordsHerOwnChoice) {
    ShopManager& shop = make_shop();
    shop.PayItem(item(10007), false);
    // The row's part number ends the key, 40 for item 10007. The choice is recorded although the
    // answer was false.
    EXPECT_EQ(engine::prefs().get_int("AutonomyItemPart40"), 10007);
    shop.PayItem(item(150001), false);  // not an outfit
    // Asks for the key itself, because a default value read back could not be told from a stored
    // one.
    EXPECT_FALSE(engine::prefs().has_key("AutonomyItemPart15"));
}

// Buys the summer dress again and again in a child that is killed; each purchase is reported once
// it returned.
void buy_until_killed(const std::filesystem::path& file, const std::function<void(std::int32_t)>& report) {
    engine::set_log_to_stderr(false);
    // The store is set before the player is first used, so the purchases land in the file that the
    // parent opens afterwards.
    engine::set_prefs(engine::open_sqlite_prefs(file));
    register_shop_components();
    game_player& player = game_player::_instance();
    // 1 << 30 is 1073741824 diamonds, enough for 8947848 dresses at 120 each, so the balance does
    // not run short before the kill.
    player.set_dia(1 << 30);
    ShopManager shop;
    const auto dress = game_data::_instance().get_t_item(1000011);
    for (std::int32_t n = 1;; ++n) {
        shop.buyItem(dress, false, nullptr);
        report(n);
    }
}

TEST(ShopKill, AKilledPurchaseKeepsBothThePaymentAndTheItemOrNeither) {
    engine::TempFolder temp;
    const auto file = temp / "prefs.db";
    const std::int32_t confirmed =
        engine::testing::run_until_killed([&](const auto& report) { buy_until_killed(file, report); }, 50);
    ASSERT_GE(confirmed, 50);
    // Opened afresh in the parent, so it shows only what the child had written to the file.
    auto store = engine::open_sqlite_prefs(file);
    const nlohmann::json doc = nlohmann::json::parse(store->get_string(game_player::kSaveKey));
    const long long bought = doc["ItemData"]["1000011"];
    // The kill can land after a purchase is saved but before it is reported. With 50 confirmed,
    // the file may hold 50 or 51 dresses; fewer would mean a confirmed purchase was lost.
    EXPECT_GE(bought, confirmed);
    EXPECT_LE(bought, confirmed + 1);
    // For 51 dresses the balance must be 1073741824 - 6120 = 1073735704. A payment saved without
    // its dress, or a dress without its payment, would be off by 120.
    EXPECT_EQ(doc["m_dia"], (1 << 30) - 120 * bought) << "the diamonds paid are those of the dresses held";
}

}  // namespace
