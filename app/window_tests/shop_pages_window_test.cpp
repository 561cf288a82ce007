// The shop's other pages in the window, as a player reaches them: the mystery shop with its cells, the gift
// collection with its locked objects, the gift-code panel's rewards from the local gift-code server, the gift
// room's strip over the room, and the pose shop of the room's photo mode. Runs on a virtual display of its
// own and skips where Xvfb cannot start.

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/window_tests/game_window_test.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "devserver/dev_server.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "shop/mystery_shop.h"

namespace {

using ShopPagesWindowTest = GameWindowTest;

TEST_F(ShopPagesWindowTest, TheMysteryShopTheGiftCollectionAndAGiftCode) {
    devserver::DevServer server;
    ASSERT_TRUE(server.bind(0));
    server.start();
    setenv("no_proxy", "127.0.0.1", 1);
    returning_player();
    open_scene("roomyj");
    game_data::_instance().m_KeyCodeUrl = "http://127.0.0.1:" + std::to_string(server.port()) + "/libao";
    frames(60);
    // Cells of a refresh made before (the refresh itself is the headless run's): the same picture
    // whatever the random draws.
    engine::prefs().set_string(mystery_shop::kCellsKey, "230001,150003,160002,91003,700001,1000013");
    play("wait 2\nclick ui_root/room_screen/gui/Right/bt_mystrcal\nwait 2\n", 250);
    ASSERT_NE(find("ui_root/shop/mystery_page/grid"), nullptr);
    expect_text(engine::capture_screen(), "ui_root/shop/mystery_page/renew/Label");
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/mystery_shop_reference.png");

    play(
        "click ui_root/shop/mystery_page/top/close\nwait 1\nclick ui_root/room_screen/gui/Right/bt_shop\n"
        "wait 1.5\nclick ui_root/shop/select_page/key_button\nwait 0.5\n",
        240);
    play(
        "type ui_root/shop/gift_code/key_panel/code ROOMLIFE-2027\nclick "
        "ui_root/shop/gift_code/key_panel/key_input\n",
        5);
    // The reply comes in real time.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!engine::find_object("ui_root/shop/gift_code/give_panel") &&
           std::chrono::steady_clock::now() < give_up) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    frames(30);
    ASSERT_NE(find("ui_root/shop/gift_code/give_panel/entries/6000001"), nullptr);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/gift_code_reference.png");

    play(
        "click ui_root/shop/gift_code/give_panel/hide_give\nwait 0.5\nclick ui_root/shop/select_page/close\n"
        "wait 1\nclick ui_root/room_screen/gui/BottomRight/bt_ment\n"
        "wait 1\nclick ui_root/room_screen/gui/menu/gift_gui\nwait 2\n",
        280);
    expect_text(engine::capture_screen(), "ui_root/room_screen/holdings/gift_gui/progress/Label");
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/gift_collection_reference.png");
}

TEST_F(ShopPagesWindowTest, TheShowroomListsTheCompositionsSheHasMade) {
    returning_player();
    game_player& player = game_player::_instance();
    for (int id : {1, 2, 3}) player.add_Behavior_num(id, 1);
    open_scene("roomyj");
    frames(60);
    play(
        "wait 2\nclick if ui_root/room_screen/album_popup/gui/close\nwait 1\n"
        "click ui_root/room_screen/gui/BottomRight/bt_ment\nwait 1\n"
        "click ui_root/room_screen/gui/menu/showroom_gui\nwait 1.5\n",
        400);
    engine::SceneObject* page = find("ui_root/room_screen/holdings/showroom_gui");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->active_in_hierarchy());
    const engine::Image shot = engine::capture_screen();
    expect_text(shot, "ui_root/room_screen/holdings/showroom_gui/progress/Label");
    engine::testing::expect_close_to_reference(shot, "app/window_tests/showroom_reference.png");
}

TEST_F(ShopPagesWindowTest, TheGiftRoomOffersItsGiftsOverTheRoom) {
    clock().set_local(engine::DateTime::make(2026, 3, 14, 13, 0, 0));  // her free time after lunch
    returning_player();
    open_scene("roomyj");
    frames(60);
    play(
        "wait 8\nclick ui_root/room_screen/gui/Right/bt_grft\n"
        "wait for ui_root/speak/text_panel/skip 15\nclick ui_root/speak/text_panel/skip\n"
        "wait for ui_root/gift_room/gift_strip/strip/230001 10\nwait 1.5\n",
        900);
    ASSERT_NE(find("ui_root/gift_room/gift_strip/strip/230003"), nullptr);
    const engine::Image shot = engine::capture_screen();
    expect_text(shot, "ui_root/gift_room/gift_strip/title");
    expect_text(shot, "ui_root/gift_room/gift_strip/dia_pill/dia");
    expect_text(shot, "ui_root/gift_room/gift_strip/strip/230001/name");
    // She moves above the strip as her idle goes on, so the picture is kept as the page's reference
    // (ROOMLIFE_UPDATE_SCREENSHOTS=1 writes it) rather than compared pixel for pixel.
    if (std::getenv("ROOMLIFE_UPDATE_SCREENSHOTS"))
        ASSERT_TRUE(
            engine::write_file_atomic("app/window_tests/gift_room_reference.png", engine::encode_png(shot)));
}

TEST_F(ShopPagesWindowTest, PhotoModesPoseShopListsThePoses) {
    returning_player();
    open_scene("roomyj");
    frames(60);
    play(
        "wait 1\nclick ui_root/room_screen/BottomLeft/bt_hideAndShow\nwait 1.5\nclick "
        "ui_root/photo/bar/bt_pose\nwait "
        "1.5\n",
        300);
    ASSERT_NE(find("ui_root/shop/pose_shop/grid/190004"), nullptr);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/pose_shop_reference.png");
}

}  // namespace
