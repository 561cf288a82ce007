// The room screen as the room scene carries it: the clock, every button's page or prompt, the level
// bar across a level and its prompt once, the task countdown and the collection ad's single payment.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "engine/ui/progress_bar.h"
#include "life/CollectScript.h"
#include "life/ManagerCtrl.h"
#include "life/OfflineReward.h"
#include "life/RandomReward_gui.h"
#include "life/day_neighbours.h"
#include "room_ui/HoldingPageManager.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/main_gui.h"
#include "room_ui/room_keys.h"
#include "room_ui/room_neighbours.h"
#include "room_ui/room_scene_test.h"

namespace room_ui::testing {
namespace {

// The paths given to click() are relative to this object.
constexpr const char* kHud = "ui_root/room_screen/gui";
constexpr const char* kNotice = "ui_root/prompt/speak_text/Label";

// The pages of later modules, each answered by a page object of its own that records its caller.
struct stand_in_pages final : room_page_door {
    // Static because door() is a plain function that takes no arguments. The values outlive a
    // test, so each test sets those it relies on.
    static inline engine::SceneObject* caller = nullptr;
    static inline engine::SceneObject* page = nullptr;
    // Hides its caller, which is what lets the tests tell an opened page by the main panel going
    // inactive. A null caller is accepted, as the promo page has none.
    engine::SceneObject* open(engine::SceneObject* from) override {
        caller = from;
        if (from) from->set_active(false);
        return page;
    }
    // The object is a function-local static, so the pointer handed out stays valid for the whole
    // run.
    static room_page_door* door() {
        static stand_in_pages the_door;
        return &the_door;
    }
};

// Keeps a raw pointer to the screen of the loaded scene. A test that loads the scene again has to
// fetch it anew.
class RoomScreen : public RoomSceneTest {
  protected:
    // The base class goes first, as the instances checked below come with its scene. A failed
    // ASSERT here keeps the test body from running on a null page.
    void SetUp() override {
        RoomSceneTest::SetUp();
        page = TrainMainPage::_instance.get();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(main_gui::_instance.get(), nullptr);
        main_gui::_instance->isShow = false;  // the minors' notice has its own test
        main_gui::_instance->OpenMainVive();
        step();
    }
    void TearDown() override { RoomSceneTest::TearDown(); }
    // Calls the dispatch directly with the found object, whereas press() goes through the button.
    // A failed ASSERT leaves just this helper, not the test that called it.
    void click(std::string_view path) {
        engine::SceneObject* button = find_any(std::string(kHud) + "/" + std::string(path));
        ASSERT_NE(button, nullptr) << path;
        page->click(button);
        step();
    }
    // Undoes what an opened page leaves behind, a hidden panel and a remembered page, so that each
    // row of a table starts alike.
    void show_hud() {
        page->m_gui->set_active(true);
        page->m_OpenGui = {};
    }
    TrainMainPage* page = nullptr;
};

// 47100 s is 13 h 5 min: the hour hand stands at 13 - 12 = 1 hour, 30 degrees, and the minute hand
// at 5 x 6 = 30. The hour hand moves in whole hours: at 23:59 it is at 11 x 30 = 330, and the
// minute hand is at 59 x 6 = 354. Clockwise is negative.
TEST_F(RoomScreen, TheClockShowsHoursAndMinutesAndTurnsItsHands) {
    struct clock_case {
        int seconds;
        const char* text;
        float hour_angle, minute_angle;
    };
    for (const clock_case& c : {clock_case{0, "00:00", 0, 0}, clock_case{47100, "13:05", -30, -30},
                                clock_case{86399, "23:59", -330, -354}}) {
        SCOPED_TRACE(c.text);
        page->updateShowTime(c.seconds);
        EXPECT_EQ(text(std::string(kHud) + "/TopRight/bt_Time/time"), c.text);
        const auto angle = [&](const char* hand) {
            return find_any(std::string(kHud) + "/TopRight/bt_Time/face/" + hand)
                ->transform()
                .local_euler_angles()
                .z;
        };
        // remainder folds the difference into -180 to 180, so an angle reported as 330 matches an
        // expected -30.
        EXPECT_NEAR(std::remainder(angle("hour") - c.hour_angle, 360.0f), 0, 0.01f);
        EXPECT_NEAR(std::remainder(angle("minute") - c.minute_angle, 360.0f), 0, 0.01f);
    }
}

TEST_F(RoomScreen, EveryPageButtonOpensItsPageOverTheScreenOrSaysItIsNotOpenYet) {
    struct button_case {
        const char* path;
        room_page page;
        bool remembered;  // the page becomes m_OpenGui
    };
    const button_case cases[] = {
        {"Right/bt_shop", room_page::shop, true},
        {"Right/bt_lockers", room_page::backpack, true},
        {"Right/bt_mystrcal", room_page::mystery_shop, true},
        {"TopRight/dia/bt_masonry", room_page::recharge, false},
        {"TopRight/bt_Time", room_page::itinerary, true},
        {"TopRight/bt_calendar", room_page::calendar, true},
        {"TopLeft/bt_mood", room_page::mood, false},
        {"BottomRight/bt_status", room_page::attributes, false},
        {"BottomRight/bt_mission", room_page::errands, true},
    };
    engine::SceneObject& stand_in = make_object("stand_in_page");
    // The door returns this pointer, so it must be set before the first plugged click.
    stand_in_pages::page = &stand_in;
    for (const button_case& c : cases) {
        SCOPED_TRACE(c.path);
        // Also empties m_OpenGui. Otherwise a page remembered by one row would still be there for
        // the next: recharge, which must not be remembered, follows the mystery shop, which is.
        show_hud();
        click(c.path);
        EXPECT_EQ(text(kNotice), "这里还没有开放，敬请期待。") << "not there yet: the prompt says so";
        EXPECT_TRUE(page->m_gui->active_self());

        // Made after the first click, which needs the port empty.
        const neighbour_link<room_page_door>::test_plug plugged(room_pages::port(c.page),
                                                                &stand_in_pages::door);
        // Cleared so that the check below proves this click reached the door and not an earlier
        // row's.
        stand_in_pages::caller = nullptr;
        click(c.path);
        EXPECT_EQ(stand_in_pages::caller, page->m_gui.get()) << "opened with the screen as its caller";
        EXPECT_FALSE(page->m_gui->active_self());
        // Comparing the two bools tests both directions: a remembered page must be in m_OpenGui,
        // and the others must not be.
        EXPECT_EQ(page->m_OpenGui.get() == &stand_in, c.remembered);
    }
}

// Two buttons share the memories popup, so five rows cover four popups. Each row goes the full
// circle, open and close, because the close has to bring the main panel back.
TEST_F(RoomScreen, TheCollectionButtonsOpenTheirPopupAndCloseBackToTheScreen) {
    HoldingPageManager* holder = HoldingPageManager::_instance.get();
    ASSERT_NE(holder, nullptr);
    struct popup_case {
        const char* button;
        engine::SceneObject* popup;
    };
    for (const popup_case& c : {popup_case{"Top/bt_errand", holder->memories_gui.get()},
                                popup_case{"menu/memories_gui", holder->memories_gui.get()},
                                popup_case{"menu/album_gui", holder->album_gui.get()},
                                popup_case{"menu/gift_gui", holder->gift_gui.get()},
                                popup_case{"menu/showroom_gui", holder->showroom_gui.get()}}) {
        SCOPED_TRACE(c.button);
        show_hud();
        click(c.button);
        // Stops the test before the null pointer of an unset popup is used.
        ASSERT_NE(c.popup, nullptr);
        EXPECT_TRUE(c.popup->active_self());
        EXPECT_EQ(page->m_OpenGui.get(), c.popup);
        EXPECT_FALSE(page->m_gui->active_self());
        EXPECT_TRUE(page->covered());
        // The path is built from the popup's own name, so the scene object's name must match the
        // one under holdings.
        press(std::string("ui_root/room_screen/holdings/") + c.popup->name() + "/close");
        EXPECT_FALSE(c.popup->active_self());
        EXPECT_TRUE(page->m_gui->active_self());
    }
}

// From the values checked here, level 1 starts at 0, level 2 at 100 and level 3 at 300. Prompting
// once rests on prompted_level in the preferences, which outlives the scene, and not on a field of
// the screen.
TEST_F(RoomScreen, TheLevelBarFillsAcrossALevelAndEachLevelPromptsOnceAcrossRestarts) {
    game_player& player = game_player::_instance();
    const std::string bar = std::string(kHud) + "/TopLeft/feel/BG/";
    // Finds the bar again on each call, so it holds no pointer into the scene.
    auto fill = [&] {
        return find_any(bar + "bg_schedule")->get_component<engine::UIProgressBar>()->value();
    };
    player.SetGoodFeelingValue(50);
    page->UpdateDia();
    EXPECT_EQ(page->GetNowLever(), 1);
    EXPECT_EQ(text(bar + "experience"), "50 / 100 (50%)");
    EXPECT_FLOAT_EQ(fill(), 0.5f);

    // The boundary belongs to the new level: at 100 the search passes the row that starts at 100,
    // so have is 0 and need is 300 - 100 = 200.
    player.SetGoodFeelingValue(100);  // exactly the second level's start
    page->UpdateDia();
    step();
    EXPECT_EQ(page->GetNowLever(), 2);
    EXPECT_EQ(text(bar + "lever"), "2");
    EXPECT_EQ(text(bar + "experience"), "0 / 200 (0%)");
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    // Level 2 is below the rating level, so this comes from the level-up branch and no rating
    // prompt is involved.
    EXPECT_EQ(engine::prefs().get_int(room_keys::prompted_level), 2);
    EXPECT_TRUE(shown("ui_root/room_screen/level_prompt/gui")) << "level 2 brings an item";
    EXPECT_EQ(text("ui_root/room_screen/level_prompt/gui/grid/230001/des").empty(), false);

    // The room again, as after a restart: the same level prompts no more.
    ASSERT_TRUE(engine::load_scene("roomyj"));
    step(2);
    // The old pointer belonged to the scene that was replaced.
    page = TrainMainPage::_instance.get();
    ASSERT_NE(page, nullptr);
    // The affection value is still 100, so this runs the same update again. The stored level 2 is
    // not below the reached level 2, and no prompt follows.
    page->UpdateDia();
    step();
    EXPECT_EQ(page->GetNowLever(), 2);
    EXPECT_FALSE(shown("ui_root/room_screen/level_prompt/gui"));
}

// The task's end is stored in seconds of the day: the countdown runs to it, not to 3600 times it.
TEST_F(RoomScreen, TheTaskCountdownRunsToTheEndOfTheTask) {
    ManagerCtrl& day = make_object("ManagerCtrl").add_component<ManagerCtrl>();
    // Lets the new component start before the test sets its task.
    step();
    day.m_now_task.m_end_time = 36000;  // 10:00
    day.StartGame();                    // normal play
    page->m_JumpTime->set_active(true);
    // 32400 - 61 is 32339, and 36000 - 32339 leaves 3661 s, which is 1 h 1 min 1 s. An end time
    // multiplied by 3600 would be far off this.
    page->JumpNodeShowTime(32400 - 61);  // 08:58:59
    step();
    const std::string cells = std::string(kHud) + "/jump_time/bg_time/";
    EXPECT_EQ(text(cells + "Hours") + ":" + text(cells + "Minutes") + ":" + text(cells + "second"),
              "01:01:01");
}

// Walks through four cases in turn: an end message without a request, a watched video, a repeated
// end message and a video closed early. Only the second may change the diamonds.
TEST_F(RoomScreen, TheCollectionAdPaysThreeTimesOnceAndOnlyForAWatchedRequest) {
    // The room's reward layer with its pile (the life module's, which these tests do not load with the
    // scene): 40 diamonds and 6 affection accrued.
    engine::SceneObject& layer_object = make_object("RandomReward_gui");
    CollectScript* pile = &layer_object.add_component<CollectScript>();
    layer_object.add_component<RandomReward_gui>().m_collectScript = pile;
    step();
    game_player& player = game_player::_instance();
    // Puts the pile back to known amounts. It is needed before each claim, since time adds to the
    // pile and a payment empties it.
    const auto fill = [&] {
        pile->m_collect_dia_num = 40;
        pile->m_collect_good_num = 6;
        pile->m_collect_time = 3600;
    };
    fill();
    const int diamonds = player.get_dia();
    page->UpdateReward();
    // Compared with the pile's own getter and not with 40, so that the test does not depend on how
    // the getter works out its figure.
    EXPECT_EQ(text(std::string(kHud) + "/Left/bt_Reward/dia_num"),
              std::to_string(pile->GetNowCollectDiaNum()));

    // The screen's ad state is none, so collect_ad_end logs a warning and returns.
    post(msg("PlayerCollectAdsEnd"));
    EXPECT_EQ(player.get_dia(), diamonds) << "no request of this screen: nothing is paid";

    // The ad network initialises and the library loads its first video; then the room's ad controller
    // plays it to the end.
    advance_seconds(1.2);
    // Refilled after the wait, and the amount read at once, so that the expected payment is three
    // times what the pile holds at the request.
    fill();
    const int pile_dia = pile->GetNowCollectDiaNum();
    page->RequestCollectAds();
    // Steps until the screen's ad state is none again. The limit of 300 keeps an ad that never
    // ends from hanging the test; the checks below then fail instead.
    for (int i = 0; i < 300 && page->collect_ad_pending(); ++i) step();
    EXPECT_EQ(player.get_dia(), diamonds + 3 * pile_dia) << "three times the pile, once";
    EXPECT_EQ(pile->GetNowCollectDiaNum(), 0) << "the pile starts again";
    EXPECT_EQ(text(std::string(kHud) + "/Left/bt_Reward/time"), "12:00");
    EXPECT_EQ(text(std::string(kHud) + "/Left/bt_Reward/dia_num"), "0");

    // The payment put the state back to none, so this message meets the same refusal as the first.
    post(msg("PlayerCollectAdsEnd"));
    EXPECT_EQ(player.get_dia(), diamonds + 3 * pile_dia) << "a second end pays nothing";

    // A video closed before its end pays nothing, and the pile waits for the next claim.
    fill();
    // Must be set before the request, which then ends through the second callback: the state goes
    // back to none and no end message is posted.
    standins::current_settings().ads = standins::ad_outcome::skipped;
    page->RequestCollectAds();
    for (int i = 0; i < 300 && page->collect_ad_pending(); ++i) step();
    // A few more steps, so that a late payment would still be caught.
    step(3);
    EXPECT_EQ(player.get_dia(), diamonds + 3 * pile_dia);
    EXPECT_GT(pile->GetNowCollectDiaNum(), 0);
}

// Runs the popup twice, accepted with both rewards and then declined with affection alone.
TEST_F(RoomScreen, TheOfflineRewardPopupCoversTheScreenAndItsVideoPaysTheOffer) {
    // Registered before the popup is instantiated, so that the copy has an OfflineReward for
    // InstantiateOfflineReward to find. Without one it destroys the copy and returns false.
    engine::ComponentRegistry::add<OfflineReward>();
    // Gives the day's side its link to this screen, through which the popup gets back to it.
    const neighbour_link<day_room_screen>::test_plug plugged(
        day_neighbours::room_screen, []() -> day_room_screen* { return TrainMainPage::_instance.get(); });
    game_player& player = game_player::_instance();
    const int diamonds = player.get_dia(), affection = player.GetGoodFeelingValue();
    // The name of the instantiated copy, with the suffix that tells it from its prefab.
    constexpr const char* kPopup = "ui_root/room_screen/OfflineReward(Clone)";

    EXPECT_FALSE(page->InstantiateOfflineReward(0, -1)) << "nothing to offer: no popup";
    EXPECT_EQ(find_any(kPopup), nullptr);

    ASSERT_TRUE(page->InstantiateOfflineReward(30, 8));
    step();
    EXPECT_TRUE(shown(std::string(kPopup) + "/allobj"));
    EXPECT_FALSE(shown(std::string(kPopup) + "/daiobj"));
    // The popup offers 16 and 5 for the 30 and 8 passed in. The payment checked below has to equal
    // these shown figures, not the arguments.
    EXPECT_EQ(text(std::string(kPopup) + "/allobj/dia"), "16");
    EXPECT_EQ(text(std::string(kPopup) + "/allobj/feel"), "5");
    EXPECT_FALSE(page->m_gui->active_self()) << "it covers the main panel";

    advance_seconds(1.2);                // the ad network initialises and the library loads its first video
    press(std::string(kPopup) + "/ok");  // the room's ad controller plays it to the end
    step();
    EXPECT_EQ(find_any(kPopup), nullptr) << "closed";
    EXPECT_TRUE(page->m_gui->active_self()) << "the main panel is back";
    // By now the popup has gone. The payment still arrives because the callback carries the
    // amounts itself.
    advance_seconds(3);  // the video and its reward notice
    EXPECT_EQ(player.get_dia(), diamonds + 16);
    EXPECT_EQ(player.GetGoodFeelingValue(), affection + 5);
    EXPECT_EQ(text(kNotice), game_data::_instance().get_t_language("facebook_22").value());

    // No diamonds this time: the positive affection alone passes the guard, and the popup shows
    // its affection layout.
    ASSERT_TRUE(page->InstantiateOfflineReward(0, 9));
    step();
    EXPECT_TRUE(shown(std::string(kPopup) + "/feelobj"));
    // The paid video above posts InstantiateAds too, so the record is emptied first. Otherwise the
    // check at the end would pass on that earlier message.
    listener->heard.clear();
    press(std::string(kPopup) + "/no");
    advance_seconds(2);
    EXPECT_EQ(find_any(kPopup), nullptr);
    // The 5 is from the first popup; the declined 9 must not be added.
    EXPECT_EQ(player.GetGoodFeelingValue(), affection + 5) << "declined: nothing paid";
    bool rearmed = false;
    for (const auto& m : listener->heard) rearmed |= m->m_type == "InstantiateAds";
    EXPECT_TRUE(rearmed) << "the ad offer is re-armed";
}

// Nobody pressed a button for this page, so unlike those of the table above it must stay silent
// when its port is empty.
TEST_F(RoomScreen, TheStartUpPromoPageOpensWhenTheRoomHasOneAndIsQuietWhenNot) {
    // Called through the interface the day uses, so the test covers that route into the screen.
    day_room_screen* room = page;  // as the day reaches it
    room->OpenTaobaoPage();
    step();
    EXPECT_FALSE(shown("ui_root/prompt/speak_text")) << "no \"not open yet\" for a popup nobody pressed";

    engine::SceneObject& promo = make_object("promo");
    stand_in_pages::page = &promo;
    // Set to something other than null on purpose: the null found afterwards can then only come
    // from the door having been called without a caller.
    stand_in_pages::caller = &promo;
    const neighbour_link<room_page_door>::test_plug plugged(room_pages::port(room_page::promo),
                                                            &stand_in_pages::door);
    room->OpenTaobaoPage();
    EXPECT_EQ(stand_in_pages::caller, nullptr) << "opened, with no caller";
}

}  // namespace
}  // namespace room_ui::testing
