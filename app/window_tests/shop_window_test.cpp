// The shop in the window, as a player goes through it: the room screen's shop button opens the
// select page, a script opens the apparel booth with its cards and icons, the dialog asking for the
// summer dress at the card's price, and the heroine dressed in it once it is worn from its card. The
// booths' choice: six pyjamas on the nightwear tab, six dances. And the shop's top-up: the list of
// diamond packs over the select page, a bag bought at the stand-in cashier with an order the local
// signing server signs. Runs on a virtual display of its own and skips where Xvfb cannot start.

#include "app/window_tests/cashier_window_test.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"
#include "heroine/unit.h"
#include "services/standins/standin_settings.h"

namespace {

using ShopWindowTest = CashierWindowTest;

TEST_F(ShopWindowTest, TheSummerDressIsBoughtAtItsShownPriceAndWorn) {
    returning_player();
    open_scene("roomyj");
    frames(60);
    play("wait 2\n", 60);
    play("click ui_root/room_screen/gui/Right/bt_shop\n", 50);  // the cards' entrance is over
    ASSERT_NE(engine::find_object("ui_root/shop/select_page"), nullptr);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/shop_select_reference.png");
    play("post Open_Shop_type s:0\nwait 1.5\n", 75);  // the row's last card has come in
    engine::SceneObject* card = find("ui_root/shop/shop_page/grid/1000011");
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->find("icon")->get_component<engine::UITexture>()->main_texture(), nullptr);
    EXPECT_EQ(card->find("buy/cost")->get_component<engine::UILabel>()->text(), "120");
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/shop_apparel_reference.png");

    play("click ui_root/shop/shop_page/grid/1000011/buy\nwait 1\n", 30);
    EXPECT_EQ(find("ui_root/shop/buy_dialog/price/Label")->get_component<engine::UILabel>()->text(), "120");
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/shop_dialog_reference.png");

    const int diamonds = game_player::_instance().get_dia();
    play(
        "click ui_root/shop/buy_dialog/ok\nwait 1.5\nclick ui_root/shop/shop_page/grid/1000011/use\nwait 1\n",
        90);
    EXPECT_EQ(game_player::_instance().get_dia(), diamonds - 120);
    unit* girl = unit::heroine();
    ASSERT_NE(girl, nullptr);
    // The summer dress is on: its skirt bones came with it.
    EXPECT_NE(girl->object().find("Bip01/Bip01 Pelvis/body34_skirt0_1"), nullptr);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/shop_dressed_reference.png");
}

// A booth's grid of cards with their pictures and prices, and the bag that says it is empty.
TEST_F(ShopWindowTest, TheFoodBoothShowsItsMealsAndTheEmptyBagSaysSo) {
    returning_player();
    open_scene("roomyj");
    frames(60);
    play(
        "wait 2\nclick ui_root/room_screen/gui/Right/bt_shop\nwait 1\nclick "
        "ui_root/shop/select_page/select/1\n"
        "wait 2\n",
        180);
    frames(45);  // the last card's entrance is over
    engine::SceneObject* grid = find("ui_root/shop/shop_page/grid");
    ASSERT_NE(grid, nullptr);
    int meals = 0;
    for (const auto& card : grid->children()) meals += card->active_self();
    EXPECT_EQ(meals, 6);
    const engine::Image booth = engine::capture_screen();
    expect_text(booth, "ui_root/shop/shop_page/grid/200001/name");
    expect_text(booth, "ui_root/shop/shop_page/grid/200001/buy/cost");
    engine::testing::expect_close_to_reference(booth, "app/window_tests/shop_booth_reference.png");

    play(
        "click ui_root/shop/shop_page/top/close\nwait 1\nclick ui_root/shop/select_page/close\nwait 1\n"
        "click ui_root/room_screen/gui/Right/bt_lockers\nwait 2\n",
        160);
    const engine::Image bag = engine::capture_screen();
    expect_text(bag, "ui_root/backpack/page/empty/Label");
    engine::testing::expect_close_to_reference(bag, "app/window_tests/shop_bag_empty_reference.png");
}

