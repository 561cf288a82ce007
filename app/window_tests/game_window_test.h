#pragma once
// The real game in a window on a virtual display of the test's own: the game's components
// registered, a scene from the build, and input scripts run a frame at a time as the runner runs them.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/registration.h"
#include "core/game_player.h"
#include "engine/backends/sdl/window_test_fixture.h"
#include "engine/prefs/pref_store.h"
#include "engine/runner/input_script.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "life/day_keys.h"

class GameWindowTest : public engine::testing::WindowTest {
  protected:
    void open_scene(const std::string& name) { ASSERT_TRUE(engine::load_scene(name)) << name; }
    void SetUp() override {
        app::register_game();
        WindowTest::SetUp();
    }
    // A player who has played before and holds an adult's real-name record: the room opens on its
    // screen, with neither the heroine choice nor the minors' notice. `adult` false: a minor's record.
    static void returning_player(bool adult = true) {
        (void)game_player::_instance();  // made first: a new record wipes the store
        engine::PrefStore& store = engine::prefs();
        if (adult) {
            store.set_int("isCertification", 1);
            store.set_string("CertificationCode", "******19900405****");
        }
        store.set_int(day_keys::stage, 4);
    }
    // A first start's heroine choice put aside, for tests of the room as it stands before any day runs.
    void set_aside_heroine_choice() {
        frames(1);
        if (engine::SceneObject* choice = engine::find_object("ui_root/role_select(Clone)"))
            engine::destroy(choice);
    }
    // The label at `path` is shown and its text drawn in the capture.
    void expect_text(const engine::Image& shot, const char* path) {
        SCOPED_TRACE(path);
        engine::SceneObject* o = find(path);
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->active_in_hierarchy());
        engine::testing::expect_text_pixels(shot, *o->get_component<engine::UILabel>());
    }
    void play(const std::string& lines, int frame_count) {
        const auto file = writable() / "test.script";
        std::ofstream(file) << lines;
        auto script = engine::InputScript::load(file);
        ASSERT_TRUE(script);
        for (int i = 0; i < frame_count; ++i) {
            frame(i + 1 == frame_count);
            script->advance(kFrame);
        }
        EXPECT_EQ(script->failures(), 0);
    }
};
