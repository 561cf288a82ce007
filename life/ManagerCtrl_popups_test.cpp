// The popups the room shows by itself: one at a time and only while the room screen is up (the
// welcome back after an absence, then the ad offer, then the promo page); the album picture's
// announcement, tried until the room screen shows it, never over another popup, and given up when the
// room has no screen.

#include <gtest/gtest.h>

#include "life/test_day.h"

namespace {

using test_day::DayTest;

TEST_F(DayTest, TheAlbumPictureWaitsForTheRoomScreenAndStopsWithoutOne) {
    returning_player(4);
    ManagerCtrl& manager = make_day(false);
    manager.NewCollection("album_01", 1);
    auto& screen = pieces().room_screen;
    screen.panel_active = false;  // another popup is up
    screen.album_shows = false;
    calls.clear();
    (void)manager.ShowAlbumMessage();
    run_for(5, 0.1f);
    EXPECT_EQ(count("ShowAlbumMessage album_01"), 0) << "not over another popup";

    screen.panel_active = true;  // up again, but the album is not ready to show it
    run_for(6, 0.1f);
    EXPECT_GE(count("ShowAlbumMessage album_01"), 2) << "every 2 s";
    EXPECT_LE(count("ShowAlbumMessage album_01"), 3);

    pieces().with_room_screen = false;  // the room screen is gone
    calls.clear();
    run_for(10, 0.1f);
    EXPECT_TRUE(calls.empty()) << "no more tries";
}

TEST_F(DayTest, StartUpPopupsShowOneAtATimeAndOnlyWhileTheRoomScreenIsUp) {
    game_data::_instance().m_distribution_channel = channel_android_universal;
    game_data::_instance().m_review = 0;
    returning_player(4);
    auto& screen = pieces().room_screen;
    screen.panel_active = false;  // the room screen is not up yet
    ManagerCtrl& manager = make_day(false);
    absence_earns(7200, 30, 8);
    manager.LastLoginInterval(7200);  // two hours away
    auto ads_rearmed = [this] {
        int n = 0;
        for (const auto& m : delivered()) n += m->m_type == "InstantiateAds";
        return n;
    };
    run_for(10, 0.1f);
    EXPECT_EQ(count("InstantiateOfflineReward 30 8"), 0) << "not while the room screen is away";
    EXPECT_EQ(ads_rearmed(), 0);

    screen.panel_active = true;
    run_for(2.1, 0.1f);
    EXPECT_EQ(count("InstantiateOfflineReward 30 8"), 1) << "what the absence earned";
    manager.StartList();  // another trigger, such as an activity starting
    run_for(10, 0.1f);
    EXPECT_EQ(ads_rearmed(), 0) << "nothing else while the popup is up";
    EXPECT_EQ(count("OpenTaobaoPage"), 0);

    screen.panel_active = true;  // the popup closed
    manager.StartList();
    EXPECT_EQ(ads_rearmed(), 1) << "the ad offer next";
    EXPECT_EQ(count("OpenTaobaoPage"), 0);
    run_for(2.1, 0.1f);
    EXPECT_EQ(count("OpenTaobaoPage"), 1) << "then the promo page";
    EXPECT_EQ(count("InstantiateOfflineReward 30 8"), 1);
    EXPECT_TRUE(manager.func.empty());
}

TEST_F(DayTest, OnlyAnHourAwayInNormalPlayThatEarnedSomethingIsWelcomedBack) {
    struct Case {
        int stage, seconds, dia, feel;
        bool welcomed;
    };
    for (const Case c : {Case{4, 3600, 5, 0, true}, Case{4, 3599, 5, 1, false}, Case{4, 7200, 0, 0, false},
                         Case{3, 7200, 5, 1, false}, Case{4, 86400, 0, 2, true}}) {
        SCOPED_TRACE(
            fmt::format("stage {}, {} s away, {} diamonds, {} affection", c.stage, c.seconds, c.dia, c.feel));
        restart_run();
        start_bus();
        calls.clear();
        returning_player(c.stage);
        pieces().room_screen.panel_active = false;
        ManagerCtrl& manager = make_day(false);
        absence_earns(c.seconds, c.dia, c.feel);
        manager.LastLoginInterval(c.seconds);
        run_for(0.2, 0.05f);
        const bool queued =
            std::ranges::find(manager.func, ManagerCtrl::popup::OpenOfflineReward) != manager.func.end();
        EXPECT_EQ(queued, c.welcomed);
        EXPECT_EQ(reward_layer().GetNowCollectTime(), std::min(c.seconds, 43200))
            << "the absence is settled either way";
    }
}

}  // namespace
