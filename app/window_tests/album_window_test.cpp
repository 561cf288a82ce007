// The album in the window, as a player meets it: the morning stretch unlocks its first picture in the
// pop-up over the room (its caption, its diamonds and the video offer), and the room screen's menu
// opens the album with the picture on the day it was unlocked. Runs on a virtual display of its own
// and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "core/game_player.h"
#include "core/timer.h"
#include "editors/AlbumShaer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "life/day_keys.h"

namespace {

class AlbumWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        clock().set_local(engine::DateTime::make(2026, 3, 14, 6, 30, 0));
    }
    void pass(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            ASSERT_TRUE(m_window->poll_events());
            step(1, 0.1f);
            m_window->present();
        }
    }
    void click_object(const char* path) {
        engine::SceneObject* o = find(path);
        ASSERT_NE(o, nullptr) << path;
        click_at_ui(engine::to_ui_space(*o, engine::Vec3(0.0f)));
    }
};

TEST_F(AlbumWindowTest, TheDayUnlocksAPictureAndTheAlbumShowsIt) {
    returning_player();
    engine::PrefStore& store = engine::prefs();
    store.set_int(day_keys::game_time, 23400);
    store.set_string(day_keys::world_time, std::to_string(timer::now()));
    open_scene("roomyj");
    for (int i = 0; i < 100 && !(AlbumShaer::_instance && AlbumShaer::_instance->showing()); ++i) pass(0.1);
    ASSERT_TRUE(AlbumShaer::_instance && AlbumShaer::_instance->showing());
    pass(1);
    expect_text(engine::capture_screen(), "ui_root/room_screen/album_popup/gui/caption");
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/album_unlock_reference.png");

    click_object("ui_root/room_screen/album_popup/gui/select/no");
    pass(0.5);
    click_object("ui_root/room_screen/gui/BottomRight/bt_ment");
    pass(0.5);
    click_object("ui_root/room_screen/gui/menu/album_gui");
    pass(2);
    const engine::Image album = engine::capture_screen();
    expect_text(album, "ui_root/room_screen/holdings/album_gui/page/items/1/time");
    engine::testing::expect_close_to_reference(album, "app/window_tests/album_page_reference.png");
}

}  // namespace
