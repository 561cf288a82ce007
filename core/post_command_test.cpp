/*
 * Checks the script syntax for bus messages in both directions, using objects that each test
 * places in an engine scene. The parsing tests need no bus, because parsing only builds the
 * message. The last two tests register the script commands, add a cmessage_center and call step()
 * so that a posted message is actually handled.
 */
#include "core/post_command.h"

#include <gtest/gtest.h>

#include "core/cmessage_center.h"
#include "core/table_rows.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/engine_test.h"

namespace {

class PostCommand : public engine::testing::EngineTest {};

TEST_F(PostCommand, BuildsEveryArgumentKindInWrittenOrder) {
    auto& target = make_object("room").create_child("lamp");
    // The kinds are mixed on purpose: each list must keep the written order of its own kind.
    // 9000000000 does not fit 32 bits, the quoted word keeps its blank, and the final "s:" adds an
    // empty string.
    const post_command c = parse_post_command(std::string_view(
        R"(  show_tips s:hello i:3 f:0.5 b:true "s:good morning" i:-7 l:9000000000 b:0 o:room/lamp t:0.25 s: )"));
    ASSERT_TRUE(c.message) << c.error;
    const s_message& m = *c.message;
    EXPECT_EQ(m.m_type, "show_tips");
    EXPECT_EQ(m.m_string, (std::vector<std::string>{"hello", "good morning", ""}));
    EXPECT_EQ(m.m_ints, (std::vector<int>{3, -7}));
    EXPECT_EQ(m.m_floats, (std::vector<float>{0.5f}));
    EXPECT_EQ(m.m_long, (std::vector<std::int64_t>{9000000000}));
    EXPECT_EQ(m.m_bools, (std::vector<bool>{true, false}));
    // Stops the test here when the list is empty, before the next line indexes it.
    ASSERT_EQ(m.m_object.size(), 1u);
    EXPECT_EQ(m.m_object[0].object(), &target);
    EXPECT_FLOAT_EQ(m.time, 0.25f);
}

// A dialog request as the hub builds it: the messages its buttons post, and a page it hid.
TEST_F(PostCommand, ObjectsAreMessagesOrObjectsByPathHiddenOrNot) {
    auto& page = make_object("ui_root").create_child("shop");
    // Hides the page so that only the lookup by path can find it; the last check shows that its
    // plain name does not.
    page.set_active(false);
    const post_command c = parse_post_command(
        std::string_view("show_select_dialog s:t s:c s:ok s:no m:buy m: o:ui_root/shop b:true"));
    ASSERT_TRUE(c.message) << c.error;
    ASSERT_EQ(c.message->m_object.size(), 3u);
    ASSERT_TRUE(c.message->m_object[0].message());
    EXPECT_EQ(c.message->m_object[0].message()->m_type, "buy");
    ASSERT_TRUE(c.message->m_object[1].message());
    // "m:" adds a real message whose key is empty, not an empty entry.
    EXPECT_EQ(c.message->m_object[1].message()->m_type, "");
    EXPECT_EQ(c.message->m_object[2].object(), &page);
    EXPECT_FALSE(parse_post_command(std::string_view("k o:shop")).message) << "by name, only active objects";
}

// Item use sends the item's row; the line names it by id.
TEST_F(PostCommand, ItemRowsAreTakenFromTheItemTableById) {
    const post_command c = parse_post_command(std::string_view("item_part r:1000011"));
    ASSERT_TRUE(c.message) << c.error;
    ASSERT_EQ(c.message->m_object.size(), 1u);
    // row() hands the entry back as its table type. The expected value comes from the game's item
    // table, so the test depends on that row.
    const auto item = c.message->m_object[0].row<s_t_item>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->res, "body34");
}

