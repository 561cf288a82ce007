// The dialog, prompt and keyboard requests: the key and argument lists each one posts.

#include <functional>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/sys.h"
#include "core/test_hub.h"
#include "engine/scene/scene_object.h"

namespace {

// One row of the table: a call to make and the complete message expected from it. A list left
// empty is a check too, since the loop then demands that the request added nothing there.
struct Layout {
    const char* name;
    // Kept as a callable so that the request is posted inside the loop, just before its own check,
    // and not while the table is being built.
    std::function<void()> request;
    std::string key;
    std::vector<std::string> strings;
    std::vector<std::string> objects;  // the key of each button message, "" for an empty entry
    std::vector<int> ints;
    std::vector<bool> bools;
};

// The message carries nothing but its key, which is enough for object_keys to tell which button an
// entry belongs to.
std::shared_ptr<s_message> event(const char* key) {
    return std::make_shared<s_message>(key);
}

// An entry without a message still yields a "", so the result keeps the count and the positions: a
// null noEvent gives {"yes", ""} from the delete dialog but {"yes"} from the select dialog.
std::vector<std::string> object_keys(const s_message& m) {
    std::vector<std::string> keys;
    for (const message_object& o : m.m_object) keys.push_back(o.message() ? o.message()->m_type : "");
    return keys;
}

using test_hub::HubTest;

TEST_F(HubTest, DialogRequestsPostTheirLayouts) {
    // The open dialog looks its title up by this key, so the expected title is looked up the same
    // way and the test does not depend on the wording.
    const std::string shopping = language_text("button1_shopping02");
    // With an empty title, the two "open" rows would compare one empty text with another and show
    // little.
    ASSERT_FALSE(shopping.empty());
    const std::vector<Layout> layouts{
        {"prompt", [] { sys::prompt_dialog_box("saved"); }, "prompt_dialog_box", {"saved"}, {}, {}, {}},
        {"select with both buttons",
         [] { sys::Select_dialog_box("t", "c", "ok", "no", event("yes"), event("nope")); },
         "show_select_dialog",
         {"t", "c", "ok", "no"},
         {"yes", "nope"},
         {},
         {}},
        {"select without noEvent shows one button",
         [] { sys::Select_dialog_box("t", "c", "ok", "no", event("yes"), nullptr); },
         "show_select_dialog",
         {"t", "c", "ok", "no"},
         {"yes"},
         {},
         {}},
        {"select with cost and item",
         [] { sys::Select_dialog_box("t", "c", "ok", "no", event("yes"), event("nope"), "30", "dress"); },
         "show_select_dialog",
         {"t", "c", "ok", "no", "30", "dress"},
         {"yes", "nope"},
         {},
         {}},
        {"select with cost but no item appends neither",
         [] { sys::Select_dialog_box("t", "c", "ok", "no", event("yes"), event("nope"), "30", ""); },
         "show_select_dialog",
         {"t", "c", "ok", "no"},
         {"yes", "nope"},
         {},
         {}},
        {"short select with a picture and no event",
         [] { sys::Select_dialog_box("提示", "c", "确定", nullptr, 3); },
         "show_select_dialog",
         {"提示", "c", "确定"},
         {""},
         {3},
         {}},
        {"short select without a picture",
         [] { sys::Select_dialog_box("t", "c", "ok", event("yes")); },
         "show_select_dialog",
         {"t", "c", "ok"},
         {"yes"},
         {},
         {}},
        {"buy is the long select",
         [] { sys::Buy_dialog_box("t", "c", "ok", "no", nullptr, event("nope"), "30", "dress", true); },
         "show_select_dialog",
         {"t", "c", "ok", "no", "30", "dress"},
         {"nope"},
         {},
         {}},
        {"delete keeps both entries",
         [] { sys::delete_dialog_box("t", "c", "ok", "no", event("yes"), nullptr, "photo1"); },
         "delete_select_dialog",
         {"t", "c", "ok", "no", "photo1"},
         {"yes", ""},
         {},
         {}},
        {"open without an icon",
         [] { sys::open_dialog_box("c", "ok", "no", event("yes"), event("nope"), "dress", "", "30", true); },
         "show_buy_dialog",
         {shopping, "c", "ok", "no"},
         {"yes", "nope"},
         {},
         {}},
        {"open with an icon",
         [] { sys::open_dialog_box("c", "ok", "no", event("yes"), nullptr, "dress", "body33", "30", true); },
         "show_buy_dialog",
         {shopping, "c", "ok", "no", "30", "dress", "body33"},
         {"yes"},
         {},
         {true}},
    };
    for (const Layout& l : layouts) {
        // Adds the row's name to a failure message; the checks below are shared by all rows and
        // would not tell which one failed.
        SCOPED_TRACE(l.name);
        l.request();
        const auto heard = delivered();
        // This has to be an ASSERT, because heard[0] is read next and must exist. It also shows
        // that a request posts exactly one message, Buy_dialog_box with its forwarding included.
        ASSERT_EQ(heard.size(), 1u);
        const s_message& m = *heard[0];
        EXPECT_EQ(m.m_type, l.key);
        // Comparing the whole list checks the order and also that optional texts stay out: the row
        // with cost "30" and no item expects four strings, not five.
        EXPECT_EQ(m.m_string, l.strings);
        EXPECT_EQ(object_keys(m), l.objects);
        EXPECT_EQ(m.m_ints, l.ints);
        EXPECT_EQ(m.m_bools, l.bools);
        // None of these requests has a float to send, so Layout has no column for it.
        EXPECT_TRUE(m.m_floats.empty());
    }
}

TEST_F(HubTest, ShowKeyboardPassesTheLabel) {
    auto& label = make_object("label");
    sys::show_keyboard(&label);
    const auto heard = delivered();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->m_type, "show_keyboard");
    ASSERT_EQ(heard[0]->m_object.size(), 1u);
    // Compares addresses: the receiver must get this very label, not another object that looks
    // like it.
    EXPECT_EQ(heard[0]->m_object[0].object(), &label);
}

}  // namespace
