// The day manager's start by the new-game stage, its popup queue at start, the shared delay, the
// calendar and saving on pause.

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_components.h"
#include "life/TrainValueManager.h"
#include "life/life_components.h"
#include "life/test_day.h"

namespace {

using test_day::DayTest;

// The room's translated-label component, which the produce page's template carries; the room's own
// interface module has it.
struct other_language : engine::Behaviour {
    static void describe(engine::Fields& f) { f.add("text", &other_language::text); }
    std::string text;
};

// What the produce page's template is made of.
void register_page_components() {
    engine::register_ui_components();
    register_life_components();
    engine::ComponentRegistry::add<other_language>();
}

// A store with no stage entry stands for a new player. The manager must then sit idle until the
// heroine is chosen, and the choice leads to the tutorial alone, not to a normal day.
TEST_F(DayTest, NewPlayerGetsTheTutorialOnlyOnceAHeroineIsChosen) {
    ManagerCtrl& manager = make_day();
    run_for(2, 0.1f);
    EXPECT_TRUE(calls.empty()) << "nothing starts before the heroine choice";
    EXPECT_TRUE(manager.func.empty());
    EXPECT_TRUE(scripts_requested().empty());
    EXPECT_FALSE(unit::heroine()->m_is_set_up);

    manager.GameOrder();  // what the heroine choice does once she is chosen
    run_for(30, 0.1f);
    // Comparing the whole list after three simulated seconds of 0.1 s frames and more shows that
    // the tutorial is asked for once and that no daily script slips in beside it.
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"NewBieGuide,New_BieGuide"}));
    EXPECT_TRUE(unit::heroine()->m_is_set_up) << "she is set up for her role";
    EXPECT_EQ(count("OpenMainVive"), 0) << "no normal play";
    EXPECT_FALSE(day_engine->is_invoking("time_update")) << "the schedule does not tick";
    EXPECT_FALSE(ManagerCtrl::IsGameNormalRuntime());
    EXPECT_FALSE(store().has_key(day_keys::stage)) << "the tutorial's end begins the new game";
}

// One second on each side of the opening. The clock counts seconds from midnight: 25199 splits
// into 6:59:59 and 25200 into 7:00:00.
struct stage_one_case {
    int clock;
    bool opening;
    const char* music;
};

TEST_F(DayTest, StageOneOpensAtSevenWithTheDayMusic) {
    for (const stage_one_case c :
         {stage_one_case{25199, false, "Night"}, stage_one_case{25200, true, "Normal"}}) {
        SCOPED_TRACE(c.clock);
        // Each case gets a run of its own, so that the manager, stage and clock of one case cannot
        // decide the next.
        restart_run();
        start_bus();
        // The wall clock and the stored game time are set to the same second, so the outcome
        // cannot hang on a difference between them.
        clock().set_local(
            engine::DateTime::make(2026, 3, 14, c.clock / 3600, c.clock / 60 % 60, c.clock % 60));
        returning_player(1);
        store().set_int(day_keys::game_time, c.clock);
        make_day();
        // The start waits half a second, so 0.6 s is enough to see which script it asks for first.
        run_for(0.6, 0.1f);
        const std::vector<std::string> scripts = scripts_requested();
        if (c.opening) {
            EXPECT_EQ(scripts, (std::vector<std::string>{"game,kaichang"}));
            EXPECT_EQ(store().get_int(day_keys::stage), 2);
        } else {
            // This has to stop the test when it fails, because front() on an empty vector is
            // undefined.
            ASSERT_FALSE(scripts.empty());
            EXPECT_EQ(scripts.front(), "schedule,stretch") << "a normal day until 07:00";
            EXPECT_EQ(store().get_int(day_keys::stage), 1);
        }
        const auto* music = sys::_instance->m_play_mus.get();
        ASSERT_NE(music, nullptr);
        ASSERT_NE(music->clip(), nullptr);
        EXPECT_EQ(music->clip()->name(), c.music);
        EXPECT_TRUE(music->is_playing());
        EXPECT_EQ(player().get_music(), 1) << "the player's switch stays on";
    }
}

TEST_F(DayTest, NormalDayStartsTheTickThenTheRoomViewASecondLater) {
    returning_player(4);
    make_day();
    // Nine frames of 0.05 s stop just short of the half second; the two frames run next carry the
    // time to 0.55 s and past it.
    run_for(0.45, 0.05f);
    EXPECT_TRUE(scripts_requested().empty()) << "the start waits half a second";
    run_for(0.1, 0.05f);
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"schedule,sleep"}));
    EXPECT_TRUE(ManagerCtrl::IsGameNormalRuntime());
    EXPECT_EQ(count("OpenMainVive"), 0);
    // This brings the time to 1.45 s, still less than a second after the start at 0.5 s. The next
    // 0.1 s crosses 1.5 s, where the room view opens.
    run_for(0.9, 0.05f);
    EXPECT_EQ(count("OpenMainVive"), 0);
    run_for(0.1, 0.05f);
    EXPECT_EQ(count("OpenMainVive"), 1);
    EXPECT_FALSE(player().GetCollectDiaList().empty()) << "the idle earnings are projected";
    // The schedule ticks every 20 s from then on.
    const int stored = store().get_int(day_keys::game_time);
    // The clock was read beforehand, so the check is on a difference and holds for whatever time
    // the day began at. Forty frames of half a second span one tick, which adds 20.
    run_for(20, 0.5f);
    EXPECT_EQ(store().get_int(day_keys::game_time), stored + 20);
}

