/*
 * Drives the keyboard as the room does: a posted message opens it and pressed buttons type. The
 * tests cover typing and confirming, clearing, and messages that carry no label.
 */
#include "room_ui/keyboard.h"

#include <gtest/gtest.h>

#include "room_ui/room_scene_test.h"

namespace room_ui::testing {
namespace {

class Keyboard : public RoomSceneTest {
  protected:
    // The label starts with text, so the tests can tell appending from replacing.
    engine::UILabel& edited() {
        engine::SceneObject& o = make_object("name_field");
        auto& label = o.add_component<engine::UILabel>();
        label.set_text("ab");
        return label;
    }
};

TEST_F(Keyboard, StaysHiddenUntilAskedThenTypesIntoTheLabel) {
    EXPECT_FALSE(shown("ui_root/keyboard"));
    engine::UILabel& label = edited();
    post(msg("show_keyboard", {}, {&label}));
    EXPECT_TRUE(shown("ui_root/keyboard"));
    EXPECT_FALSE(shown("ui_root/common"));
    EXPECT_EQ(text("ui_root/keyboard/show_text"), "ab");
    press("ui_root/keyboard/c");
    press("ui_root/keyboard/7");
    EXPECT_EQ(text("ui_root/keyboard/show_text"), "abc7");
    // The edited label keeps its old text until "ok" is pressed.
    EXPECT_EQ(label.text(), "ab");
    press("ui_root/keyboard/ok");
    EXPECT_EQ(label.text(), "abc7");
    EXPECT_FALSE(shown("ui_root/keyboard"));
    EXPECT_TRUE(shown("ui_root/common"));
}

TEST_F(Keyboard, ClearThenOkWritesAnEmptyText) {
    engine::UILabel& label = edited();
    post(msg("show_keyboard", {}, {&label.object()}));  // an object that carries the label
    press("ui_root/keyboard/clear");
    press("ui_root/keyboard/ok");
    EXPECT_EQ(label.text(), "");
}

TEST_F(Keyboard, RefusesAnythingButALabel) {
    engine::SceneObject& plain = make_object("plain");
    // Three refusals: an object without a label, a message with no objects, and an entry that is
    // itself a message. None may open the keyboard.
    post(msg("show_keyboard", {}, {&plain}));
    post(msg("show_keyboard", {}, {}));
    post(msg("show_keyboard", {}, {std::make_shared<s_message>("x")}));
    EXPECT_FALSE(shown("ui_root/keyboard"));
}

}  // namespace
}  // namespace room_ui::testing