// A bag with more meals than its frame holds: the column is cut where the frame's cream ends, so the
// frame's bottom border under it is drawn as it is beside it.
TEST_F(ShopWindowTest, TheBagsLongListIsCutInsideItsFrame) {
    returning_player();
    for (const int meal : {200001, 200002, 200003, 200004, 200005, 200006})
        game_player::_instance().set_item_num(meal, 2);
    open_scene("roomyj");
    frames(60);
    play("wait 2\nclick ui_root/room_screen/gui/Right/bt_lockers\nwait 2\n", 120);
    frames(45);                                                     // the last card's entrance is over
    ASSERT_NE(find("ui_root/backpack/page/grid/200005"), nullptr);  // the fifth card, below the fold
    const engine::Image bag = engine::capture_screen();
    constexpr float kBorder = -421;  // the frame's bottom border, below the screen's centre
    const engine::Rgba8 beside = engine::testing::at_ui(bag, {80, kBorder});
    EXPECT_TRUE(engine::testing::near(engine::testing::at_ui(bag, {-537, kBorder}), beside, 12));
    engine::testing::expect_close_to_reference(bag, "app/window_tests/shop_bag_long_reference.png");
}

// Booths that give a choice: the nightwear tab's six pyjamas, each on her in its picture, and the
// dances' six cards.
TEST_F(ShopWindowTest, TheNightwearAndTheDancesOfferSixEach) {
    returning_player();
    open_scene("roomyj");
    frames(60);
    const auto cards = [this] {
        int shown = 0;
        for (const auto& card : find("ui_root/shop/shop_page/grid")->children()) shown += card->active_self();
        return shown;
    };
    play(
        "wait 2\nclick ui_root/room_screen/gui/Right/bt_shop\nwait 1\npost Open_Shop_type s:0\nwait 1.5\n"
        "click ui_root/shop/shop_page/booths/40\nwait 2\n",
        240);
    frames(45);  // the last card's entrance is over
    EXPECT_EQ(cards(), 6);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/shop_nightwear_reference.png");

    play(
        "click ui_root/shop/shop_page/top/close\nwait 1\nclick ui_root/shop/select_page/select/2\nwait 1.5\n"
        "click ui_root/shop/shop_page/booths/7\nwait 2\n",
        200);
    frames(45);
    EXPECT_EQ(cards(), 6);
    const engine::Image dances = engine::capture_screen();
    expect_text(dances, "ui_root/shop/shop_page/grid/700006/name");
    engine::testing::expect_close_to_reference(dances, "app/window_tests/shop_dances_reference.png");
}

TEST_F(ShopWindowTest, TheTopUpSellsABagOfDiamondsAtTheCashier) {
    standins::current_settings().payment = standins::payment_outcome::ask;
    returning_player();
    ASSERT_TRUE(serve_payments());
    game_data::_instance().m_androidZhifu = 1;  // the manifest's Alipay switch, on
    open_scene("roomyj");
    frames(60);
    play(
        "wait 2\nclick ui_root/room_screen/gui/Right/bt_shop\nwait 1\nclick "
        "ui_root/shop/select_page/select/3\nwait 0.5\n",
        200);
    EXPECT_EQ(engine::find_object("ui_root/shop/select_page"), nullptr);  // hidden under the list
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/shop_recharge_reference.png");

    const int diamonds = game_player::_instance().get_dia();
    ASSERT_TRUE(reach_cashier("ui_root/recharge_page/gui/sheet/grid/80003"));
    play("wait 0.5\n", 30);
    ASSERT_TRUE(pay_at_cashier());
    EXPECT_EQ(game_player::_instance().get_dia(), diamonds + 300);
    EXPECT_EQ(find("ui_root/recharge_page/gui/sheet/balance/value")->get_component<engine::UILabel>()->text(),
              std::to_string(diamonds + 300));

    play("click ui_root/recharge_page/gui/sheet/close\nwait 0.5\n", 30);
    EXPECT_TRUE(find("ui_root/shop/select_page")->active_self());
}

}  // namespace
