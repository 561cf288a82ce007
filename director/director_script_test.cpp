/*
 * Feeds short story documents, written inline, to read_director_script and read_director_scripts
 * and checks the s_director that comes back: which commands land in lists and which in time_lists,
 * their order, arguments and numbers, and the outcome and problems reported. The two helpers turn
 * command pointers and argument lists into plain string vectors, so a failed comparison prints
 * both sides. Each read fills a fresh s_director, as the reader requires. The two entry points are
 * also held against each other, script by script, and the last test leaves reading aside and
 * checks the order MessageCompare gives.
 */
#include "director/director_script.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Takes the types in list order, so one comparison checks the count, the order and the split
// between lists and time_lists at once.
Strings keys(const std::vector<s_command*>& list) {
    Strings out;
    for (const s_command* m : list) out.emplace_back(m->m_type);
    return out;
}

// Goes through the iterators of m_string and needs only elements that convert to std::string, so
// the comparison does not hang on the container the command uses.
Strings arguments(const s_command& command) {
    return {command.m_string.begin(), command.m_string.end()};
}

// "other" stands before the wanted script and must not leak into it; of the two elements named
// "start" only the first is read, so lists ends at "c".
TEST(DirectorScript, StepCommandsInDocumentOrderWithTheirArguments) {
    const char* text = R"(<root>
      <other><director type="never"/></other>
      <start>
        <director type="a" v0="x" v1="y" v3="gap after v1"/>
        <note>not a command</note>
        <director type="b" v0="1"><value v="first"/><value v="second"/></director>
        <director type="c"><value v="only from value"/></director>
      </start>
      <start><director type="second label of that name"/></start>
    </root>)";
    s_director script;
    const director_read read = read_director_script(text, "start", script);
    ASSERT_EQ(read.result, director_read::outcome::ok);
    EXPECT_TRUE(read.problems.empty());
    EXPECT_FALSE(script.is_time_pos);
    EXPECT_EQ(keys(script.lists), (Strings{"a", "b", "c"}));
    // v2 is missing, so the arguments stop after v1 and v3 is not reached.
    EXPECT_EQ(arguments(*script.lists[0]), (Strings{"x", "y"}));
    // v0 comes first, then the value children: "1" from the attribute, "first" and "second"
    // appended.
    EXPECT_EQ(arguments(*script.lists[1]), (Strings{"1", "first", "second"}));
    EXPECT_EQ(arguments(*script.lists[2]), (Strings{"only from value"}));
    EXPECT_TRUE(script.time_lists.empty());
    EXPECT_EQ(script.lists[0]->time, 0.0f);
    EXPECT_FALSE(script.lists[0]->m_remove);
}

// Two commands share time 1, written once as "1" and once as "1.0": the times are compared as
// numbers, and the tie keeps document order.
TEST(DirectorScript, TimedCommandsAreNumberedInDocumentOrderThenSortedByTime) {
    const char* text = R"(<root><s>
      <director type="late" time_position="2.5"/>
      <director type="step"/>
      <director type="early" time_position="0.5"/>
      <director type="tie_first" time_position="1"/>
      <director type="tie_second" time_position="1.0"/>
    </s></root>)";
    s_director script;
    ASSERT_EQ(read_director_script(text, "s", script).result, director_read::outcome::ok);
    EXPECT_TRUE(script.is_time_pos);  // the last element is timed
    EXPECT_EQ(keys(script.time_lists), (Strings{"early", "tie_first", "tie_second", "late"}));
    // Numbers are given before the sort and to timed commands only: "late" is first in the
    // document and gets 0, "early" gets 1 although "step" stands between them. After the sort
    // "late" sits at index 3 and still has its 0.
    EXPECT_EQ(script.time_lists[0]->m_guid, 1);
    EXPECT_EQ(script.time_lists[3]->m_guid, 0);
    EXPECT_FLOAT_EQ(script.time_lists[3]->time, 2.5f);
    EXPECT_EQ(keys(script.lists), (Strings{"step"}));
}

