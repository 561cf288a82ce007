// The idle collection on the fake clock: online accrual by mood and time away against its rates and
// the 12-hour cap, online and offline earning alike, and the claim with its video offer.

#include <cmath>

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "core/test_hub.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "life/CollectScript.h"
#include "life/collect_keys.h"
#include "life/day_keys.h"
#include "life/day_neighbours.h"
#include "life/test_day.h"

namespace {

class Collect : public test_hub::HubTest {
  protected:
    Collect() {
        clock().set_local(engine::DateTime::make(2026, 3, 14, 9, 0, 0));
        (void)game_player::_instance();  // made first: a new record wipes the store
    }
    CollectScript& make_pile(int mood) {
        engine::prefs().set_int(day_keys::mood, mood);
        engine::SceneObject& object = make_object("RandomReward_gui");
        CollectScript& pile = object.add_component<CollectScript>();
        step();
        return pile;
    }
};

TEST_F(Collect, OnlineAccrualFollowsTheMoodOnceAndStopsAtTwelveHours) {
    struct accrual_case {
        int mood;
        double seconds;
    };
    for (const accrual_case c :
         {accrual_case{1, 3600}, accrual_case{5, 3600}, accrual_case{10, 3600}, accrual_case{1, 5 * 3600},
          accrual_case{5, 5 * 3600}, accrual_case{10, 5 * 3600}, accrual_case{5, 2 * 86400},
          accrual_case{10, 2 * 86400}}) {
        SCOPED_TRACE(testing::Message() << "mood " << c.mood << ", " << c.seconds << " s");
        engine::prefs().delete_all();
        CollectScript& pile = make_pile(c.mood);
        clock().advance_seconds(c.seconds);
        pile.AddNowCollectNum();
        const int accrued = int(std::min(c.seconds, 43200.0));
        const float factor = CollectScript::GetMoodMagnification(c.mood);
        EXPECT_EQ(pile.GetNowCollectTime(), accrued);
        EXPECT_EQ(pile.GetNowCollectDiaNum(), int(std::ceil(0.0165f * factor * float(accrued))));
        EXPECT_EQ(pile.GetNowCollectFellNum(), int(std::ceil(0.2f * factor * float(accrued))));
        clock().advance_seconds(600);
        pile.AddNowCollectNum();
        if (c.seconds >= 43200) EXPECT_EQ(pile.GetNowCollectTime(), 43200) << "a full pile takes no more";
        engine::destroy(&pile.object());
        step();
    }
}

// The same hours earn the same, seen online or projected and settled after an absence.
TEST_F(Collect, AnAbsenceEarnsWhatTheSameHoursOnlineEarn) {
    for (const int mood : {1, 5, 10}) {
        SCOPED_TRACE(mood);
        engine::prefs().delete_all();
        CollectScript& online = make_pile(mood);
        clock().advance_seconds(5 * 3600);
        online.AddNowCollectNum();

        CollectScript& offline = make_pile(mood);
        offline.ResetCollect();
        s_t_task leisure;
        leisure.m_id = 1;
        leisure.m_type = {11};
        leisure.m_start_time = 1;
        leisure.m_end_time = 86399;
        CollectScript::projection p = offline.project({leisure}, leisure, 9 * 3600, mood);
        game_player::_instance().SetCollectList(p.dia, p.fell);
        offline.StartCountNum(5 * 3600);
        EXPECT_EQ(offline.GetNowCollectTime(), online.GetNowCollectTime());
        EXPECT_NEAR(offline.m_collect_dia_num, online.m_collect_dia_num, 1e-3);
        EXPECT_NEAR(offline.m_collect_good_num, online.m_collect_good_num, 1e-2);
        engine::destroy(&online.object());
        engine::destroy(&offline.object());
        step();
    }
}

// A full pile across starts and returns: its projection is empty by design, and it stays what the
// twelve hours earned until it is claimed.
TEST_F(Collect, AFullPileStaysFullAcrossReturnsUntilItIsClaimed) {
    CollectScript* pile = &make_pile(5);
    clock().advance_seconds(13 * 3600);
    pile->AddNowCollectNum();
    const double full_dia = pile->m_collect_dia_num, full_good = pile->m_collect_good_num;
    ASSERT_EQ(pile->GetNowCollectDiaNum(), 713);
    for (const int away : {60, 5 * 3600, 11 * 86400}) {
        SCOPED_TRACE(away);
        pile->CountNowCollectNum();  // the game goes away
        engine::destroy(&pile->object());
        step();
        clock().advance_seconds(away);
        pile = &make_pile(5);  // and comes back
        pile->StartCountNum(away);
        clock().advance_seconds(10);
        pile->AddNowCollectNum();
        EXPECT_EQ(pile->GetNowCollectTime(), 43200);
        EXPECT_DOUBLE_EQ(pile->m_collect_dia_num, full_dia);
        EXPECT_DOUBLE_EQ(pile->m_collect_good_num, full_good);
    }
}

// A projection made before more accrued online (the game was then killed, so no new one was made)
// pays only what is left of the twelve hours.
TEST_F(Collect, AStaleProjectionPaysNoMoreThanTheHoursLeft) {
    CollectScript& pile = make_pile(5);
    pile.CountNowCollectNum();
    ASSERT_FALSE(game_player::_instance().GetCollectDiaList().empty());
    clock().advance_seconds(2 * 3600);
    pile.AddNowCollectNum();
    pile.StartCountNum(20 * 3600);
    EXPECT_EQ(pile.GetNowCollectTime(), 43200);
    // Two hours online and ten of the projection (whose moods follow her day): never fourteen.
    EXPECT_LE(pile.m_collect_dia_num, 0.0165 * 43200 + 1e-3);
    EXPECT_GT(pile.m_collect_dia_num, 0.0165 * 43200 * 0.9);
    EXPECT_LE(pile.m_collect_good_num, 0.2 * 43200 + 1e-2);

    // A new game has no projection: time away neither earns nor counts.
    pile.ResetCollect();
    game_player::_instance().SetCollectList({}, {});
    pile.StartCountNum(3600);
    EXPECT_EQ(pile.GetNowCollectTime(), 0);
    EXPECT_EQ(pile.GetNowCollectDiaNum(), 0);
}

TEST_F(Collect, AFullPileRefillsOnlyATotalThatIsEmpty) {
    CollectScript& pile = make_pile(5);
    for (const bool dia_empty : {false, true}) {
        SCOPED_TRACE(dia_empty);
        pile.m_collect_time = 43200;
        pile.m_collect_dia_num = dia_empty ? 0 : 500;
        pile.m_collect_good_num = dia_empty ? 4000 : 0;
        pile.AddNowCollectNum();
        if (dia_empty) {
            EXPECT_GE(pile.m_collect_dia_num, 680);
            EXPECT_LT(pile.m_collect_dia_num, 880);
            EXPECT_EQ(pile.m_collect_good_num, 4000);
        } else {
            EXPECT_EQ(pile.m_collect_dia_num, 500);
            EXPECT_GE(pile.m_collect_good_num, 6000);
            EXPECT_LT(pile.m_collect_good_num, 8000);
        }
    }
}

TEST_F(Collect, AClaimPaysSavesAndResetsAndTheVideoIsOfferedForMiddlePiles) {
    game_player& player = game_player::_instance();
    CollectScript& pile = make_pile(5);
    engine::SceneObject& offer = make_object("collect_offer");
    offer.set_active(false);
    pile.m_plan = offer.ref();

    clock().advance_seconds(59);
    pile.AddNowCollectNum();
    const int balance = player.get_dia();
    pile.ClickCollect();  // under a minute: paid at once
    EXPECT_FALSE(offer.active_self());
    EXPECT_EQ(player.get_dia(), balance + 1) << "0.97 diamonds round up";
    EXPECT_EQ(pile.GetNowCollectTime(), 0);
    EXPECT_EQ(engine::prefs().get_int(collect_keys::time, -1), 0);
    bool reset_told = false;
    for (const auto& m : delivered()) reset_told |= m->m_type == "CollectResetUI";
    EXPECT_TRUE(reset_told);

    clock().advance_seconds(3600);
    pile.AddNowCollectNum();
    const int owed = pile.GetNowCollectDiaNum();
    pile.ClickCollect();
    EXPECT_TRUE(offer.active_self()) << "an hour's pile offers the video";
    EXPECT_EQ(player.get_dia(), balance + 1) << "nothing paid yet";
    engine::SceneObject& no = make_object("no", &offer);
    pile.click(&no);
    EXPECT_FALSE(offer.active_self());
    EXPECT_EQ(player.get_dia(), balance + 1 + owed);
    EXPECT_EQ(pile.GetNowCollectDiaNum(), 0);
}

TEST_F(Collect, AClaimListsWhatItPaidOnTheReceiptOnceItsIconsHaveLanded) {
    static test_day::stand_in_room_screen* screen = nullptr;
    test_day::journal calls;
    test_day::stand_in_room_screen room;
    room.calls = &calls;
    screen = &room;
    day_neighbours::room_screen.plug([]() -> day_room_screen* { return screen; });
    CollectScript& pile = make_pile(10);

    clock().advance_seconds(3600);
    pile.AddNowCollectNum();
    const int dia = pile.GetNowCollectDiaNum(), fell = pile.GetNowCollectFellNum();
    ASSERT_GT(dia, 0);
    ASSERT_GT(fell, 0);
    pile.SettleCollect(1);
    advance_seconds(3.4);
    EXPECT_EQ(calls, (test_day::journal{"UpdateDia"})) << "the icons are still flying";
    advance_seconds(0.2);
    EXPECT_EQ(calls, (test_day::journal{"UpdateDia", fmt::format("ShowReceipt {} {}", dia, fell)}));

    calls.clear();
    pile.SettleCollect(3);  // the watched video pays three times, and the receipt says so
    advance_seconds(3.6);
    EXPECT_EQ(calls, (test_day::journal{"UpdateDia", fmt::format("ShowReceipt {} {}", 3 * dia, 3 * fell)}));

    calls.clear();
    pile.ResetCollect();
    pile.SettleCollect(1);  // nothing accrued: no receipt
    advance_seconds(3.6);
    EXPECT_EQ(calls, (test_day::journal{"UpdateDia"}));
    day_neighbours::room_screen.plug(nullptr);
}

}  // namespace