struct queue_case {
    e_distribution_channel channel;
    int review;
    std::vector<ManagerCtrl::popup> queue;
};

TEST_F(DayTest, PopupsQueuedAtANormalStartDependOnChannelAndReview) {
    using P = ManagerCtrl::popup;
    // Among these cases only the universal channel with review at 0 queues the ads page. Setting
    // review to 1, or taking one of the other three channels, leaves the offline reward alone. The
    // order counts too: the ads page stands in front.
    const queue_case cases[] = {
        {channel_android_universal, 0, {P::OpenAdsPage, P::ShowOfflineReward}},
        {channel_android_universal, 1, {P::ShowOfflineReward}},
        {channel_android_wuKong, 0, {P::ShowOfflineReward}},
        {channel_android_wandoujia, 0, {P::ShowOfflineReward}},
        {channel_android_dangle, 0, {P::ShowOfflineReward}},
    };
    for (const queue_case& c : cases) {
        SCOPED_TRACE(fmt::format("channel {} review {}", static_cast<int>(c.channel), c.review));
        restart_run();
        start_bus();
        game_data::_instance().m_distribution_channel = c.channel;
        game_data::_instance().m_review = c.review;
        returning_player(4);
        // The queue is read straight from the new manager, with no time run by the test in
        // between, since popups are taken off it as the day goes on.
        EXPECT_EQ(make_day().func, c.queue);
    }
    restart_run();
    start_bus();
    // Stage 3 is one short of the 4 that the normal starts in these tests use, so it checks the
    // edge just before normal play.
    store().set_int(day_keys::stage, 3);
    EXPECT_TRUE(make_day().func.empty()) << "no popups before normal play";
}

// A produced item: she plays her hand-over, its page comes up as she bows and hands it over once (the
// key goes with it), and the day starts once the player has taken it; the next start is a normal one.
TEST_F(DayTest, ProducedItemIsHandedOverOnceAndTheDayStartsOnThatStart) {
    returning_player(4);
    // The key has to be in the store before the manager is made, because it is the start that
    // looks for a produced item.
    store().set_int(day_keys::produce, 230001);
    // The page is cloned from a template built of these components, so they are registered before
    // the manager can ask for it.
    register_page_components();
    // The page hangs below this root. Without it the item is still granted but no page appears, as
    // the next test shows.
    make_object("ui_root");
    director& stories = make_director();
    // A pointer rather than a reference, because a second manager takes its place further down.
    ManagerCtrl* manager = &make_day();
    run_for(3, 0.1f);
    EXPECT_EQ(stories.m_directors.size(), 1u) << "her hand-over";
    // Here -1 means that the player has no entry for the item, which differs from holding some.
    EXPECT_EQ(player().get_item_num_json("230001"), -1) << "not before its page";
    EXPECT_TRUE(scripts_requested().empty()) << "her hand-over plays alone";

    run_for(3, 0.1f);
    ASSERT_NE(find("ui_root/gift_share(Clone)"), nullptr);
    EXPECT_EQ(player().get_item_num_json("230001"), 1);
    EXPECT_FALSE(store().has_key(day_keys::produce));
    // The stored document is searched, not just the player in memory. The produce key is already
    // gone at this point, so an item not yet saved would be lost if the game ended here.
    EXPECT_NE(store().get_string(game_player::kSaveKey).find("\"230001\":1"), std::string::npos)
        << "saved with the hand-over";
    engine::SceneObject* name = find("ui_root/gift_share(Clone)/card/Sprite/Label");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->get_component<engine::UILabel>()->text(), "玫瑰花");
    EXPECT_EQ(count("OpenMainVive"), 0);

    engine::SceneObject* ok = find("ui_root/gift_share(Clone)/ok");
    ASSERT_NE(ok, nullptr);
    // Clicking the button itself also tests that the template's button is wired to its handler.
    ok->get_component<engine::UIButton>()->click();
    run_for(2, 0.1f);
    EXPECT_EQ(engine::find_object("ui_root/gift_share(Clone)"), nullptr);
    EXPECT_EQ(count("OpenMainVive"), 1) << "the day starts";
    EXPECT_FALSE(scripts_requested().empty()) << "and her activity plays";

    // The next start finds nothing to hand over.
    engine::destroy(&manager->object());
    // A frame passes so that the old manager is gone before the next one is made and the two do
    // not overlap.
    step();
    // Clearing the recorded calls and stopping the running scripts leaves only what the second
    // start does for the checks below.
    calls.clear();
    stories.stop_scripts();
    manager = &make_day();
    run_for(8, 0.1f);
    EXPECT_TRUE(stories.m_directors.empty()) << "no hand-over";
    EXPECT_EQ(player().get_item_num_json("230001"), 1);
    EXPECT_EQ(count("OpenMainVive"), 1);
}

