// The album picture's announcement: tried until the room screen shows it, never over another popup,
// and given up when the room has no screen.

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

}  // namespace
