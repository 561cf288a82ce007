// The shop in the window, as a player goes through it: the room screen's shop button opens the
// select page, a script opens the apparel booth with its cards and icons, the dialog asking for the summer dress at the card's price, and the heroine
// dressed in it once it is worn from its card. Runs on a virtual display of its own and skips where
// Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "core/game_player.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"
#include "heroine/unit.h"

namespace {

using ShopWindowTest = GameWindowTest;

TEST_F(ShopWindowTest, TheSummerDressIsBoughtAtItsShownPriceAndWorn) {
    returning_player();
    open_scene("roomyj");
    frames(60);
    play("wait 2\n", 60);
    // The room screen's shop button, pressed as its click does.
    find("ui_root/room_screen/gui/Right/bt_shop")->get_component<engine::UIButton>()->click();
    frames(50);  // the cards' entrance is over
    ASSERT_NE(engine::find_object("ui_root/shop/select_page"), nullptr);
    engine::testing::expect_close_to_reference(engine::capture_screen(), "app/window_tests/shop_select_reference.png");
    play("post Open_Shop_type s:0\nwait 1.5\n", 45);
    engine::SceneObject* card = find("ui_root/shop/shop_page/grid/1000011");
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->find("icon")->get_component<engine::UITexture>()->main_texture(), nullptr);
    EXPECT_EQ(card->find("buy/cost")->get_component<engine::UILabel>()->text(), "120");
    engine::testing::expect_close_to_reference(engine::capture_screen(), "app/window_tests/shop_apparel_reference.png");

    play("click ui_root/shop/shop_page/grid/1000011/buy\nwait 1\n", 30);
    EXPECT_EQ(find("ui_root/shop/buy_dialog/price/Label")->get_component<engine::UILabel>()->text(), "120");
    engine::testing::expect_close_to_reference(engine::capture_screen(), "app/window_tests/shop_dialog_reference.png");

    const int diamonds = game_player::_instance().get_dia();
    play("click ui_root/shop/buy_dialog/ok\nwait 1.5\nclick ui_root/shop/shop_page/grid/1000011/use\nwait 1\n", 90);
    EXPECT_EQ(game_player::_instance().get_dia(), diamonds - 120);
    unit* girl = unit::heroine();
    ASSERT_NE(girl, nullptr);
    // The summer dress is on: its skirt bones came with it.
    EXPECT_NE(girl->object().find("Bip01/Bip01 Pelvis/body34_skirt0_1"), nullptr);
    engine::testing::expect_close_to_reference(engine::capture_screen(), "app/window_tests/shop_dressed_reference.png");
}

}  // namespace