// Without the page in the room, or for an id that names no item, the day is not held up.
TEST_F(DayTest, WithoutItsPageOrForNoItemTheHandOverDoesNotHoldTheDay) {
    struct Case {
        int produced;
        bool page;
        int owned_after;
    };
    // Item 230001 exists but has no ui_root to show its page under, and is granted all the same.
    // 424242 has the root but names no item, so no entry appears and the count stays -1. Both
    // cases must drop the key and start the day once.
    for (const Case c : {Case{230001, false, 1}, Case{424242, true, -1}}) {
        SCOPED_TRACE(c.produced);
        restart_run();
        start_bus();
        calls.clear();
        returning_player(4);
        store().set_int(day_keys::produce, c.produced);
        register_page_components();
        if (c.page) make_object("ui_root");
        make_day();
        run_for(8, 0.1f);
        EXPECT_EQ(player().get_item_num_json(std::to_string(c.produced)), c.owned_after);
        EXPECT_FALSE(store().has_key(day_keys::produce));
        EXPECT_EQ(count("OpenMainVive"), 1);
        EXPECT_EQ(engine::find_object("ui_root/gift_share(Clone)"), nullptr);
    }
}

TEST_F(DayTest, PausingSavesAndResumingDoesNot) {
    clock().set_local(engine::DateTime::make(2026, 3, 14, 9, 41, 5));
    returning_player(4);
    make_day();
    make_object("TrainValueManager").add_component<TrainValueManager>();
    run_for(2, 0.1f);
    // Whatever the first two seconds saved is removed, so that keys found after the pause can only
    // come from the pause. The collect lists are emptied for the same reason.
    store().delete_key(game_player::kSaveKey);
    store().delete_key(day_keys::last_game_time);
    player().SetCollectList({}, {});
    engine().application_pause(true);
    EXPECT_TRUE(store().has_key(game_player::kSaveKey));
    // The clock moves with the run: 9:41:05 plus two seconds gives 9:41:07. The parts are written
    // without leading zeros.
    EXPECT_EQ(store().get_string(day_keys::last_game_time), "2026/3/14/9/41/7");
    EXPECT_FALSE(player().GetCollectDiaList().empty()) << "the earnings are projected before the save";

    // The keys are removed again, so a save made on resuming would show up as a key that is back.
    store().delete_key(game_player::kSaveKey);
    store().delete_key(day_keys::last_game_time);
    engine().application_pause(false);
    EXPECT_FALSE(store().has_key(game_player::kSaveKey));
    EXPECT_FALSE(store().has_key(day_keys::last_game_time));
}

TEST_F(DayTest, OpeningWaitsWhileTheRoomScreenIsBusy) {
    store().set_int(day_keys::stage, 1);
    ManagerCtrl& manager = make_day();
    room_busy(true);
    // The opening is asked for directly, without first setting the clock to 07:00.
    manager.ShowNewTrainPlan2();
    // Five seconds is ample: in the stage-one test the opening came within 0.6 s, so silence here
    // is due to the busy screen.
    run_for(5, 0.1f);
    EXPECT_TRUE(scripts_requested().empty());
    room_busy(false);
    run_for(2.1, 0.1f);
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"game,kaichang"}));
    // The stage moves on together with the opening script, so it must still be 1 while the screen
    // is busy.
    EXPECT_EQ(store().get_int(day_keys::stage), 2);
}

TEST_F(DayTest, DelayFuncCallsBackOnALaterFrameOnly) {
    ManagerCtrl& manager = make_day();
    int called = 0;
    (void)manager.start_task(ManagerCtrl::DelayFunc(0, [&] { ++called; }));
    // Even a delay of 0 must not call back inside start_task, so a caller can finish its own work
    // before the callback runs.
    EXPECT_EQ(called, 0);
    step();
    EXPECT_EQ(called, 1);
    (void)manager.start_task(ManagerCtrl::DelayFunc(0.5f, nullptr));  // ends without effect
    run_for(1, 0.1f);
    // The count also shows that the first callback does not run a second time.
    EXPECT_EQ(called, 1);
}

TEST_F(DayTest, GameDatesCountFromTheGamesFirstDay) {
    const ManagerCtrl& manager = make_day();
    // Day 0 is 24 July 2020. Both other offsets cross a month's end: 8 days on passes the 31st to
    // reach 1 August, and 24 days back would be July 0, which is 30 June.
    EXPECT_EQ(manager.GetGameDate(0), engine::DateTime::make(2020, 7, 24));
    EXPECT_EQ(manager.GetGameDate(8), engine::DateTime::make(2020, 8, 1));
    EXPECT_EQ(manager.GetGameDate(-24), engine::DateTime::make(2020, 6, 30));
}

}  // namespace
