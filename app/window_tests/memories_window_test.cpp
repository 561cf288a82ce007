// The chapter browser in the window, as a player meets it: opened from the room screen's chapter line,
// its first page of cards (the first chapter to replay, the second ready to unlock, the rest out of
// reach), the caption of a chapter still out of reach with what it asks for, and the caption of the
// one ready, with its unlock button. Runs on a virtual display of its own and skips where Xvfb cannot
// start.

#include "app/window_tests/game_window_test.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "core/timer.h"
#include "director/speak_gui_ex.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "life/day_keys.h"
#include "room_ui/room_keys.h"

namespace {

class MemoriesWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        clock().set_local(engine::DateTime::make(2026, 3, 14, 10, 0, 0));
    }
    // A returning player at affection level 2 who owns a rose: the second chapter is hers to unlock.
    static void player_at_level_two() {
        returning_player();
        game_player& record = game_player::_instance();
        record.m_eGoodFeeling = 150;
        record.add_item_json(230001, 1);
        engine::PrefStore& store = engine::prefs();
        store.set_int(room_keys::prompted_level, 2);
        store.set_int(day_keys::game_time, 36000);
        store.set_string(day_keys::world_time, std::to_string(timer::now()));
    }
    // Game time in frames of a tenth of a second, where no single frame matters.
    void pass(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            ASSERT_TRUE(m_window->poll_events());
            step(1, 0.1f);
            m_window->present();
        }
    }
    // Any object by path from a root of the scene, active or not.
    static engine::SceneObject* find_any(std::string_view path) {
        const std::size_t slash = path.find('/');
        engine::SceneObject* root = engine::find_object(path.substr(0, slash));
        if (!root || slash == std::string_view::npos) return root;
        return root->find(path.substr(slash + 1));
    }
    void click_object(const char* path) {
        engine::SceneObject* o = find(path);
        ASSERT_NE(o, nullptr) << path;
        click_at_ui(engine::to_ui_space(*o, engine::Vec3(0.0f)));
    }
};

constexpr const char* kPage = "ui_root/room_screen/holdings/memories_gui/page";

TEST_F(MemoriesWindowTest, TheChapterLineOpensThePageOfCardsAndACardItsCaption) {
    player_at_level_two();
    open_scene("roomyj");
    pass(3);
    click_object("ui_root/room_screen/gui/Top/bt_errand");
    pass(1);
    const engine::Image page = engine::capture_screen();
    for (const char* card : {"/cards/1/chapter_slogen", "/cards/2/chapter_slogen", "/cards/2/unlock/Label",
                             "/cards/3/show/Label"})
        expect_text(page, (std::string(kPage) + card).c_str());
    engine::testing::expect_close_to_reference(page, "app/window_tests/memories_page_reference.png");

    click_object("ui_root/room_screen/holdings/memories_gui/page/cards/3/show");
    pass(0.5);
    const engine::Image out_of_reach = engine::capture_screen();
    expect_text(out_of_reach, "ui_root/room_screen/holdings/memories_gui/page/show_chapter_caption/slogan");
    engine::testing::expect_close_to_reference(out_of_reach,
                                               "app/window_tests/memories_locked_reference.png");

    click_object("ui_root/room_screen/holdings/memories_gui/page/show_chapter_caption/close");
    pass(0.5);
    click_object("ui_root/room_screen/holdings/memories_gui/page/cards/2/unlock");
    pass(0.5);
    const engine::Image ready = engine::capture_screen();
    expect_text(ready, "ui_root/room_screen/holdings/memories_gui/page/show_chapter_caption/button/Label");
    engine::testing::expect_close_to_reference(ready, "app/window_tests/memories_unlockable_reference.png");
}

// The festival in the chapter: the painted street behind her, seen through the chapter camera.
TEST_F(MemoriesWindowTest, TheFestivalPlaysOverItsPaintedBackdrop) {
    player_at_level_two();
    open_scene("roomyj");
    pass(3);
    // As the browser plays a chapter: the room screen goes away while it plays.
    find("ui_root/room_screen/gui")->set_active(false);
    play("post play_director s:memory_3 s:festival\n", 2);
    const engine::UILabel* line = find("ui_root/speak")->get_component<speak_gui_ex>()->m_Speaktext.get();
    ASSERT_NE(line, nullptr);
    const auto showing = [&](const char* text) {
        for (int i = 0; i < 200 && line->text() != text; ++i) pass(0.1);
        return line->text() == text;
    };
    ASSERT_TRUE(showing("There she is, waiting for me by the shrine gate!"));
    pass(2);
    EXPECT_TRUE(find_any("chapter_panel/Girl_Texture")->active_self());
    click_object("ui_root/speak/text_panel/skip");
    ASSERT_TRUE(showing("Wow, the first firework! So big and bright!"));
    pass(3);
    EXPECT_TRUE(find_any("chapter_panel/background")->active_self());
    EXPECT_FALSE(find_any("chapter_panel/Girl_Texture")->active_self());
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/chapter_backdrop_reference.png");
}

// A dance item used: she dances in the middle of her room with the dance controls in place of the
// room screen; breaking it off brings the room screen back.
TEST_F(MemoriesWindowTest, ADanceItemSwapsTheRoomScreenForTheDanceControls) {
    player_at_level_two();
    open_scene("roomyj");
    pass(3);
    sys::use_item(game_data::_instance().get_t_item(700001), false, true);
    pass(5);
    engine::SceneObject* stop = find("ui_root/appear/dance/bottom/bt_break");
    ASSERT_NE(stop, nullptr);
    EXPECT_FALSE(find_any("ui_root/room_screen/gui")->active_self());
    const engine::Image dancing = engine::capture_screen();
    for (const char* caption :
         {"ui_root/appear/dance/bottom/bt_break/caption", "ui_root/appear/dance/bottom_right/bt_FBAD/caption",
          "ui_root/appear/dance/right/caption"})
        expect_text(dancing, caption);
    engine::testing::expect_close_to_reference(dancing, "app/window_tests/dance_page_reference.png");

    click_object("ui_root/appear/dance/bottom/bt_break");
    pass(3);
    EXPECT_TRUE(find_any("ui_root/room_screen/gui")->active_self());
    EXPECT_FALSE(find_any("ui_root/appear/dance")->active_self());
}

}  // namespace
