// The room screen in the window, as a player meets it: the heroine choice on a first start, and the
// screen's counters and buttons over the heroine in her room on the next; dragging over the room turns the
// camera and the wheel brings it nearer. Runs on a virtual display of its own and skips where Xvfb cannot
// start.

#include "app/window_tests/game_window_test.h"
#include "core/timer.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "services/standins/host_screen.h"
#include "services/standins/standin_settings.h"

namespace {

class RoomScreenWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        clock().set_local(engine::DateTime::make(2026, 3, 14, 9, 30, 0));
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    }
    // Game time in frames of a tenth of a second, for waits where no single frame matters: each
    // frame drawn costs the most under a software renderer.
    void pass(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            ASSERT_TRUE(m_window->poll_events());
            step(1, 0.1f);
            m_window->present();
        }
    }
    void wheel(float clicks) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(m_window->sdl_window());
        e.wheel.preciseY = clicks;
        e.wheel.y = int(clicks);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
};

TEST_F(RoomScreenWindowTest, AFirstStartShowsTheHeroineChoiceAndAChoiceSeedsHerLook) {
    open_scene("roomyj");
    frames(40);
    const engine::Image choice = engine::capture_screen();
    for (const char* path : {"ui_root/role_select(Clone)/title", "ui_root/role_select(Clone)/Mirel/name",
                             "ui_root/role_select(Clone)/varra/name"}) {
        expect_text(choice, path);
    }
    engine::testing::expect_close_to_reference(choice, "app/window_tests/room_choice_reference.png");

    engine::SceneObject* varra = find("ui_root/role_select(Clone)/varra");
    ASSERT_NE(varra, nullptr);
    click_at_ui(engine::to_ui_space(*varra, engine::Vec3(0.0f)));
    frames(5);
    EXPECT_EQ(engine::find_object("ui_root/role_select(Clone)"), nullptr);
    EXPECT_EQ(game_player::_instance().role_name, "Varra");
    EXPECT_EQ(engine::prefs().get_int("sz_18"), 9000019);
}

TEST_F(RoomScreenWindowTest, AReturningPlayerSeesTheRoomScreenOverHerRoom) {
    returning_player();
    open_scene("roomyj");
    // The room screen shows a second after the day starts; the day's first outfit change (base body,
    // then the outfit 0.8 s later) is over by two and a half.
    frames(150);
    ASSERT_TRUE(find("ui_root/room_screen/gui")->active_self());
    EXPECT_EQ(find("ui_root/room_screen/gui/TopRight/dia/num")->get_component<engine::UILabel>()->text(),
              "500");
    const engine::Image screen = engine::capture_screen();
    for (const char* path :
         {"ui_root/room_screen/gui/TopRight/dia/num", "ui_root/room_screen/gui/TopLeft/gril_name",
          "ui_root/room_screen/gui/Right/bt_shop/caption",
          "ui_root/room_screen/gui/BottomRight/bt_ment/caption"}) {
        expect_text(screen, path);
    }
    engine::testing::expect_close_to_reference(screen, "app/window_tests/room_screen_reference.png");
}

TEST_F(RoomScreenWindowTest, DraggingOverTheRoomTurnsTheCameraAndTheWheelBringsItNearer) {
    returning_player();
    open_scene("roomyj");
    frames(100);
    engine::SceneObject* rig = find("camera_root");
    engine::SceneObject* holder = find("camera_root/Main Camera");
    ASSERT_NE(rig, nullptr);
    const float yaw = rig->transform().local_euler_angles().y;

    // A drag across her to the right, where no button lies.
    const engine::Vec2 from = engine::UIRoot::ui_to_screen({0, 150}),
                       to = engine::UIRoot::ui_to_screen({200, 150});
    push_mouse(SDL_MOUSEMOTION, from);
    push_mouse(SDL_MOUSEBUTTONDOWN, from);
    frames(2);
    for (int i = 1; i <= 10; ++i) {
        push_mouse(SDL_MOUSEMOTION, from + (to - from) * (float(i) / 10));
        frames(1);
    }
    push_mouse(SDL_MOUSEBUTTONUP, to);
    frames(2);
    const float turned = rig->transform().local_euler_angles().y - yaw;
    EXPECT_NEAR(turned, (to.x - from.x) * 0.2f, 1.0f) << "0.2 degrees a pixel";

    const float far = holder->transform().local_position().z;
    for (int i = 0; i < 10; ++i) {
        wheel(1);
        frames(1);
    }
    const float nearer = holder->transform().local_position().z;
    EXPECT_LT(nearer, far);
    for (int i = 0; i < 20; ++i) {  // a tenth of a metre a frame
        wheel(1);
        frames(1);
    }
    EXPECT_FLOAT_EQ(holder->transform().local_position().z, 0.5f) << "no nearer than half a metre";
}

