/*
 * Runs the dialog inside a room scene and checks which panel, labels and answers come out of
 * posted requests, the hub's builders and direct openings with callbacks. A test opens the dialog,
 * empties the listener, presses a button by its scene path and compares the message keys heard
 * since, so the emptying has to come after the opening and before the press. Null entries stand
 * for buttons that only close. The last test also moves the clock, because the dialog it examines
 * is raised by the time of day and ends in a quit request.
 */
#include "room_ui/select_dialog_box.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/rect.h"
#include "room_ui/room_scene_test.h"

namespace room_ui::testing {
namespace {

// The dialog component sits on the parent, ui_root/select_dialog, so hiding this child closes the
// dialog without switching the component's own object off.
constexpr const char* kGui = "ui_root/select_dialog/gui";

class SelectDialog : public RoomSceneTest {};

// The layouts the hub's request builders post, as the dialog reads them: the count of objects
// picks the panel, the strings label it.
TEST_F(SelectDialog, EachRequestLayoutShowsItsButtons) {
    // strings follow the request's order: title, content, ok label, no label. What comes after
    // these four is sent along but not checked here.
    struct Case {
        const char* name;
        std::vector<std::string> strings;
        int objects;
        bool two_buttons;
        std::string ok_label, no_label;
    };
    // The panel follows the objects and not the strings: four strings with one object still give
    // the single button, and with four objects the dialog falls back to it as well.
    const std::vector<Case> cases = {
        {"one object, a refuse text too", {"提示", "正文", "确定", "取消"}, 1, false, "确定", ""},
        {"short form", {"提示", "正文", "好"}, 1, false, "好", ""},
        {"yes and no", {"充值", "钻石不足", "去充值", "取消"}, 2, true, "去充值", "取消"},
        {"yes, no and a page",
         {"充值", "钻石不足", "去充值", "取消", "30", "裙子"},
         3,
         true,
         "去充值",
         "取消"},
        {"more than three objects", {"t", "c", "a", "r"}, 4, false, "a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<message_object> objects;
        // A plain message also fills the page's place in the three-object case: only the count is
        // under test, and the press below is on ok, which brings no page back.
        for (int i = 0; i < c.objects; ++i) objects.emplace_back(std::make_shared<s_message>("answer"));
        post(msg("show_select_dialog", c.strings, objects));
        EXPECT_TRUE(shown(kGui));
        EXPECT_EQ(text("ui_root/select_dialog/gui/title"), c.strings[0]);
        EXPECT_EQ(text("ui_root/select_dialog/gui/des"), c.strings[1]);
        EXPECT_TRUE(shown("ui_root/select_dialog/gui/des"));
        EXPECT_EQ(shown("ui_root/select_dialog/gui/single/ok"), !c.two_buttons);
        EXPECT_EQ(shown("ui_root/select_dialog/gui/double/ok"), c.two_buttons);
        EXPECT_EQ(shown("ui_root/select_dialog/gui/double/no"), c.two_buttons);
        const char* ok = c.two_buttons ? "ui_root/select_dialog/gui/double/ok/Label"
                                       : "ui_root/select_dialog/gui/single/ok/Label";
        EXPECT_EQ(text(ok), c.ok_label);
        if (c.two_buttons) {
            EXPECT_EQ(text("ui_root/select_dialog/gui/double/no/Label"), c.no_label);
        }
        // Besides checking that ok closes, this leaves the dialog shut, so the next case's
        // shown(kGui) can only come from its own request.
        press(c.two_buttons ? "ui_root/select_dialog/gui/double/ok" : "ui_root/select_dialog/gui/single/ok");
        EXPECT_FALSE(shown(kGui));
    }
}

// The hub's request builders, delivered to the scene's dialog: which panel shows, its labels, and
// what each button posts.
TEST_F(SelectDialog, TheHubsBuildersArriveWithTheirButtons) {
    // An empty on_ok means the press must close without posting. on_no is not read for one-button
    // cases.
    struct Case {
        const char* name;
        std::function<void()> request;
        bool two_buttons;
        std::string ok_label, no_label;
        std::vector<std::string> on_ok, on_no;
    };
    // Each call makes a fresh message, because the request lambda of a two-button case runs twice.
    auto yes = [] { return std::make_shared<s_message>("yes"); };
    auto no = [] { return std::make_shared<s_message>("no"); };
    const std::vector<Case> cases = {
        {"refuse text but no noEvent: one button",
         [&] { sys::Select_dialog_box("提示", "正文", "确定", "取消", yes(), nullptr); },
         false,
         "确定",
         "",
         {"yes"},
         {}},
        {"yes and no",
         [&] { sys::Select_dialog_box("提示", "正文", "确定", "取消", yes(), no()); },
         true,
         "确定",
         "取消",
         {"yes"},
         {"no"}},
        {"with cost and item name",
         [&] { sys::Select_dialog_box("购买", "买吗", "买", "不买", yes(), no(), "30", "裙子"); },
         true,
         "买",
         "不买",
         {"yes"},
         {"no"}},
        {"short form with an expression and no event",
         [&] { sys::Select_dialog_box("提示", "时间到了", "确定", nullptr, 3); },
         false,
         "确定",
         "",
         {},
         {}},
        {"purchase form",
         [&] { sys::Buy_dialog_box("购买", "买吗", "买", "不买", yes(), no()); },
         true,
         "买",
         "不买",
         {"yes"},
         {"no"}},
    };
    for (const Case& c : cases) {
        // One press closes the dialog, so a two-button case is requested once for each answer:
        // three two-button and two one-button cases make 3 * 2 + 2 = 8 rounds.
        for (const bool press_ok : {true, false}) {
            if (!press_ok && !c.two_buttons) continue;
            SCOPED_TRACE(std::string(c.name) + (press_ok ? ", ok" : ", no"));
            c.request();
            step();
            // Stops the test if nothing opened, as the press below needs the dialog showing.
            ASSERT_TRUE(shown(kGui));
            EXPECT_EQ(shown("ui_root/select_dialog/gui/double"), c.two_buttons);
            EXPECT_EQ(shown("ui_root/select_dialog/gui/single"), !c.two_buttons);
            if (c.two_buttons) {
                EXPECT_EQ(text("ui_root/select_dialog/gui/double/ok/Label"), c.ok_label);
                EXPECT_EQ(text("ui_root/select_dialog/gui/double/no/Label"), c.no_label);
            } else {
                EXPECT_EQ(text("ui_root/select_dialog/gui/single/ok/Label"), c.ok_label);
            }
            listener->heard.clear();
            press(c.two_buttons ? (press_ok ? "ui_root/select_dialog/gui/double/ok"
                                            : "ui_root/select_dialog/gui/double/no")
                                : "ui_root/select_dialog/gui/single/ok");
            EXPECT_EQ(listener->keys(), press_ok ? c.on_ok : c.on_no);
            EXPECT_FALSE(shown(kGui));
        }
    }
}

// With 0 diamonds against a price of 100, isDiaEnough returns false and raises the dialog itself,
// with the shop as the page to return to and "stay" as the key posted on no.
TEST_F(SelectDialog, TheDiamondShortageDialogBringsTheCallerBackOnNo) {
    engine::SceneObject& shop = make_object("shop_page");
    // Starts hidden, so that finding it active at the end proves the no button showed it.
    shop.set_active(false);
    game_data::_instance().m_distribution_channel =
        channel_android_google;  // a channel that offers the top-up
    game_player& player = game_player::_instance();
    player.set_dia(0);
    EXPECT_FALSE(player.isDiaEnough(100, shop.ref(), nullptr, "go_recharge", "stay"));
    step();
    ASSERT_TRUE(shown(kGui));
    EXPECT_TRUE(shown("ui_root/select_dialog/gui/double/no"));
    listener->heard.clear();
    press("ui_root/select_dialog/gui/double/no");
    EXPECT_EQ(listener->keys(), std::vector<std::string>{"stay"});
    EXPECT_TRUE(shop.active_self());
}

// Goes through click_at, so the press is a point on the screen that must resolve to the button,
// not a button picked by its path.
TEST_F(SelectDialog, APlayersTapOnTheButtonPostsTheAnswer) {
    post(msg("show_select_dialog", {"t", "c", "a", "r"},
             {std::make_shared<s_message>("yes"), std::make_shared<s_message>("no")}));
    listener->heard.clear();
    auto* no = find("ui_root/select_dialog/gui/double/no")->get_component<engine::UIBoxCollider>();
    click_at(no->ui_centre());  // the button lies above the dialog's own hit area
    step();
    EXPECT_EQ(listener->keys(), std::vector<std::string>{"no"});
    EXPECT_FALSE(shown(kGui));
}

// The requests lack, in turn, an object, the ok label, and the no label that a second object calls
// for. No button is pressed in between, so the single check at the end covers all three.
TEST_F(SelectDialog, RequestsShortOfTheirArgumentsShowNothing) {
    post(msg("show_select_dialog", {"t", "c", "a"}, {}));
    post(msg("show_select_dialog", {"t", "c"}, {nullptr}));
    post(msg("show_select_dialog", {"t", "c", "a"}, {nullptr, nullptr}));
    EXPECT_FALSE(shown(kGui));
}

// The third object is the page itself. Ok and close leave it hidden, no shows it, and close posts
// neither message.
TEST_F(SelectDialog, EachButtonPostsItsMessageOnceAndTheCallerComesBackOnlyOnNo) {
    engine::SceneObject& caller = make_object("shop_page");
    struct Case {
        const char* button;
        std::vector<std::string> posted;
        bool caller_shown;
    };
    const std::vector<Case> cases = {
        {"ui_root/select_dialog/gui/double/ok", {"yes"}, false},
        {"ui_root/select_dialog/gui/double/no", {"no"}, true},
        {"ui_root/select_dialog/gui/close", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The no case switches the caller on, so it is hidden again before each round.
        caller.set_active(false);
        post(msg("show_select_dialog", {"t", "c", "a", "r"},
                 {std::make_shared<s_message>("yes"), std::make_shared<s_message>("no"), &caller}));
        listener->heard.clear();
        press(c.button);
        EXPECT_EQ(listener->keys(), c.posted);
        EXPECT_EQ(caller.active_self(), c.caller_shown);
        EXPECT_FALSE(shown(kGui));
    }
    // A second press finds nothing stored.
    listener->heard.clear();
    // Switched on by hand, since a new request would store new messages. The last round ended with
    // close, so silence here shows that close dropped the stored "yes" as well.
    find_any("ui_root/select_dialog/gui")->set_active(true);
    press("ui_root/select_dialog/gui/double/ok");
    EXPECT_TRUE(listener->heard.empty());
}

// A null entry still counts as an object, so the single button shows; pressing it posts nothing
// and closes.
TEST_F(SelectDialog, EmptyEntriesOnlyClose) {
    post(msg("show_select_dialog", {"提示", "时间到了", "确定"}, {nullptr}));
    listener->heard.clear();
    press("ui_root/select_dialog/gui/single/ok");
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_FALSE(shown(kGui));
}

// Hiding by message is not a press, so this checks that "old_yes" and "old_no" do not surface
// through the button of the next dialog.
TEST_F(SelectDialog, AHiddenDialogsMessagesGiveWayToTheNextRequest) {
    post(msg("show_select_dialog", {"t", "c", "a", "r"},
             {std::make_shared<s_message>("old_yes"), std::make_shared<s_message>("old_no")}));
    post(msg("hide_select_dialog"));
    EXPECT_FALSE(shown(kGui));
    post(msg("show_select_dialog", {"t", "c", "a"}, {std::make_shared<s_message>("new_yes")}));
    listener->heard.clear();
    press("ui_root/select_dialog/gui/single/ok");
    EXPECT_EQ(listener->keys(), std::vector<std::string>{"new_yes"});
}

// The third string is split at its commas: "NewBieGuide,step_2,extra" becomes a play_director
// message carrying "NewBieGuide" and "step_2", and the third piece is dropped. The button's label
// comes from the dialog, not from the request.
TEST_F(SelectDialog, TutorialDialogPlaysItsScript) {
    post(msg("noviceTutorial_dialog", {"button1_recharge", "button1_shopping", "NewBieGuide,step_2,extra"}));
    EXPECT_TRUE(shown(kGui));
    EXPECT_TRUE(shown("ui_root/select_dialog/gui/single/ok"));
    EXPECT_EQ(text("ui_root/select_dialog/gui/single/ok/Label"), "知道了");
    listener->heard.clear();
    press("ui_root/select_dialog/gui/single/ok");
    // Has to stop the test on a mismatch, because the next check indexes heard[0].
    ASSERT_EQ(listener->keys(), std::vector<std::string>{"play_director"});
    EXPECT_EQ(listener->heard[0]->m_string, (std::vector<std::string>{"NewBieGuide", "step_2"}));

    // Hidden by hand so the check below starts from a closed dialog. Without a comma there is no
    // second piece, and the request must not open it.
    find_any(kGui)->set_active(false);
    post(msg("noviceTutorial_dialog", {"a", "b", "no comma here"}));
    EXPECT_FALSE(shown(kGui));
}

// The callbacks append to calls by reference, so the list records which of them ran and in what
// order.
TEST_F(SelectDialog, DirectFormsRunTheirCallbacksAndHideTheCommonRoot) {
    auto* dialog = select_dialog_box::_instance.get();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> calls;
    dialog->openSelectDialogBox(
        "删除", "删除这个设计？", "删除", "保留", [&] { calls.push_back("yes"); },
        [&] { calls.push_back("no"); });
    EXPECT_TRUE(shown(kGui));
    EXPECT_FALSE(shown("ui_root/common"));
    EXPECT_EQ(text("ui_root/select_dialog/gui/double/no/Label"), "保留");
    // The two buttons show, not the single one a scene may leave showing.
    EXPECT_TRUE(shown("ui_root/select_dialog/gui/double"));
    EXPECT_FALSE(shown("ui_root/select_dialog/gui/single"));
    press("ui_root/select_dialog/gui/double/no");
    EXPECT_EQ(calls, std::vector<std::string>{"no"});

    // Opening again replaces the callbacks instead of adding to them.
    dialog->openSelectDialogBox("t", "c", "好", [&] { calls.push_back("single"); });
    dialog->openSelectDialogBox("t", "c", "好", [&] { calls.push_back("single again"); });
    EXPECT_TRUE(shown("ui_root/select_dialog/gui/single"));
    EXPECT_FALSE(shown("ui_root/select_dialog/gui/double"));
    // Had the second opening added to the first, this press would put "single" in the list too;
    // only "single again" may follow the earlier "no".
    press("ui_root/select_dialog/gui/single/ok");
    EXPECT_EQ(calls, (std::vector<std::string>{"no", "single again"}));
    press("ui_root/select_dialog/gui/close");
    EXPECT_TRUE(shown("ui_root/common"));
}

TEST_F(SelectDialog, HearsNothingWithoutUiBase) {
    // ui_base joined the scene's dialog; a dialog of its own stays deaf.
    engine::SceneObject& other = make_object("stray_dialog");
    engine::SceneObject& gui = make_object("gui", &other);
    // The scene's dialog already holds the singleton, so first_stays keeps _instance on it. The
    // stray gets a gui of its own, so that it would have something to open if it heard the
    // request.
    auto& stray = other.add_component<select_dialog_box>();
    stray.m_gui = gui.ref();
    gui.set_active(false);
    step();
    post(msg("show_select_dialog", {"t", "c", "a"}, {nullptr}));
    EXPECT_FALSE(gui.active_self());
    // The scene's own dialog opening proves the request was delivered, so the stray's silence is
    // not just a lost message.
    EXPECT_TRUE(shown(kGui));
    EXPECT_EQ(select_dialog_box::_instance.get(),
              find_any("ui_root/select_dialog")->get_component<select_dialog_box>());
}

// The play-time limit's quit dialog, raised by the room's own hub at 22:00: nothing but its OK closes
// it (not the place of the close button, not Escape, not the room behind it, not other requests),
// and a game left with it open quits at the check's next step.
TEST_F(SelectDialog, ThePlayTimeQuitDialogOnlyQuits) {
    // The first round leaves the dialog open and the second answers it; both must end in a quit
    // request, so each needs a fresh run.
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "OK pressed" : "left open");
        restart_run();
        // Set between restart_run and SetUp, as the room has to open at this time, ten seconds
        // short of the limit.
        clock().set_local(engine::DateTime::make(2026, 3, 11, 21, 59, 50));
        SetUp();  // the room opens at 21:59:50
        // 21:59:50 plus 33 s is 22:00:23, so the limit has passed and the dialog is up.
        advance_seconds(33);
        ASSERT_TRUE(shown(kGui));
        EXPECT_EQ(text("ui_root/select_dialog/gui/des"),
                  game_data::_instance().get_t_language("fcm_notice01"));
        EXPECT_FALSE(shown("ui_root/select_dialog/gui/close"));
        EXPECT_TRUE(shown("ui_root/select_dialog/gui/blocker"));

        engine::SceneObject* close = find_any("ui_root/select_dialog/gui/close");
        click_at(engine::to_ui_space(*close, engine::Vec3(0.0f)));
        click_at({-600.0f, 400.0f});  // the room behind the dialog
        engine::input().queue_key_tap("escape");
        step();
        post(msg("hide_select_dialog"));
        // An ordinary two-button request, then a direct opening: if either got through, the text
        // checked below would no longer be the notice.
        post(msg("show_select_dialog", {"商店", "买吗", "买", "不买"},
                 {std::make_shared<s_message>("buy"), nullptr}));
        select_dialog_box::_instance->openSelectDialogBox("t", "c", "y", [] {});
        advance_seconds(5);
        EXPECT_TRUE(shown(kGui));
        EXPECT_EQ(text("ui_root/select_dialog/gui/des"),
                  game_data::_instance().get_t_language("fcm_notice01"));
        // Showing the dialog must not quit by itself; that takes the button or the later check.
        EXPECT_FALSE(engine::device().is_quit_requested());

        if (answered) {
            press("ui_root/select_dialog/gui/single/ok");
            step();
            EXPECT_FALSE(shown(kGui));
            // The blocker has to go with the dialog, or the room would stay covered.
            EXPECT_FALSE(shown("ui_root/select_dialog/gui/blocker"));
        } else {
            // With the 33 s and 5 s before it this makes 70 s, which puts the clock at about
            // 22:01:00; the game must have asked to quit without a press.
            advance_seconds(32);
        }
        EXPECT_TRUE(engine::device().is_quit_requested());
    }
}

}  // namespace
}  // namespace room_ui::testing
