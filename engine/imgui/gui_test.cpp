#include <string>

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/imgui/gui.h"
#include "engine/input/input.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// A debug panel with one of each control.
struct DebugPanel : GuiBehaviour {
    static constexpr const char* component_type_name = "ImguiTestPanel";
    int clicks = 0;
    bool sound = false;
    float speed = 1;
    std::string name = "girl";
    void on_gui(Gui& g) override {
        g.box({0, 0, 300, 400}, "debug");
        g.label({10, 10, 200, 20}, "speed " + std::to_string(int(speed)));
        if (g.button({10, 40, 100, 30}, "add")) ++clicks;
        sound = g.toggle({10, 80, 100, 30}, sound, "sound");
        speed = g.horizontal_slider({10, 120, 200, 20}, speed, 0, 10);
        name = g.text_field({10, 150, 200, 30}, name, 6);
    }
};

class Imgui : public testing::EngineTest {
  protected:
    Imgui() {
        device().set_screen(800, 600, 160);
        panel = &make_object("debug").add_component<DebugPanel>();
    }
    // Input positions are from the bottom; panels from the top.
    static Vec2 at(float x, float y_from_top) { return {x, 600 - y_from_top}; }
    DebugPanel* panel = nullptr;
};

TEST_F(Imgui, ButtonPressedByInjectedInput) {
    input().queue_click(at(50, 55));
    step();
    EXPECT_EQ(panel->clicks, 1);
    step();
    EXPECT_EQ(panel->clicks, 1);

    // Pressed on the button but released off it: no click.
    input().queue_mouse_move(at(50, 55));
    input().queue_mouse_button(0, true);
    step();
    EXPECT_TRUE(gui().draw_list()[2].active);
    input().queue_mouse_move(at(250, 55));
    input().queue_mouse_button(0, false);
    step();
    EXPECT_EQ(panel->clicks, 1);

    // A click beside it does nothing.
    input().queue_click(at(150, 55));
    step();
    EXPECT_EQ(panel->clicks, 1);
}

TEST_F(Imgui, ToggleSliderAndTextField) {
    input().queue_click(at(20, 90));
    input().queue_mouse_move(at(10, 130));
    input().queue_mouse_button(0, true);
    input().queue_mouse_move(at(160, 130));  // dragged to three quarters
    input().queue_mouse_button(0, false);
    step();
    EXPECT_TRUE(panel->sound);
    EXPECT_FLOAT_EQ(panel->speed, 7.5f);

    input().queue_text("x");  // no field has the keyboard yet
    step();
    EXPECT_EQ(panel->name, "girl");
    input().queue_click(at(20, 160));
    input().queue_text("\b\b小美你好");
    step();
    EXPECT_EQ(panel->name, "gi小美你好");  // cut at 6 characters
    input().queue_click(at(500, 500));     // a press elsewhere lets the keyboard go
    step();
    EXPECT_FALSE(gui().has_keyboard_focus());
}

TEST_F(Imgui, PaintPassRecordsTheDrawList) {
    step();
    const auto& list = gui().draw_list();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].kind, GuiDrawCommand::Kind::box);
    EXPECT_EQ(list[1].text, "speed 1");
    EXPECT_EQ(list[2].kind, GuiDrawCommand::Kind::button);
    EXPECT_FLOAT_EQ(list[4].value, 0.1f);
    EXPECT_EQ(list[5].text, "girl");

    panel->set_enabled(false);
    step();
    EXPECT_TRUE(gui().draw_list().empty());
}

}  // namespace
}  // namespace engine