// An hour's pile on the collection button; its claim offers the video, which the game's ad controller
// plays over the room to the end, and the balance grows by three times the pile.
TEST_F(RoomScreenWindowTest, TheIdleCollectionShowsItsPileAndItsClaimOffersTheVideoAndListsItsPayment) {
    standins::current_settings().ads = standins::ad_outcome::completed;
    standins::current_settings().ad_seconds = 2.0f;
    returning_player();
    // She left an hour ago at mood 5, and the pile's projection was stored as she left.
    engine::prefs().set_int(day_keys::mood, 5);
    engine::prefs().set_string(day_keys::world_time, std::to_string(timer::now() - 3600 * 1000));
    game_player::_instance().SetCollectList({{43200, 0.0165 * 43200}}, {{43200, 0.2 * 43200}});
    open_scene("roomyj");
    pass(2);
    const std::string button = "ui_root/room_screen/gui/Left/bt_Reward";
    EXPECT_EQ(find((button + "/dia_num").c_str())->get_component<engine::UILabel>()->text(), "60");
    EXPECT_EQ(find((button + "/time").c_str())->get_component<engine::UILabel>()->text(),
              "10:59");  // an hour away and the two seconds since
    const int balance = game_player::_instance().get_dia();

    // An hour away: she welcomes the player back with a video for half of what the hour earned.
    const char* welcome = "ui_root/room_screen/OfflineReward(Clone)";
    for (int i = 0; i < 60 && !engine::find_object(welcome); ++i) pass(0.1);
    ASSERT_NE(engine::find_object(welcome), nullptr);
    frames(10);
    EXPECT_EQ(engine::find_object("ui_root/room_screen/gui/TopRight"), nullptr)
        << "over the hidden main panel";
    const engine::Image greeting = engine::capture_screen();
    expect_text(greeting, "ui_root/room_screen/OfflineReward(Clone)/allobj/dia");
    expect_text(greeting, "ui_root/room_screen/OfflineReward(Clone)/time");
    engine::testing::expect_close_to_reference(greeting, "app/window_tests/room_welcome_back_reference.png");
    click_at_ui(
        engine::to_ui_space(*find("ui_root/room_screen/OfflineReward(Clone)/no"), engine::Vec3(0.0f)));
    frames(10);
    ASSERT_EQ(engine::find_object(welcome), nullptr);

    click_at_ui(engine::to_ui_space(*find(button.c_str()), engine::Vec3(0.0f)));
    frames(10);
    ASSERT_NE(engine::find_object("ui_root/collect_offer"), nullptr);
    const engine::Image offer = engine::capture_screen();
    expect_text(offer, (button + "/dia_num").c_str());
    expect_text(offer, "ui_root/collect_offer/text");
    engine::testing::expect_close_to_reference(offer, "app/window_tests/room_collect_offer_reference.png");

    click_at_ui(engine::to_ui_space(*find("ui_root/collect_offer/ok"), engine::Vec3(0.0f)));
    play("wait 0.6\n", 30);
    ASSERT_TRUE(standins::host_screen_showing());
    EXPECT_EQ(find("host_screen/video_panel/countdown/Label")->get_component<engine::UILabel>()->text(), "2");
    EXPECT_EQ(game_player::_instance().get_dia(), balance);  // nothing before the video ends
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/room_collect_video_reference.png");
    // Paid once the video has played (its last 1.4 s and its 1.5 s reward notice): the icons pop out of
    // the button, bounce and fly to the counters.
    engine::SceneObject* pile = find(button.c_str());
    const std::size_t own = pile->children().size();
    for (int i = 0; i < 80 && pile->children().size() == own; ++i) pass(0.1);
    EXPECT_FALSE(standins::host_screen_showing());
    ASSERT_EQ(pile->children().size(), own + 2)
        << "a diamond and a heart: under 100 diamonds, under 1000 affection";
    // Each icon's drop and flight last a random 1.1 to 1.4 s, so look for the diamond on its way
    // rather than at one fixed moment.
    const engine::Vec3 start = pile->transform().position();
    const engine::Vec3 counter = find("ui_root/room_screen/gui/TopRight/dia/icon")->transform().position();
    const auto diamond_under_way = [&] {
        for (const auto& icon : pile->children()) {
            const engine::Vec3 p = icon->transform().position();
            if (icon->name() == "fly_dia(Clone)" && p.y > start.y + 20 && p.y < counter.y - 20) return true;
        }
        return false;
    };
    double since_payment = 0.0;
    for (; since_payment < 2.8 && !diamond_under_way(); since_payment += 0.1) pass(0.1);
    EXPECT_TRUE(diamond_under_way()) << "a diamond between the button and its counter";
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/room_collect_flight_reference.png");
    pass(5.0 - since_payment);  // the counter's refresh three seconds after the payment
    EXPECT_EQ(game_player::_instance().get_dia(), balance + 180);
    EXPECT_EQ(find("ui_root/room_screen/gui/TopRight/dia/num")->get_component<engine::UILabel>()->text(),
              std::to_string(balance + 180));
    EXPECT_EQ(find((button + "/dia_num").c_str())->get_component<engine::UILabel>()->text(), "0");

    // Once the icons have landed, the receipt lists the payment: diamonds, then affection; it stays
    // after the video's notice has gone.
    pass(4);
    ASSERT_NE(find("ui_root/receive_award/page/grid"), nullptr);
    const engine::Image receipt = engine::capture_screen();
    const auto& cells = find("ui_root/receive_award/page/grid")->children();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->find("item/num")->get_component<engine::UILabel>()->text(), "x180");
    expect_text(receipt, "ui_root/receive_award/page/title");
    engine::testing::expect_close_to_reference(receipt,
                                               "app/window_tests/room_collect_receipt_reference.png");
}

}  // namespace
