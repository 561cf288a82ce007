/*
 * Runs script lines against a small interface and checks the events, values and dumps that come
 * out. Most tests queue input with a command, call step so that the frame takes it in, and only
 * then look at the result. Others check that lines which cannot act return false, or compare a
 * dump with a scene built to hold one case of each kind.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/runner/input_script.h"
#include "engine/runner/script_commands.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shown_text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_overflow.h"
#include "engine/ui/ui_commands.h"
#include "engine/ui/ui_test_fixture.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

class UIScript : public testing::UITest {
  protected:
    // The command table is static and outlives a test, so the destructor takes the listed names
    // out again.
    UIScript() { register_ui_script_commands(); }
    ~UIScript() override {
        for (const char* name :
             {"click", "click if", "tap", "point", "type", "key", "dump ui", "dump overflow", "dump chinese"})
            ScriptCommands::remove(name);
    }
};

TEST_F(UIScript, ClickGoesThroughThePointerToWhatIsOnTop) {
    SceneObject& menu = panel("menu", 0);
    hit_sprite("ok", menu, {0, 0}, {100, 50});
    EXPECT_TRUE(ScriptCommands::run("click /ui_root/menu/ok"));
    EXPECT_TRUE(events.empty());  // the input arrives with the next frame
    step();
    EXPECT_EQ(pointer_events(), (Events{"ok.press", "ok.release", "ok.click"}));

    // A higher panel covering the button takes the click instead, and the script says so.
    events.clear();
    // Depth 5 lies above the menu's 0, and the 400 by 400 blocker covers the button's centre.
    SceneObject& cover = panel("cover", 5);
    hit_sprite("blocker", cover, {0, 0}, {400, 400});
    // Still true: the click was queued, even though another object will get it.
    EXPECT_TRUE(ScriptCommands::run("click /ui_root/menu/ok"));
    step();
    EXPECT_EQ(pointer_events(), (Events{"blocker.press", "blocker.release", "blocker.click"}));
    EXPECT_EQ(log().count(LogKind::Warning, "is covered"), 1u);

    // The first path finds no object; the second finds the panel, which has nothing to click.
    EXPECT_FALSE(ScriptCommands::run("click /ui_root/nowhere"));
    EXPECT_FALSE(ScriptCommands::run("click /ui_root/menu"));  // no hit area
}

TEST_F(UIScript, ClickReachesASceneObjectThroughTheEventCamera) {
    SceneObject& eye = make_object("eye");
    eye.set_tag("MainCamera");
    // The camera looks along positive z, so a lamp at z 0 is 10 units in front of it, and one at z
    // -20 is 10 units behind.
    eye.transform().set_position({0, 1, -10});
    eye.add_component<Camera>();
    SceneObject& lamp = make_object("lamp");
    lamp.transform().set_position({2, 1, 0});
    // No interface hit area here, so the click point must come from the world collider.
    lamp.add_component<SphereCollider>();
    lamp.add_component<testing::UIEventLog>();
    EXPECT_TRUE(ScriptCommands::run("click lamp"));
    step();
    EXPECT_EQ(pointer_events(), (Events{"lamp.press", "lamp.release", "lamp.click"}));
    lamp.transform().set_position({2, 1, -20});  // behind the camera
    EXPECT_FALSE(ScriptCommands::run("click lamp"));
    EXPECT_TRUE(log().contains("no enabled hit area or collider in view"));
}

TEST_F(UIScript, TypeFocusesTheFieldAndTypes) {
    SceneObject& field = hit_sprite("name", *root, {0, 0}, {300, 60});
    auto& in = field.add_component<UIInput>();
    std::vector<std::string> submitted;
    in.submit_callbacks.add([&](const std::string& v) { submitted.push_back(v); });
    EXPECT_TRUE(ScriptCommands::run("type /ui_root/name 小明"));
    step();
    EXPECT_TRUE(in.is_selected());
    EXPECT_EQ(in.value(), "小明");
    // The quotes make one word of the text: they are dropped, but the space at its start is kept.
    // The text is added to what the field already holds.
    EXPECT_TRUE(ScriptCommands::run("type /ui_root/name \" 和 小红\""));
    step();
    EXPECT_EQ(in.value(), "小明 和 小红");
    EXPECT_TRUE(ScriptCommands::run("key return"));
    step();
    // A tap brings the key down and up again within the one step.
    EXPECT_TRUE(input().key_up("return"));
}

// Two typing lines in a row, as a script has them: each fills its own field.
TEST_F(UIScript, TypingLinesOneAfterAnotherFillTheirOwnFields) {
    // The fields span 70 to 130 and -130 to -70 in height, so a click on one cannot land on the
    // other.
    SceneObject& name = hit_sprite("name", *root, {0, 100}, {300, 60});
    SceneObject& number = hit_sprite("number", *root, {0, -100}, {300, 60});
    auto& name_input = name.add_component<UIInput>();
    auto& number_input = number.add_component<UIInput>();
    InputScript script("type /ui_root/name 张三\ntype /ui_root/number 110101199004051234\n");
    // The limit makes a script that never finishes fail the test instead of hanging it.
    for (int i = 0; i < 3 && !script.finished(); ++i) {
        script.advance(kFrame);
        // Delivers the click and text queued so far before the script goes on.
        step();
    }
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.failures(), 0);
    EXPECT_EQ(name_input.value(), "张三");
    EXPECT_EQ(number_input.value(), "110101199004051234");
}

// Lines that cannot act as a player could fail; a tap clicks whatever lies at its point, and a point
// line moves the pointer there without a press (the object under it is hovered).
TEST_F(UIScript, LinesThatCannotActFailAndTapsClickAPoint) {
    SceneObject& page = panel("page", 1);
    hit_sprite("ok", page, {0, 0}, {100, 50});
    SceneObject& hidden = hit_sprite("hidden", page, {200, 0}, {100, 50});
    // Inactive, so the lookup by path already fails.
    hidden.set_active(false);
    SceneObject& faded = hit_sprite("faded", page, {-200, 0}, {100, 50});
    // Still active and found by its path, so this one is refused for its alpha.
    faded.get_component<UISprite>()->set_alpha(0);
    // The remaining lines name an object that is not a text input, a key that is unknown, empty or
    // left out, and points with a coordinate missing or not a number.
    for (const char* line :
         {"click /ui_root/page/hidden", "click /ui_root/page/faded", "type /ui_root/page/ok hello",
          "key NoSuchKey", "key \"\"", "key", "tap 1", "tap x 2", "point 3"}) {
        EXPECT_FALSE(ScriptCommands::run(line)) << line;
    }
    EXPECT_TRUE(ScriptCommands::run("key f5"));
    // Quotes are needed to pass a key name with a space as a single word.
    EXPECT_TRUE(ScriptCommands::run("key \"left shift\""));
    step();
    events.clear();
    // Away from the centre but inside the button, which reaches from -50 to 50 across and -25 to
    // 25 up.
    EXPECT_TRUE(ScriptCommands::run("tap 10 5"));
    step();
    EXPECT_EQ(pointer_events(), (Events{"ok.press", "ok.release", "ok.click"}));

    // A point outside all three sprites, so only the pointer's position is at stake.
    EXPECT_TRUE(ScriptCommands::run("point -300 100"));
    step();
    EXPECT_EQ(input().mouse_position(), UIRoot::ui_to_screen({-300, 100}));
    EXPECT_FALSE(input().mouse_button(0));
}

// "click if" clicks what shows and passes over what does not, where "click" would fail.
TEST_F(UIScript, ClickIfClicksWhatShowsAndPassesOverWhatDoesNot) {
    SceneObject& page = panel("page", 1);
    hit_sprite("ok", page, {0, 0}, {100, 50});
    SceneObject& hidden = hit_sprite("hidden", page, {200, 0}, {100, 50});
    hidden.set_active(false);
    SceneObject& faded = hit_sprite("faded", page, {-200, 0}, {100, 50});
    faded.get_component<UISprite>()->set_alpha(0);
    // Inactive, faded out and not there at all: each passes without a click.
    for (const char* line :
         {"click if /ui_root/page/hidden", "click if /ui_root/page/faded", "click if /ui_root/nowhere"})
        EXPECT_TRUE(ScriptCommands::run(line)) << line;
    // Gives a click queued by mistake the frame it needs to show up in the events.
    step();
    EXPECT_TRUE(pointer_events().empty());
    EXPECT_TRUE(ScriptCommands::run("click if /ui_root/page/ok"));
    step();
    EXPECT_EQ(pointer_events(), (Events{"ok.press", "ok.release", "ok.click"}));
    // A line without a path is a usage error, not an object that happens to be absent.
    EXPECT_FALSE(ScriptCommands::run("click if"));
}

TEST_F(UIScript, DumpShowsTheActiveWidgetTree) {
    SceneObject& page = panel("page", 2);
    SceneObject& title = make_object("title", &page);
    // The dump shows the text with its markup, as the label holds it.
    title.add_component<UILabel>().set_text("[ff0000]你好[-]");
    SceneObject& ok = hit_sprite("ok", page, {0, 0}, {100, 50});
    // Disabled and hidden are separate facts: this button is listed as disabled and visible.
    ok.add_component<UIButton>().set_is_enabled(false);
    SceneObject& gone = make_object("gone", &page);
    gone.add_component<UISprite>();
    // Inactive, so it has no line at all, whereas the faded object below is listed as hidden.
    gone.set_active(false);
    SceneObject& faded = make_object("faded", &page);
    faded.add_component<UISprite>().set_alpha(0);
    make_object("not_ui");  // outside every root
    // Component names follow the order in which they were added, without the Transform, and each
    // level is indented by two spaces.
    EXPECT_EQ(describe_ui_tree(),
              "ui_root [UIRoot]\n"
              "  page [UIPanel] alpha=1 depth=2\n"
              "    title [UILabel] text=\"[ff0000]你好[-]\" visible\n"
              "    ok [UISprite UIBoxCollider UIEventLog UIButton] disabled visible\n"
              "    faded [UISprite] hidden\n");
}

TEST_F(UIScript, OverflowListsShownTextThatRunsOutOfItsBox) {
    SceneObject& page = panel("page", 2);
    const auto label = [&](const char* name, const char* text, int width, int height,
                           Overflow mode) -> UILabel& {
        UILabel& l = make_object(name, &page).add_component<UILabel>();
        // The same size for each label, so only text, box and mode decide which ones run out.
        l.set_font_size(20);
        l.set_size(width, height);
        l.set_overflow(mode);
        l.set_text(text);
        return l;
    };
    label("fits", "Shop", 200, 30, Overflow::overflow);
    label("wide", "Confirm purchase of the summer dress", 120, 30, Overflow::overflow);
    // Wraps to more lines than a height of 30 can hold, so it is found through the dropped lines.
    label("cut", "one two three four five six seven eight", 80, 30, Overflow::clamp_content);
    // Far wider than its box of 20, but resize_freely is passed over before anything is measured.
    label("grows", "a text as long as it likes to be", 20, 20, Overflow::resize_freely);
    // Grows past its height of 20, which resize_height allows.
    label("wraps", "lines that wrap and grow downwards", 120, 20, Overflow::resize_height);
    // Would run out of its box, but with an alpha of 0 it is not shown.
    label("hidden", "far too long a text for so small a box", 10, 10, Overflow::overflow).set_alpha(0);
    make_object("empty", &page).add_component<UILabel>().set_size(1, 1);

    const std::vector<TextOverflow> found = find_text_overflows();
    std::vector<std::string> paths;
    for (const TextOverflow& f : found) paths.push_back(f.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/ui_root/page/wide", "/ui_root/page/cut"}));
    // Stops the test here if the count is wrong, since the next lines index both entries.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_GT(found[0].printed.x, 120.0f);
    EXPECT_FALSE(found[0].cut);
    EXPECT_TRUE(found[1].cut);
    EXPECT_NE(describe_text_overflows(found).find("== overflow: 2 ==\n"), std::string::npos);
    EXPECT_TRUE(ScriptCommands::run("dump overflow"));
}

TEST_F(UIScript, ChineseListsTheShownTextsWrittenInChineseScript) {
    SceneObject& page = panel("page", 2);
    const auto label = [&](const char* name, const char* text) -> UILabel& {
        UILabel& l = make_object(name, &page).add_component<UILabel>();
        l.set_size(300, 30);
        l.set_text(text);
        return l;
    };
    // The ellipsis and the yen sign are not ASCII but do not count as Chinese script.
    label("english", "Order no. …1234 · ¥6");
    label("chinese", "[ff0000]支付成功[-]");
    label("mixed", "Level 3 等级");
    // The full-width brackets alone are enough to list this otherwise English text.
    label("punctuation", "Balance（simulated）");
    // Chinese but not shown, once by its alpha and once, below, by an inactive object.
    label("hidden", "奖励已获得").set_alpha(0);
    SceneObject& off = make_object("off", &page);
    off.add_component<UILabel>().set_text("完成");
    off.set_active(false);

    const std::vector<ShownText> found = find_chinese_texts();
    std::vector<std::string> texts;
    for (const ShownText& f : found) texts.push_back(f.path + " " + f.text);
    // The colour tags are gone from the first text, because the list holds what is shown and not
    // the markup.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"/ui_root/page/chinese 支付成功", "/ui_root/page/mixed Level 3 等级",
                                        "/ui_root/page/punctuation Balance（simulated）"}));
    EXPECT_NE(describe_chinese_texts(found).find("== chinese: 3 ==\n"), std::string::npos);
    EXPECT_TRUE(ScriptCommands::run("dump chinese"));
}

}  // namespace
}  // namespace engine
