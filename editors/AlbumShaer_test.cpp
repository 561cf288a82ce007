// The album's unlock pop-up in the room: it waits while the room screen is covered or the new game is
// in its guide, pays a picture once with its unlock (a second unlock pays nothing), keeps the unlock's
// game day, and pays the video offer only for a video watched; the album page lists what is unlocked.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "editors/AlbumShaer.h"
#include "editors/Album_gui.h"
#include "editors/editors_components.h"
#include "engine/prefs/pref_store.h"
#include "life/day_keys.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/room_scene_test.h"

namespace {

class AlbumPopup : public room_ui::testing::RoomSceneTest {
  protected:
    void SetUp() override {
        register_editors_components();  // the room screen carries the pop-up and the page
        RoomSceneTest::SetUp();
        engine::prefs().set_int("NewTrainGameInitValue", 4);
        engine::prefs().set_int(day_keys::days, 6);
        // The room screen as a normal day shows it.
        engine::SceneObject* hud = TrainMainPage::_instance->m_gui.get();
        for (engine::SceneObject* o = hud; o; o = o->parent()) o->set_active(true);
        step();
        popup = AlbumShaer::_instance.get();
        ASSERT_NE(popup, nullptr);
        first = game_data::_instance().get_t_Album().at(0);
    }
    static game_player& player() { return game_player::_instance(); }
    void press_offer(const char* button) {
        popup->click(popup->m_select->find_child(button));
        step();
    }

    AlbumShaer* popup = nullptr;
    s_t_value first;
};

TEST_F(AlbumPopup, ItWaitsForTheRoomScreenAndTheGuideWithoutTouchingTheStage) {
    const int before = player().m_dia;
    engine::prefs().set_int("NewTrainGameInitValue", 3);
    EXPECT_FALSE(popup->ShowAlbumMessage(first));
    EXPECT_EQ(engine::prefs().get_int("NewTrainGameInitValue"), 3);
    engine::prefs().set_int("NewTrainGameInitValue", 4);
    TrainMainPage::_instance->m_gui->set_active(false);
    EXPECT_FALSE(popup->ShowAlbumMessage(first));
    EXPECT_EQ(engine::prefs().get_int("NewTrainGameInitValue"), 4);
    EXPECT_EQ(player().m_dia, before);
    EXPECT_EQ(player().get_collection_int(first.key), -1);
    EXPECT_FALSE(popup->showing());
}

TEST_F(AlbumPopup, APictureIsPaidOnceWithItsUnlockAndKeepsItsDay) {
    const int before = player().m_dia;
    ASSERT_TRUE(popup->ShowAlbumMessage(first));
    EXPECT_TRUE(popup->showing());
    EXPECT_EQ(player().m_dia, before + first.value_3);
    EXPECT_EQ(player().get_collection_int(first.key), 1);
    EXPECT_EQ(player().get_collectionTime_int(first.key), 6);
    EXPECT_FALSE(TrainMainPage::_instance->m_gui->active_self());  // the pop-up covers the room screen
    press_offer("no");
    EXPECT_EQ(player().m_dia, before + first.value_3);
    EXPECT_TRUE(TrainMainPage::_instance->m_gui->active_self());

    // The day asking again (a restart before it moved on) shows nothing and pays nothing.
    EXPECT_TRUE(popup->ShowAlbumMessage(first));
    EXPECT_FALSE(popup->showing());
    EXPECT_EQ(player().m_dia, before + first.value_3);
}

TEST_F(AlbumPopup, TheVideoOfferPaysTwiceMoreOnlyForAVideoWatched) {
    const struct {
        standins::ad_outcome outcome;
        int more;
    } cases[] = {{standins::ad_outcome::skipped, 0}, {standins::ad_outcome::completed, 2}};
    const auto& rows = game_data::_instance().get_t_Album();
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        standins::current_settings().ads = cases[i].outcome;
        const int before = player().m_dia;
        ASSERT_TRUE(popup->ShowAlbumMessage(rows.at(i)));
        press_offer("ok");
        advance_seconds(3);
        EXPECT_EQ(player().m_dia, before + rows.at(i).value_3 * (1 + cases[i].more));
        EXPECT_FALSE(popup->showing());
    }
}

TEST_F(AlbumPopup, ThePageListsTheUnlockedPicturesAndTheShareUnlocked) {
    ASSERT_TRUE(popup->ShowAlbumMessage(first));
    press_offer("no");
    press("room_screen/gui/BottomRight/bt_ment");
    press("room_screen/gui/menu/album_gui");
    step(10);
    Album_gui* page = Album_gui::_instance.get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_items_view->child_count(), 1u);
    EXPECT_EQ(text("room_screen/holdings/album_gui/page/progress/num"), "33%");
    EXPECT_EQ(text("room_screen/holdings/album_gui/page/items/1/time"), "2020/07/30");  // game day 6
}

}  // namespace
