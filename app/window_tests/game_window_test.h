#pragma once
// The real game in a window on a virtual display of the test's own: the game's components
// registered, a scene from the build, and input scripts run a frame at a time as the runner runs them.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/registration.h"
#include "engine/backends/sdl/window_test_fixture.h"
#include "engine/runner/input_script.h"
#include "engine/scene/scene_loader.h"

class GameWindowTest : public engine::testing::WindowTest {
protected:
    void open_scene(const std::string& name) { ASSERT_TRUE(engine::load_scene(name)) << name; }
    void SetUp() override {
        app::register_game();
        WindowTest::SetUp();
    }
    void play(const std::string& lines, int frame_count) {
        const auto file = writable() / "test.script";
        std::ofstream(file) << lines;
        auto script = engine::InputScript::load(file);
        ASSERT_TRUE(script);
        for (int i = 0; i < frame_count; ++i) {
            frames(1);
            script->advance(kFrame);
        }
        EXPECT_EQ(script->failures(), 0);
    }
};
