/*
 * Drives buttons, toggles, sliders, bars, text inputs and scroll views through simulated pointer
 * and text input, then checks values, sprites, positions and the calls that reached game code.
 * Handlers append a line of text to a list, so one comparison covers which calls came, with what
 * argument and in what order. Some scenes are built in code and others from prefab JSON, which
 * also puts the described fields and the name lookup to the test. The pointer helpers, the root
 * object and the log come from the shared fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_test_fixture.h"

namespace engine {
namespace {

using testing::UIEventLog;
using testing::UITest;
using Events = std::vector<std::string>;

// A page component with handlers reached by name, as game pages are.
struct Page : Behaviour {
    static constexpr const char* component_type_name = "UITestPage";
    // The strings here are the names bindings use in "method"; a handler left out of this list
    // cannot be reached from data.
    static void describe_methods(Methods& m) {
        m.add("click", &Page::click);
        m.add("submitted", &Page::submitted);
        m.add("plain", &Page::plain);
        m.add("height", &Page::height);
        m.add("flag", &Page::flag);
    }
    // std::to_string writes a float with six decimals, so 0.75 is recorded as "height 0.750000"
    // and the expected lists must spell it that way.
    void height(float v) { got.push_back("height " + std::to_string(v)); }
    void flag(bool v) { got.push_back(std::string("flag ") + (v ? "on" : "off")); }
    void click(SceneObject* pressed) {
        // A null object is recorded instead of dereferenced, so a wrong argument shows as a failed
        // comparison rather than a crash.
        got.push_back("click " + (pressed ? pressed->name() : std::string("null")));
    }
    void submitted(std::string text) { got.push_back("submit " + text); }
    void plain() { got.push_back("plain"); }
    std::vector<std::string> got;
};

class UIControls : public UITest {
  protected:
    // The sprite is 120 x 60 and centred on the given point, so a click at that same point lands
    // on the button. hit_sprite also gives the object its collider, which the tests below switch
    // on and off.
    SceneObject& button(std::string name, Vec2 at) {
        SceneObject& b = hit_sprite(std::move(name), *root, at, {120, 60});
        b.add_component<UIButton>();
        return b;
    }
};

TEST_F(UIControls, ButtonBindingsGetThePressedObject) {
    SceneObject& page_object = make_object("page", root);
    auto& page = page_object.add_component<Page>();
    SceneObject& ok = button("ok", {0, 0});
    auto& b = *ok.get_component<UIButton>();
    b.on_click().push_back({page_object.ref(), "UITestPage", "click"});
    b.on_click().push_back({page_object.ref(), "", "plain"});  // any component, no argument
    std::vector<std::string> from_code;
    b.click_callbacks.add([&](SceneObject& o) {
        from_code.push_back(o.name());
        // current() is checked from inside the handler because it is null again once the click is
        // over, as the last line of the test confirms.
        EXPECT_EQ(UIButton::current(), &b);
    });
    click_at({0, 0});
    EXPECT_EQ(page.got, (Events{"click ok", "plain"}));
    EXPECT_EQ(from_code, (Events{"ok"}));
    EXPECT_EQ(UIButton::current(), nullptr);
}

TEST_F(UIControls, ClickBindingsFromATemplateFileReachTheNamedMethod) {
    register_ui_components();
    // Both registrations come before the prefab is read, since the file names its component types
    // as text and Page is known to this test alone.
    ComponentRegistry::add<Page>();
    const std::string file = R"({"name": "page", "components": [{"type": "UITestPage"}], "children": [
        {"name": "close", "position": [200, 0, 0], "components": [
            {"type": "UISprite", "width": 120, "height": 60, "depth": 2},
            {"type": "UIBoxCollider", "size": [120, 60, 0]},
            {"type": "UIButton", "on_click": [{"target": "@page", "component": "UITestPage", "method": "click"}]}]}]})";
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    auto prefab = Prefab::from_bytes(bytes, "page", "page.prefab.json");
    ASSERT_NE(prefab, nullptr);
    // Anything the loader logs fails the test here, even if the click further down should still
    // work.
    EXPECT_TRUE(log().lines().empty());
    SceneObject& page_object = instantiate(*prefab, root);
    step();
    click_at({200, 0});
    // The line carries the name of the button, "close", though the method runs on its parent: the
    // target says who is called and the argument says what was pressed.
    EXPECT_EQ(page_object.get_component<Page>()->got, (Events{"click close"}));
}

TEST_F(UIControls, BindingToAMissingMethodOrGoneTargetIsLoggedAndTheRestRun) {
    SceneObject& page_object = make_object("page", root);
    auto& page = page_object.add_component<Page>();
    SceneObject& gone = make_object("gone", root);
    SceneObject& ok = button("ok", {0, 0});
    auto& b = *ok.get_component<UIButton>();
    // The two bindings that fail stand before the good one, so the test would notice if the first
    // failure ended the run.
    b.on_click() = {{page_object.ref(), "UITestPage", "no_such"},
                    {gone.ref(), "UITestPage", "click"},
                    {page_object.ref(), "UITestPage", "click"}};
    // Destroyed after the bindings were made, so the second one holds a reference that was good
    // once and has gone stale, not one that was null from the start.
    destroy_now(&gone);
    click_at({0, 0});
    EXPECT_EQ(page.got, (Events{"click ok"}));
    EXPECT_EQ(log().count(LogKind::Error, "no method \"no_such\""), 1u);
    EXPECT_EQ(log().count(LogKind::Error, "target object is gone"), 1u);
}

TEST_F(UIControls, DisabledButtonIsNotPressed) {
    SceneObject& page_object = make_object("page", root);
    auto& page = page_object.add_component<Page>();
    SceneObject& ok = button("ok", {0, 0});
    auto& b = *ok.get_component<UIButton>();
    b.on_click().push_back({page_object.ref(), "UITestPage", "click"});
    b.set_is_enabled(false);
    EXPECT_FALSE(b.is_enabled());
    click_at({0, 0});
    EXPECT_TRUE(page.got.empty());
    // The second half guards the first: the same click at the same point now gets through, so the
    // empty list above came from the switch and not from a missed target.
    b.set_is_enabled(true);
    click_at({0, 0});
    EXPECT_EQ(page.got, (Events{"click ok"}));
}

TEST_F(UIControls, ToggleGroupKeepsOneOn) {
    std::vector<UIToggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The tabs are 100 wide and stand at x = 0, 200 and 400, so they do not overlap and each
        // click below hits exactly one of them.
        SceneObject& o = hit_sprite("tab" + std::to_string(i), *root, {float(i) * 200, 0}, {100, 100});
        auto& t = o.add_component<UIToggle>();
        t.set_group(4);
        toggles.push_back(&t);
    }
    std::vector<std::string> changes;
    for (UIToggle* t : toggles) {
        // t is captured by value because the loop variable is gone by the time the callback runs;
        // changes outlives the clicks and is taken by reference.
        t->change_callbacks.add([&, t](bool v) {
            EXPECT_EQ(UIToggle::current(), t);
            changes.push_back(t->name() + (v ? " on" : " off"));
        });
    }
    click_at({0, 0});
    click_at({400, 0});
    click_at({400, 0});  // an option that is on stays on
    // The second click gives two entries: the option that loses its place reports off before the
    // new one reports on. The third click adds none.
    EXPECT_EQ(changes, (Events{"tab0 on", "tab0 off", "tab2 on"}));
    EXPECT_EQ(UIToggle::active_in_group(4), toggles[2]);

    // A check box (group 0) flips.
    toggles[1]->set_group(0);
    click_at({200, 0});
    click_at({200, 0});
    // Two clicks turn the box on and off again. The option in group 4 stays on meanwhile, so a
    // toggle of group 0 does not take part in another group's choice.
    EXPECT_FALSE(toggles[1]->value());
    EXPECT_TRUE(toggles[2]->value());
}

TEST_F(UIControls, SliderTakesThePointerAndSnapsToSteps) {
    SceneObject& o = hit_sprite("volume", *root, {0, 0}, {200, 40});
    SceneObject& fill = make_object("fill", &o);
    auto& fill_sprite = fill.add_component<UISprite>();
    auto& slider = o.add_component<UISlider>();
    slider.set_foreground(&fill_sprite);
    std::vector<float> changes;
    slider.change_callbacks.add([&](float v) { changes.push_back(v); });
    press_at({-50, 0});  // a quarter of the way
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_FLOAT_EQ(fill_sprite.fill_amount(), 0.25f);
    move_to({60, 0});  // a drag
    release_at({60, 0});
    // The slider spans x from -100 to 100, so 60 gives (60 + 100) / 200 = 0.8. The release happens
    // at the same point and adds no change of its own.
    EXPECT_FLOAT_EQ(slider.value(), 0.8f);

    slider.set_number_of_steps(5);  // 0, 0.25, 0.5, 0.75, 1
    // Five steps lie 1 / (5 - 1) = 0.25 apart. Setting the count snaps the present value at once:
    // 0.8 is 3.2 steps, rounded to 3, which is 0.75.
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    slider.set_value(0.4f);
    // 0.4 is 1.6 steps, rounded to 2, hence 0.5. The 7 that follows is out of range and is held at
    // 1.
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    slider.set_value(7.0f);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    // Values set from code and the snap to steps are reported like those from the pointer, once
    // per change and already rounded.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.8f, 0.75f, 0.5f, 1.0f}));
}

// A plain widget has no fill amount, so the bar changes its width instead: half of the full 300
// leaves 150. The full width has to be in place before the bar takes the widget and a value.
TEST_F(UIControls, ProgressBarWidensAPlainForeground) {
    SceneObject& o = make_object("bar", root);
    SceneObject& fg = make_object("fg", &o);
    auto& w = fg.add_component<UIWidget>();
    w.set_width(300);
    auto& bar = o.add_component<UIProgressBar>();
    bar.set_foreground(&w);
    bar.set_value(0.5f);
    EXPECT_EQ(w.width(), 150);
}

TEST_F(UIControls, TextInputTakesTypedTextAndSubmits) {
    SceneObject& page_object = make_object("page", root);
    auto& page = page_object.add_component<Page>();
    SceneObject& field = hit_sprite("name", *root, {0, 0}, {300, 60});
    SceneObject& text = make_object("Label", &field);
    auto& label = text.add_component<UILabel>();
    label.set_text("placeholder from data");
    // The input is not told which label to use; it finds the one on the child object, so the label
    // has to exist before the input is set up.
    auto& in = field.add_component<UIInput>();
    in.set_default_text("请输入名字");
    in.on_submit().push_back({page_object.ref(), "UITestPage", "submitted"});
    std::vector<std::string> changes;
    in.change_callbacks.add([&](const std::string& v) { changes.push_back(v); });
    // With no value yet, the default text replaces what the label held from data.
    EXPECT_EQ(label.text(), "请输入名字");

    input().queue_text("ignored");  // no focus yet
    step();
    EXPECT_EQ(in.value(), "");

    click_at({0, 0});
    EXPECT_TRUE(in.is_selected());
    input().queue_text("小");
    step();
    // The x and the backspace arrive in the same step and cancel out. The list of changes checked
    // below has no entry with the x, so a step's text is taken as a whole and reported once.
    input().queue_text("明x\b");
    step();
    EXPECT_EQ(in.value(), "小明");
    EXPECT_EQ(label.text(), "小明");
    // A line break submits the value and is not added to it, which is why the changes end with the
    // typed name.
    input().queue_text("\n");
    step();
    EXPECT_EQ(page.got, (Events{"submit 小明"}));
    EXPECT_EQ(changes, (Events{"小", "小明"}));

    in.set_character_limit(1);
    in.set_value("长名字");
    // The limit counts characters, not bytes: the one that is kept takes three bytes in UTF-8, and
    // a cut by bytes would break it.
    EXPECT_EQ(in.value(), "长");
    in.clear();
    EXPECT_EQ(in.value(), "");

    click_at({500, 300});  // a press elsewhere takes the focus away
    EXPECT_FALSE(in.is_selected());
    // The value was cleared before, so losing the focus brings the default text back.
    EXPECT_EQ(label.text(), "请输入名字");
}

TEST_F(UIControls, AMaskedInputShowsOneStarPerCharacterAndNeverItsValue) {
    SceneObject& field = hit_sprite("password", *root, {0, 0}, {300, 60});
    auto& label = make_object("Label", &field).add_component<UILabel>();
    auto& in = field.add_component<UIInput>();
    in.set_default_text("密码");
    in.set_masked(true);
    in.set_value("密码12");
    EXPECT_EQ(in.value(), "密码12");
    // The value has four characters but eight bytes in UTF-8 (3 + 3 + 1 + 1), so four stars show
    // that the mask counts characters.
    EXPECT_EQ(label.text(), "****");
    click_at({0, 0});
    input().queue_text("3");
    step();
    EXPECT_EQ(label.text(), "*****");
    in.clear();
    click_at({500, 300});
    // The default text is shown as it is: the mask covers the value, and a prompt of stars would
    // tell the user nothing.
    EXPECT_EQ(label.text(), "密码");
}

TEST_F(UIControls, ScrollViewDragMovesContentUnderAFixedClipRegion) {
    SceneObject& view_object = panel("view", 1);
    auto& clip = *view_object.get_component<UIPanel>();
    clip.set_clipping(UIClipping::soft_clip);
    clip.set_clip_region({0, 0, 400, 200});
    auto& view = view_object.add_component<UIScrollView>();
    view.set_movement(UIScrollView::Movement::horizontal);
    SceneObject& item = hit_sprite("item", view_object, {0, 0}, {100, 100});
    // The item passes its drags on to the scroll view above it; the view has no hit area of its
    // own in this test.
    item.add_component<UIDragScrollView>();
    int finished = 0;
    view.set_on_drag_finished([&] { ++finished; });
    step();

    const UIBounds before = clip.ui_clip_bounds();
    press_at({0, 0});
    move_to({-80, 30});
    release_at({-80, 30});
    // The pointer went 80 left and 30 up, but a horizontal view takes the x part and drops the y
    // part.
    EXPECT_FLOAT_EQ(view_object.transform().local_position().x, -80);
    EXPECT_FLOAT_EQ(view_object.transform().local_position().y, 0);
    EXPECT_FLOAT_EQ(clip.clip_offset().x, 80);
    // The panel moved by -80 and its clip offset by +80. The two cancel out, so the region stays
    // in place on the screen while the content slides beneath it.
    EXPECT_EQ(clip.ui_clip_bounds().min, before.min);
    EXPECT_EQ(finished, 1);
    // A press that turned into a drag must not also click the item on release, or scrolling a list
    // would set off its buttons.
    EXPECT_TRUE(std::find(events.begin(), events.end(), "item.click") == events.end());

    int arrived = 0;
    view.spring_to({-300, 0, 0}, 8, [&] { ++arrived; });
    advance_seconds(0.2);
    const float midway = view_object.transform().local_position().x;
    // After 0.2 seconds the view has to be strictly between start and goal, which rules out both a
    // jump and a spring that has not begun.
    EXPECT_LT(midway, -80);
    EXPECT_GT(midway, -300);
    advance_seconds(3);
    // The spring ends on the goal itself instead of creeping towards it, and the three seconds
    // waited here still give a single arrival call.
    EXPECT_FLOAT_EQ(view_object.transform().local_position().x, -300);
    EXPECT_FLOAT_EQ(clip.clip_offset().x, 300);
    EXPECT_EQ(arrived, 1);

    view.reset_position();
    EXPECT_FLOAT_EQ(view_object.transform().local_position().x, 0);
    EXPECT_FLOAT_EQ(clip.clip_offset().x, 0);
}

TEST_F(UIControls, ButtonShowsItsStateSprites) {
    SceneObject& b = button("shop", {0, 0});
    auto& sprite = *b.get_component<UISprite>();
    sprite.set_sprite_name("bt_shop");
    auto& button_ = *b.get_component<UIButton>();
    button_.set_state_sprites("bt_shop", "bt_shop_hover", "bt_shop_down", "bt_shop_off");
    step();
    EXPECT_EQ(sprite.sprite_name(), "bt_shop");
    move_to({0, 0});
    EXPECT_EQ(button_.state(), UIButtonState::hover);
    EXPECT_EQ(sprite.sprite_name(), "bt_shop_hover");
    press_at({0, 0});
    EXPECT_EQ(sprite.sprite_name(), "bt_shop_down");
    release_at({0, 0});
    // On release the pointer is still over the button, so the state goes back to hover and not to
    // normal.
    EXPECT_EQ(sprite.sprite_name(), "bt_shop_hover");
    move_to({400, 0});
    EXPECT_EQ(sprite.sprite_name(), "bt_shop");
    // Its hit area switched off from outside disables it as well.
    b.get_component<UIBoxCollider>()->set_enabled(false);
    // Switching the collider off does not call the button. Its late_update finds the difference,
    // so a step has to run before the state can be checked.
    step();
    EXPECT_EQ(button_.state(), UIButtonState::disabled);
    EXPECT_EQ(sprite.sprite_name(), "bt_shop_off");
    b.get_component<UIBoxCollider>()->set_enabled(true);
    step();
    // The pointer was moved away to x = 400 earlier, so the button comes back as normal rather
    // than hover.
    EXPECT_EQ(sprite.sprite_name(), "bt_shop");
    // Names not given keep the normal sprite.
    button_.set_state_sprites("bt_shop", "", "", "");
    button_.set_is_enabled(false);
    // No step is needed this time, because set_is_enabled refreshes the button itself. The empty
    // name for the disabled state falls back to the normal sprite.
    EXPECT_EQ(sprite.sprite_name(), "bt_shop");
}

TEST_F(UIControls, BarsFillFromTheirDirectionAndAVerticalSliderFollowsThePointerUp) {
    // A sprite knows an axis and an invert flag, while a bar names one of four directions; the
    // table pairs the two. Filling from the right or from the top is the inverted case of its
    // axis.
    struct Case {
        UIFillFrom from;
        UIFillDirection sprite_direction;
        bool inverted;
    };
    for (const Case c : {Case{UIFillFrom::left_to_right, UIFillDirection::horizontal, false},
                         Case{UIFillFrom::right_to_left, UIFillDirection::horizontal, true},
                         Case{UIFillFrom::bottom_to_top, UIFillDirection::vertical, false},
                         Case{UIFillFrom::top_to_bottom, UIFillDirection::vertical, true}}) {
        // Puts the direction into any failure message, since all four cases share the same lines.
        SCOPED_TRACE(int(c.from));
        // New objects for every case, so that no fill setting is carried over from the one before.
        SceneObject& o = make_object("bar", root);
        auto& fill = make_object("fill", &o).add_component<UISprite>();
        auto& bar = o.add_component<UIProgressBar>();
        bar.set_foreground(&fill);
        bar.set_fill_direction(c.from);
        bar.set_value(0.3f);
        EXPECT_EQ(fill.fill_direction(), c.sprite_direction);
        EXPECT_EQ(fill.invert_fill(), c.inverted);
        EXPECT_FLOAT_EQ(fill.fill_amount(), 0.3f);
    }

    // A vertical slider of 40 x 200 with a thumb that rides along it.
    SceneObject& o = hit_sprite("height", *root, {0, 0}, {40, 200});
    SceneObject& thumb = make_object("thumb", &o);
    auto& slider = o.add_component<UISlider>();
    slider.set_fill_direction(UIFillFrom::bottom_to_top);
    slider.set_thumb(&thumb);
    press_at({0, 50});
    // The slider spans y from -100 to 100, so 50 gives (50 + 100) / 200 = 0.75.
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    move_to({15, -100});
    release_at({15, -100});
    // At the lower end the value is 0; the sideways move to x = 15 has no effect on a vertical
    // slider.
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    slider.set_value(0.25f);
    // -100 + 0.25 * 200 = -50 along the slider, while x keeps its place.
    EXPECT_FLOAT_EQ(thumb.transform().local_position().y, -50);  // a quarter of the way up
    EXPECT_FLOAT_EQ(thumb.transform().local_position().x, 0);
    // A plain foreground grows in height.
    auto& w = make_object("column", &o).add_component<UIWidget>();
    w.set_height(200);
    slider.set_foreground(&w);
    slider.set_value(0.5f);
    // Half of the 200 set before the widget was attached, although the slider stood at 0.25 at
    // that moment.
    EXPECT_EQ(w.height(), 100);
}

TEST_F(UIControls, ABindingWithAParameterCallsItsMethodWithIt) {
    register_ui_components();
    ComponentRegistry::add<Page>();
    // A slider whose change drives a method with its value read from the field, and buttons whose
    // clicks carry values of their own instead of the pressed object.
    const std::string file = R"({"name": "page", "components": [{"type": "UITestPage"}], "children": [
        {"name": "slider", "components": [
            {"type": "UISprite", "width": 200, "height": 40},
            {"type": "UIBoxCollider", "size": [200, 40, 0]},
            {"type": "UISlider", "value": 0, "on_change": [{"target": "@page", "component": "UITestPage", "method": "height",
                "parameter": {"object": "@page/slider", "component": "UISlider", "field": "value"}}]}]},
        {"name": "on", "position": [0, 200, 0], "components": [
            {"type": "UISprite", "width": 100, "height": 40},
            {"type": "UIBoxCollider", "size": [100, 40, 0]},
            {"type": "UIButton", "on_click": [
                {"target": "@page", "component": "UITestPage", "method": "flag", "parameter": {"value": "true"}},
                {"target": "@page", "component": "UITestPage", "method": "height", "parameter": {"value": "1.5"}},
                {"target": "@page", "component": "UITestPage", "method": "click", "parameter": {"object": "@page/slider"}},
                {"target": "@page", "component": "UITestPage", "method": "height",
                 "parameter": {"object": "@page/slider", "field": "no_such"}}]}]}]})";
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    auto prefab = Prefab::from_bytes(bytes, "page", "page.prefab.json");
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(log().lines().empty());
    SceneObject& page_object = instantiate(*prefab, root);
    step();
    // (50 + 100) / 200 = 0.75. The binding reads the slider's field when the event fires, so the
    // new value has to be stored before the change is announced.
    press_at({50, 0});
    release_at({50, 0});
    click_at({0, 200});
    // "true" arrives as a bool and "1.5" as a float, each fitting its method. The last click line
    // names the slider, the object given as parameter, and not the button that was pressed.
    EXPECT_EQ(page_object.get_component<Page>()->got,
              (Events{"height 0.750000", "flag on", "height 1.500000", "click slider"}));
    // The fourth binding names no component, so the whole object is searched for the field. When
    // none has it, the error is logged and the method is not called: the list above holds no third
    // height.
    EXPECT_EQ(log().count(LogKind::Error, "no component with field \"no_such\""), 1u);
}

TEST_F(UIControls, ScrollBarsShowTheContentAndMoveIt) {
    // A vertical list of ten rows of 100 in a view 300 high: 30% of it shows.
    SceneObject& view_object = panel("view", 1);
    auto& clip = *view_object.get_component<UIPanel>();
    clip.set_clipping(UIClipping::soft_clip);
    clip.set_clip_region({0, 0, 400, 300});
    auto& view = view_object.add_component<UIScrollView>();
    view.set_movement(UIScrollView::Movement::vertical);
    view.set_restrict_within_panel(true);
    for (int i = 0; i < 10; ++i) {
        // Row 0 is centred at y = 100 and reaches up to 150, the top edge of the clip region; row
        // 9 ends at -850. The content is therefore 1000 high and starts at its top.
        SceneObject& row =
            hit_sprite("row" + std::to_string(i), view_object, {0, 100.0f - 100.0f * float(i)}, {380, 100});
        row.add_component<UIDragScrollView>();
    }
    // The bar hangs under the root and not under the view, so it stays put while the content
    // moves. At x = 250 it is clear of the rows, which end at 190.
    SceneObject& bar_object = hit_sprite("bar", *root, {250, 0}, {20, 300});
    auto& thumb = make_object("thumb", &bar_object).add_component<UISprite>();
    auto& bar = bar_object.add_component<UIScrollBar>();
    bar.set_foreground(&thumb);
    // The first place is for a horizontal bar, which this view does without.
    view.set_scroll_bars(nullptr, &bar);
    step();
    EXPECT_NEAR(bar.bar_size(), 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
    // 0.3 of the bar's 300 is 90. With its top at 150, the thumb's centre lies at 150 - 45 = 105.
    EXPECT_EQ(thumb.height(), 90);
    EXPECT_FLOAT_EQ(thumb.transform().local_position().y, 105);  // at the top

    // Dragging the list up by 350 of its 700 extra rows moves the bar halfway.
    press_at({0, 0});
    move_to({0, 350});
    release_at({0, 350});
    // 1000 of content less the 300 in view leaves 700 to scroll, and 350 / 700 = 0.5. The thumb
    // then sits in the middle, at y = 0.
    EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);
    EXPECT_NEAR(thumb.transform().local_position().y, 0, 1e-3f);

    // The bar moves the list: its end shows at the bottom of the view.
    press_at({250, -150});
    release_at({250, -150});
    // The press is at the very end of the bar, below the lowest centre the thumb can take (-105),
    // and the value is held at 1.
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    EXPECT_NEAR(view.content_bounds().min.y, clip.ui_clip_bounds().min.y, 1e-3f);

    // Pulled past its top, the list springs back when the drag ends.
    bar.set_value(0.0f);
    press_at({0, 0});
    move_to({0, -120});
    release_at({0, -120});
    // Checked right after the release: the list must still be off its limit, so the return takes
    // time and is not a jump.
    EXPECT_GT(view.constraint_offset().y, 10);  // on its way back
    advance_seconds(2);
    // A spring is compared with a tolerance of 0.2 instead of an exact position.
    EXPECT_NEAR(view.constraint_offset().y, 0, 0.2f);
    EXPECT_NEAR(view.content_bounds().max.y, clip.ui_clip_bounds().max.y, 0.2f);
}

}  // namespace
}  // namespace engine
