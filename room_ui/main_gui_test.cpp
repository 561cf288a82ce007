// The main view's minors' notice: once a run for a player without an adult's record, with the play
// time left today and never a negative one.

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "engine/prefs/pref_store.h"
#include "room_ui/main_gui.h"
#include "room_ui/room_scene_test.h"

namespace room_ui::testing {
namespace {

using MinorsNotice = RoomSceneTest;

TEST_F(MinorsNotice, ShowsTheTimeLeftOnceARunAndNeverToAnAdult) {
    struct notice_case {
        const char* record;  // the stored identity-card number, "" for none
        int played;
        const char* text;  // the notice's line, or "" for no notice
    };
    // Wednesday 2026-03-11: a weekday's hour and a half.
    const notice_case cases[] = {
        {"110101199004051234", 0, ""},
        {"", 600, "未成年人工作日每天可以游戏1.5小时，今天还剩1小时20分钟。"},
        {"110101201504051234", 6000, "未成年人工作日每天可以游戏1.5小时，今天还剩0小时0分钟。"},
    };
    for (const notice_case& c : cases) {
        SCOPED_TRACE(c.record);
        clock().set_local(engine::DateTime::make(2026, 3, 11, 15, 0, 0));
        game_player& player = game_player::_instance();
        engine::prefs().delete_key("CertificationCode");
        if (*c.record) player.SetCertificationCode(c.record);
        player.SetLogineTime(c.played);
        post(msg("hide_select_dialog"));
        main_gui& view = make_object("main_view").add_component<main_gui>();
        step();
        view.OpenMainVive();
        step();
        EXPECT_EQ(shown("ui_root/select_dialog/gui"), *c.text != 0);
        if (*c.text) EXPECT_EQ(text("ui_root/select_dialog/gui/des"), c.text);

        post(msg("hide_select_dialog"));
        view.OpenMainVive();
        step();
        EXPECT_FALSE(shown("ui_root/select_dialog/gui")) << "once while the view lives";
        engine::destroy(&view.object());
        step();
    }
}

}  // namespace
}  // namespace room_ui::testing