TEST_F(PostCommand, RefusesBadWordsWithAReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The numbers probe the edges: 3.5 leaves ".5" unread, 99999999999 exceeds 32 bits, 1e39 is
    // above the largest float (about 3.4e38), and nan parses but is not finite. A pair of quotes
    // is a word, yet an empty one, so it does not serve as a key.
    for (const Case c : {
             Case{"", "no message key"},
             Case{"  \t", "no message key"},
             Case{"\"\" i:1", "no message key"},
             Case{"k \"s:open", "a quote is not closed"},
             Case{"k i:3.5", "\"i:3.5\" is not a valid i: value"},
             Case{"k i:99999999999", "\"i:99999999999\" is not a valid i: value"},
             Case{"k i:", "\"i:\" is not a valid i: value"},
             Case{"k f:nan", "\"f:nan\" is not a valid f: value"},
             Case{"k f:1e39", "\"f:1e39\" is not a valid f: value"},
             Case{"k t:-1", "\"t:-1\" is not a valid t: value"},
             Case{"k b:yes", "\"b:yes\" is not a valid b: value"},
             Case{"k o:nowhere", "no object \"nowhere\""},
             Case{"k o:room/nowhere", "no object \"room/nowhere\""},
             Case{"k r:42", "no item 42"},
             Case{"k r:body34", "\"r:body34\" is not a valid r: value"},
             Case{"k x:1", "unknown argument kind 'x' in \"x:1\""},
             Case{"k hello", "\"hello\" is not <kind>:<value>"},
         }) {
        SCOPED_TRACE(c.text);
        const post_command got = parse_post_command(std::string_view(c.text));
        // A refusal has two signs that must agree: no message and an error text.
        EXPECT_FALSE(got.message);
        EXPECT_EQ(got.error, c.error);
    }
}

TEST_F(PostCommand, ScriptLinePostsToTheBusOrLogsWhyNot) {
    register_bus_commands();
    // The words are valid, so the line succeeds although there is no bus to take the message; only
    // the log tells of the loss.
    EXPECT_TRUE(engine::ScriptCommands::run("post ping"));
    EXPECT_TRUE(log().contains("no bus, message \"ping\" is lost"));

    auto& bus = make_object("bus").add_component<cmessage_center>();
    EXPECT_TRUE(engine::ScriptCommands::run(R"(post ping "s:two words" t:1)"));
    EXPECT_FALSE(engine::ScriptCommands::run("post ping i:x", 4));
    EXPECT_TRUE(log().contains("post ping i:x: \"i:x\" is not a valid i: value"));
    step();
    // One and not more: the ping lost before the bus existed and the refused line add nothing.
    EXPECT_EQ(bus.get_message_num("ping"), 1);
}

// What the bus delivered reads back as the post line that would send it again.
TEST_F(PostCommand, DeliveredMessagesAreWrittenAsPostLines) {
    auto& target = make_object("room").create_child("lamp");
    // The delay stands last here, while the expected line below has it right after the key, and
    // the object given by path comes back as its bare name.
    const post_command sent = parse_post_command(std::string_view(
        R"(show_tips "s:good \"morning\"" s: i:-7 l:9000000000 f:0.5 b:false m:buy o:room/lamp t:0.25)"));
    ASSERT_TRUE(sent.message) << sent.error;
    const std::string line = post_line(*sent.message);
    EXPECT_EQ(line,
              R"(show_tips t:0.25 "s:good \"morning\"" s: i:-7 l:9000000000 f:0.5 b:false m:buy o:lamp)");
    const post_command again = parse_post_command(std::string_view(line));
    ASSERT_TRUE(again.message) << again.error;
    EXPECT_EQ(again.message->m_string, sent.message->m_string);
    // The bare name finds the lamp again because it is active. Entry 0 is the nested "buy"
    // message.
    EXPECT_EQ(again.message->m_object[1].object(), &target);

    register_bus_commands();
    // Fixes the local time before the delivery, so the transcript must record 7 * 3600 + 5 * 60 +
    // 9 = 25509 seconds.
    clock().set_local(engine::DateTime::make(2026, 3, 14, 7, 5, 9));
    auto& bus = make_object("bus").add_component<cmessage_center>();
    cmessage_center::post("ping");
    // Posting alone does not fill the transcript; the message is delivered during this step.
    step();
    ASSERT_EQ(bus.transcript().size(), 1u);
    EXPECT_EQ(bus.transcript().front().time_of_day, 7 * 3600 + 5 * 60 + 9);
    EXPECT_EQ(bus.transcript().front().message->m_type, "ping");
    // The dump goes to standard output, so only its success is checked here.
    EXPECT_TRUE(engine::ScriptCommands::run("dump bus"));
}

}  // namespace
