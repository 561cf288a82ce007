#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runner/script_commands.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_commands.h"
#include "engine/ui/ui_test_fixture.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

class UIScript : public testing::UITest {
protected:
    UIScript() { register_ui_script_commands(); }
    ~UIScript() override {
        for (const char* name : {"click", "type", "key", "dump ui"}) ScriptCommands::remove(name);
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
    SceneObject& cover = panel("cover", 5);
    hit_sprite("blocker", cover, {0, 0}, {400, 400});
    EXPECT_TRUE(ScriptCommands::run("click /ui_root/menu/ok"));
    step();
    EXPECT_EQ(pointer_events(), (Events{"blocker.press", "blocker.release", "blocker.click"}));
    EXPECT_EQ(log().count(LogKind::Warning, "is covered"), 1u);

    EXPECT_FALSE(ScriptCommands::run("click /ui_root/nowhere"));
    EXPECT_FALSE(ScriptCommands::run("click /ui_root/menu"));  // no hit area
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
    EXPECT_TRUE(ScriptCommands::run("type /ui_root/name \" 和 小红\""));
    step();
    EXPECT_EQ(in.value(), "小明 和 小红");
    EXPECT_TRUE(ScriptCommands::run("key return"));
    step();
    EXPECT_TRUE(input().key_up("return"));
}

TEST_F(UIScript, DumpShowsTheActiveWidgetTree) {
    SceneObject& page = panel("page", 2);
    SceneObject& title = make_object("title", &page);
    title.add_component<UILabel>().set_text("[ff0000]你好[-]");
    SceneObject& ok = hit_sprite("ok", page, {0, 0}, {100, 50});
    ok.add_component<UIButton>().set_is_enabled(false);
    SceneObject& gone = make_object("gone", &page);
    gone.add_component<UISprite>();
    gone.set_active(false);
    SceneObject& faded = make_object("faded", &page);
    faded.add_component<UISprite>().set_alpha(0);
    make_object("not_ui");  // outside every root
    EXPECT_EQ(describe_ui_tree(),
              "ui_root [UIRoot]\n"
              "  page [UIPanel] alpha=1 depth=2\n"
              "    title [UILabel] text=\"[ff0000]你好[-]\" visible\n"
              "    ok [UISprite UIBoxCollider UIEventLog UIButton] disabled visible\n"
              "    faded [UISprite] hidden\n");
}

}  // namespace
}  // namespace engine