TEST(DirectorScript, TheLastElementDecidesTheKind) {
    s_director script;
    ASSERT_EQ(
        read_director_script(
            R"(<root><s><director type="t" time_position="1"/><director type="x"/></s></root>)", "s", script)
            .result,
        director_read::outcome::ok);
    // The untimed "x" comes last and makes the flag false, yet the timed "t" before it stays in
    // time_lists: the flag does not filter the lists.
    EXPECT_FALSE(script.is_time_pos);
    EXPECT_EQ(script.time_lists.size(), 1u);
}

TEST(DirectorScript, BadDocumentsAndMissingLabelsReadNothing) {
    struct Case {
        const char* text;
        const char* label;
        director_read::outcome result;
    };
    // Four unusable texts come first: an unclosed root, plain text, an empty text and a root with
    // another name. The last two rows are well formed but lack the label; an empty label matches
    // no element.
    const Case cases[] = {
        {"<root><s><director type=\"a\"/></s>", "s", director_read::outcome::bad_document},
        {"not xml at all", "s", director_read::outcome::bad_document},
        {"", "s", director_read::outcome::bad_document},
        {"<story><s><director type=\"a\"/></s></story>", "s", director_read::outcome::bad_document},
        {"<root><s><director type=\"a\"/></s></root>", "t", director_read::outcome::no_label},
        {"<root><s><director type=\"a\"/></s></root>", "", director_read::outcome::no_label},
    };
    for (const Case& c : cases) {
        s_director script;
        const director_read read = read_director_script(c.text, c.label, script);
        EXPECT_EQ(read.result, c.result) << c.text;
        // The first row holds a complete command before the text breaks off, so this also shows
        // that nothing read up to the fault is kept.
        EXPECT_TRUE(script.lists.empty() && script.time_lists.empty()) << c.text;
        if (c.result == director_read::outcome::bad_document) {
            EXPECT_FALSE(read.detail.empty()) << c.text;
        }
    }
}

TEST(DirectorScript, ElementsWithoutTypeOrWithABadTimeAreLeftOutAndNamed) {
    const char* text = R"(<root><s>
      <director v0="no type"/>
      <director type="t" time_position="soon"/>
      <director type="kept"><value/></director>
    </s></root>)";
    s_director script;
    const director_read read = read_director_script(text, "s", script);
    ASSERT_EQ(read.result, director_read::outcome::ok);
    EXPECT_EQ(keys(script.lists), (Strings{"kept"}));
    EXPECT_TRUE(script.lists[0]->m_string.empty());
    // Two commands are dropped, but there are three problems: the third is left to the value child
    // without "v", which adds no argument and does not cost "kept" its place.
    ASSERT_EQ(read.problems.size(), 3u);
    // Problems follow document order, so index 1 is the bad time, and its message quotes the text
    // that could not be read.
    EXPECT_NE(read.problems[1].find("soon"), std::string::npos);
}

