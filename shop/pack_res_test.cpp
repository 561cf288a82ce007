// The item card: its state, price and currency from the row and the holdings, and what a click does.

#include <functional>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/item_icon.h"
#include "core/table_rows.h"
#include "core/test_hub.h"
#include "engine/files/resources.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_components.h"
#include "room_ui/HoldingPageManager.h"
#include "room_ui/room_ui_components.h"
#include "shop/ShopManager.h"
#include "shop/buy_dialog_box.h"
#include "shop/pack_res.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_components.h"

namespace {

using test_hub::HubTest;

class Card : public HubTest {
  protected:
    Card() {
        engine::register_ui_components();
        room_ui::register_room_ui_components();  // the cards' fixed captions take their texts
        register_shop_components();
        (void)game_player::_instance();  // a new game wipes the preferences first
    }
    pack_res& make_card(const char* name = "ui/shop_card") {
        log().clear();
        const auto prefab = engine::Resources::load<engine::Prefab>(name);
        EXPECT_NE(prefab, nullptr);
        EXPECT_EQ(log().count(engine::LogKind::Error), 0u);
        engine::SceneObject& card = engine::instantiate(*prefab, &make_object("grid"));
        return *card.get_component<pack_res>();
    }
    static bool shown(const engine::Ref<engine::SceneObject>& o) { return o && o->active_self(); }
    static std::string text_of(engine::SceneObject* o) { return o->get_component<engine::UILabel>()->text(); }
    static game_player& player() { return game_player::_instance(); }
};

TEST_F(Card, StatesPricesAndCurrenciesFromTheRowAndTheHoldings) {
    engine::prefs().set_int("AutonomyItemPart1", 1000009);
    player().set_item_num(600000, 0);
    player().set_item_num(1000011, 0);
    player().set_item_num(200001, 3);
    game_data::_instance().m_sale = 0.5f;
    struct Case {
        int id;
        bool locked, in_use;
        const char* cost;  // the buy button's price, "" when it is hidden
        bool coins;
    };
    const Case cases[] = {
        {1000009, false, true, "", false},     // owned from the start and chosen: in use
        {10007, false, false, "", false},      // owned from the start: usable
        {1000011, true, false, "120", false},  // a diamond price is not on sale
        {600000, true, false, "50", true},     // coins, at half price
        {200001, true, false, "25", true},     // food is always for sale, held or not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        pack_res& card = make_card();
        EXPECT_EQ(card.init(c.id, 0), c.in_use);
        EXPECT_EQ(card.m_lock, c.locked);
        EXPECT_EQ(shown(card.m_UsedBt), c.in_use);
        EXPECT_EQ(shown(card.m_BuyBt), c.locked);
        EXPECT_EQ(shown(card.m_UseBt), !c.locked && !c.in_use);
        if (c.locked) {
            EXPECT_EQ(card.m_cost->text(), c.cost);
            EXPECT_EQ(card.m_BuyBt->find("icon/coin")->active_self(), c.coins);
            EXPECT_EQ(card.m_BuyBt->find("icon/dia")->active_self(), !c.coins);
        }
    }
    // A whole type marked obtained.
    player().set_value_int("czlb_6", 1, true);
    pack_res& shoes = make_card();
    shoes.init(600000, 0);
    EXPECT_FALSE(shoes.m_lock);
}

TEST_F(Card, ChoosingAnotherOfATypeTurnsTheFirstBackToUsable) {
    engine::prefs().set_int("AutonomyItemPart15", 150001);
    player().set_item_num(150001, 1);
    player().set_item_num(150002, 1);
    pack_res& first = make_card();
    pack_res& second = make_card();
    EXPECT_TRUE(first.init(150001, 0));
    EXPECT_FALSE(second.init(150002, 1));
    second.packSelected();
    EXPECT_TRUE(shown(first.m_UseBt));
    EXPECT_FALSE(shown(first.m_UsedBt));
    EXPECT_TRUE(shown(second.m_UsedBt));
    EXPECT_EQ(pack_res::g_packChoosed[15].get(), &second);
}

TEST_F(Card, ABackpackCardCountsCleaningUsesInFives) {
    struct Case {
        int uses;
        const char* count;
        int bar;
        const char* percent;
    };
    for (const Case& c : {Case{7, "2", 52, "40%"}, Case{10, "2", 132, "100%"}}) {
        player().set_item_num(240001, c.uses);
        pack_res& card = make_card("ui/shop_card_wide");
        card.initBackpack(game_data::_instance().get_t_item(240001), 0);
        EXPECT_EQ(card.m_itemNum->text(), c.count);
        engine::SceneObject* schedule = card.object().find("schedule");
        EXPECT_TRUE(schedule->active_self());
        EXPECT_EQ(schedule->find("schedule")->get_component<engine::UIWidget>()->width(), c.bar);
        EXPECT_EQ(text_of(schedule->find("Label")), c.percent);
    }
}

TEST_F(Card, TheCoinExchangeTakesDiamondsOnlyWhenThereAreEnough) {
    player().set_dia(5);
    const int gold = player().get_gold();
    pack_res& card = make_card();
    card.init(80002, 0);
    card.click();
    EXPECT_EQ(player().get_dia(), 5);
    EXPECT_EQ(player().get_gold(), gold);
    player().set_dia(25);
    card.click();
    EXPECT_EQ(player().get_dia(), 15);
    EXPECT_EQ(player().get_gold(), gold + 1000);
}

// The gift collection's, the showroom's and the mystery shop's cards: what each shows, and what a
// click does: a mystery card asks to buy (the purchase dialog opens for its item), a collection card
// opens the collections' detail box.
TEST_F(Card, GiftCompositionAndMysteryCardsShowAndClickByTheirOwnRules) {
    engine::SceneObject& dialog = make_object("buy_dialog");
    dialog.add_component<buy_dialog_box>();
    dialog.set_active(false);
    ShopManager& shop = make_object("shop").add_component<ShopManager>();
    shop.m_buyDialog = dialog.get_component<buy_dialog_box>();
    engine::SceneObject& detail = make_object("detail");
    HoldingPageManager& holder = make_object("holdings").add_component<HoldingPageManager>();
    holder.buy_gui = detail.ref();
    step();
    game_data& data = game_data::_instance();
    data.m_sale = 0.5f;
    player().set_item_num(1000011, 1);  // held: the mystery shop sells it all the same
    const auto mat = data.get_t_item(300001);
    const auto breakfast = data.get_t_compose(1);
    ASSERT_TRUE(mat && breakfast);
    struct Case {
        const char* what;
        std::function<bool(pack_res&)> set_up;
        bool result, use, buy;
        std::string use_text;  // "" leaves the template's
        std::string cost;      // the buy button's price, when it shows
        bool item_picture;     // the item's picture; else the template's stays, or the composition's shows
        int asks_to_buy;       // the item the dialog opens for, 0 for none
    };
    const int kDetail = -1;  // the click opens the detail box
    const Case cases[] = {
        {"owned collection object", [&](pack_res& c) { return c.initGift(mat, 0, false); }, true, true, false,
         language_text("holding_view"), "", true, kDetail},
        {"missing collection object", [&](pack_res& c) { return c.initGift(mat, 3, true); }, true, true,
         false, language_text("holding_locked"), "", false, kDetail},
        {"composition made", [&](pack_res& c) { return c.InitCompose(breakfast, 0, false); }, true, true,
         false, language_text("holding_view"), "", false, kDetail},
        {"composition to make", [&](pack_res& c) { return c.InitCompose(breakfast, 1, true); }, true, true,
         false, language_text("label_confirmToUnlock02"), "", false, kDetail},
        {"mystery dress for diamonds", [&](pack_res& c) { return c.initMysteryShop(1000011, 0); }, false,
         false, true, "", "120", true, 1000011},
        {"mystery socks for coins on sale", [&](pack_res& c) { return c.initMysteryShop(600000, 1); }, false,
         false, true, "", "50", true, 600000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pack_res& card = make_card();
        const std::string template_use = text_of(card.m_UseBt->find("Label"));
        const auto template_picture = card.m_Texture->main_texture();
        EXPECT_EQ(c.set_up(card), c.result);
        EXPECT_EQ(shown(card.m_UseBt), c.use);
        EXPECT_EQ(shown(card.m_BuyBt), c.buy);
        EXPECT_EQ(text_of(card.m_UseBt->find("Label")), c.use_text.empty() ? template_use : c.use_text);
        if (c.buy) {
            EXPECT_EQ(card.m_cost->text(), c.cost);
        }
        const bool composed = !card.m_item && !card.m_isLock;
        EXPECT_EQ(card.m_Texture->main_texture(), c.item_picture ? item_icon(*card.m_item)
                                                  : composed     ? builtin_icon(std::to_string(card.m_id))
                                                                 : template_picture);
        dialog.set_active(false);
        detail.set_active(false);
        card.object().set_name(std::to_string(card.m_id));  // as a page names its cards
        card.click();
        buy_dialog_box& box = *dialog.get_component<buy_dialog_box>();
        EXPECT_EQ(dialog.active_self(), c.asks_to_buy > 0);
        EXPECT_EQ(detail.active_self(), c.asks_to_buy == kDetail);
        if (c.asks_to_buy > 0) {
            EXPECT_EQ(box.m_targetItem->id, c.asks_to_buy);
        }
    }
}

// A card handed out again by the object pool keeps what its last set-up drew; the next set-up draws it
// from the template's look, whatever came before.
TEST_F(Card, ACardSetUpAgainForgetsItsLastItem) {
    player().set_item_num(1000011, 0);
    player().set_item_num(240001, 7);
    pack_res& card = make_card("ui/shop_card_wide");
    engine::SceneObject* three = card.object().find("3");
    engine::SceneObject* schedule = card.object().find("schedule");
    const auto template_picture = card.m_Texture->main_texture();
    card.init(1000011, 0);  // a dress to buy: part "3" hidden
    ASSERT_FALSE(three->active_self());
    card.InitNewbieGuide(1000011);  // its buy button cannot be pressed
    card.initBackpack(game_data::_instance().get_t_item(240001), 0);
    ASSERT_TRUE(schedule->active_self());
    card.initGift(game_data::_instance().get_t_item(300001), 0, true);
    EXPECT_TRUE(three->active_self());
    EXPECT_FALSE(schedule->active_self());
    EXPECT_FALSE(shown(card.m_itemUser));
    EXPECT_EQ(card.m_Texture->main_texture(), template_picture);  // not the cleaning gel's
    card.init(1000011, 0);
    EXPECT_TRUE(card.m_BuyBt->get_component<engine::UIBoxCollider>()->enabled());
    EXPECT_TRUE(card.m_lock);
}

// A pose not owned yet is bought before it plays; an owned one plays at once (it once played for
// nothing, bought or not).
TEST_F(Card, APoseIsBoughtBeforeItPlays) {
    make_hub();
    engine::SceneObject& dialog = make_object("buy_dialog");
    dialog.add_component<buy_dialog_box>();
    dialog.set_active(false);
    ShopManager& shop = make_object("shop").add_component<ShopManager>();
    shop.m_buyDialog = dialog.get_component<buy_dialog_box>();
    step();
    (void)delivered();
    const auto played = [&] {
        for (const auto& m : delivered())
            if (m->m_type == "use_item") return true;
        return false;
    };
    pack_res& card = make_card();
    player().set_item_num(190001, 0);
    card.init(190001, 0);
    card.click();
    EXPECT_TRUE(dialog.active_self());
    EXPECT_FALSE(played());

    dialog.set_active(false);
    player().set_item_num(190001, 1);
    card.init(190001, 0);
    card.click();
    EXPECT_FALSE(dialog.active_self());
    EXPECT_TRUE(played());
}

}  // namespace