TEST(DirectorScript, AWholeDocumentReadsEveryLabelInOrderAsEachAloneWould) {
    const char* text = R"(<root>
      <a><director type="x" v0="1" v1="2"/><director type="t" time_position="0.5"/></a>
      <!-- a comment is not a script -->
      <b><director v0="no type"/><director type="y"><value v="z"/></director></b>
      <a><director type="second a"/></a>
    </root>)";
    std::vector<labelled_director> scripts;
    const director_read read = read_director_scripts(text, scripts);
    ASSERT_EQ(read.result, director_read::outcome::ok);
    ASSERT_EQ(scripts.size(), 3u);
    EXPECT_EQ(scripts[0].label, "a");
    EXPECT_EQ(scripts[1].label, "b");
    EXPECT_EQ(scripts[2].label, "a");
    // Only the first "a" and "b" can be compared: read alone, a label gives its first element, so
    // scripts[2], the second "a", has no counterpart.
    for (const char* label : {"a", "b"}) {
        s_director alone;
        ASSERT_EQ(read_director_script(text, label, alone).result, director_read::outcome::ok);
        const s_director& whole = scripts[std::string(label) == "a" ? 0 : 1].script;
        EXPECT_EQ(keys(whole.lists), keys(alone.lists)) << label;
        EXPECT_EQ(keys(whole.time_lists), keys(alone.time_lists)) << label;
        EXPECT_EQ(whole.is_time_pos, alone.is_time_pos) << label;
        for (std::size_t i = 0; i < whole.lists.size(); ++i)
            EXPECT_EQ(arguments(*whole.lists[i]), arguments(*alone.lists[i])) << label;
    }
    EXPECT_EQ(read.problems.size(), 1u);  // b's command without a type

    std::vector<labelled_director> none;
    EXPECT_EQ(read_director_scripts("<root><a>", none).result, director_read::outcome::bad_document);
    EXPECT_TRUE(none.empty());
}

// Values read as pugixml reads them by default, whatever else the document holds (a reference or a
// carriage return anywhere changes how it is parsed): tabs and line ends are spaces, references are
// decoded, a tab written as one stays. The commands keep their texts after the text read is gone.
TEST(DirectorScript, ValuesReadAsPugixmlReadsThemAndOutliveTheText) {
    struct Case {
        const char* command;  // inside <root><s>...</s></root>
        Strings arguments;
    };
    // In the third row a raw tab becomes a space while the tab written as a reference stays a tab;
    // in the fourth a carriage return with its line feed gives one space, not two. The empty v2 of
    // the second row is present, so it counts as an empty argument.
    const Case cases[] = {
        {"<director type='k' v0='a\tb' v1='two\nlines'><value v='x\ty'/></director>",
         {"a b", "two lines", "x y"}},
        {"<director type='k' v0='0123456789\tabcdefghij\nklmnopq' v1='日本\t語' v2=''/>",
         {"0123456789 abcdefghij klmnopq", "日本 語", ""}},
        {"<director type='k' v0='a\tb&amp;c' v1='&#9;'/>", {"a b&c", "\t"}},
        {"<director type='k' v0='a\r\nb\tc'/>", {"a b c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Held on the heap so that the text can be freed while both results are still in use.
        auto text = std::make_unique<std::string>(std::string("<root><s>") + c.command + "</s></root>");
        s_director alone;
        ASSERT_EQ(read_director_script(*text, "s", alone).result, director_read::outcome::ok);
        std::vector<labelled_director> whole;
        ASSERT_EQ(read_director_scripts(*text, whole).result, director_read::outcome::ok);
        // Same size, so the same buffer is overwritten: a command still pointing into it would
        // show '#'. Freeing alone might leave the old characters readable and hide that.
        text->assign(text->size(), '#');
        text.reset();
        for (const s_director* script : {&alone, &whole.at(0).script}) {
            ASSERT_EQ(keys(script->lists), (Strings{"k"}));
            EXPECT_EQ(arguments(*script->lists[0]), c.arguments);
        }
    }
}

TEST(DirectorScript, MessageCompareOrdersByTimeThenNumber) {
    s_command a("a"), b("b");
    a.time = 1;
    b.time = 2;
    EXPECT_EQ(MessageCompare(a, b), -1);
    EXPECT_EQ(MessageCompare(b, a), 1);
    // With both times at 1 the number decides, 3 before 4. Swapping the operands must flip the
    // sign and a command must equal itself, or a sort using this order would be undefined.
    b.time = 1;
    a.m_guid = 3;
    b.m_guid = 4;
    EXPECT_EQ(MessageCompare(a, b), -1);
    EXPECT_EQ(MessageCompare(b, a), 1);
    EXPECT_EQ(MessageCompare(a, a), 0);
}

}  // namespace
