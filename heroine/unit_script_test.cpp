// Reading unit scripts: what each element and attribute gives, the offsets of waits, and where a fault
// stops the reading.

#include "heroine/unit_script.h"

#include <gtest/gtest.h>

namespace {

// Parses the text and reads its <unit> root. The document is gone on return, so the result must
// own its strings. The lookup puts "text of " before the key, which tells a looked-up text from a
// raw attribute value. A parse failure is reported without ending the test.
unit_script read(const std::string& xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    return read_unit_script(doc.child("unit"), [](const std::string& key) { return "text of " + key; });
}

// Follows the offset through two waits: 0 for the first two steps, 2 for the next two, 3 for the
// last.
TEST(UnitScript, WaitsPushLaterStepsBackButNotThemselves) {
    const auto script = read(R"(<unit>
        <actions name="shy">
          <atcion type="anim" name="a" time="1"/>
          <atcion type="action_wait" v0="2" time="1"/>
          <atcion type="anim" name="b" time="0.5"/>
          <atcion type="action_wait" v0="1" time="0"/>
          <atcion type="sound" sound="s" time="0"/>
        </actions>
        <actions name="other"><atcion type="anim" name="c" time="0.25"/></actions>
      </unit>)");
    // An ASSERT, since the indexing below would run past the end of a shorter vector.
    ASSERT_EQ(script.actions.size(), 2u);
    const auto& steps = script.actions[0].m_actions;
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_FLOAT_EQ(steps[0].m_time, 1);
    EXPECT_FLOAT_EQ(steps[1].m_time, 1);    // the wait keeps its own time
    EXPECT_FLOAT_EQ(steps[2].m_time, 2.5);  // 0.5 after the 2 s wait
    // The second wait is itself a later step of the first: 2 + 0.
    EXPECT_FLOAT_EQ(steps[3].m_time, 2);
    // Both waits add up: 2 + 1 + 0.
    EXPECT_FLOAT_EQ(steps[4].m_time, 3);
    EXPECT_FLOAT_EQ(script.actions[1].m_actions[0].m_time, 0.25);  // each set starts its own offset
    EXPECT_TRUE(script.problem.empty()) << script.problem;
}

// One set has no attribute but its name, one gives all of them, and one holds the edge values:
// probability 0 and step 2.
TEST(UnitScript, SetAttributesHaveTheirDefaults) {
    const auto script = read(R"(<unit>
        <actions name="plain"/>
        <actions name="idle" speed="2" probability="3" step="1"/>
        <actions name="never" probability="0" step="2"/>
      </unit>)");
    ASSERT_EQ(script.actions.size(), 3u);
    const auto& plain = script.actions[0];
    EXPECT_EQ(plain.m_name, "plain");
    // The reader leaves these three alone when the attributes are missing, so the checks also pin
    // the initial values of s_action_set.
    EXPECT_FLOAT_EQ(plain.m_speed, 1);
    EXPECT_EQ(plain.m_num, 1);
    EXPECT_EQ(plain.m_step, 0);
    EXPECT_FLOAT_EQ(script.actions[1].m_speed, 2);
    EXPECT_EQ(script.actions[1].m_num, 3);
    EXPECT_EQ(script.actions[1].m_step, 1);
    // A written 0 is kept and not taken for a missing value, which would give 1.
    EXPECT_EQ(script.actions[2].m_num, 0);
    EXPECT_EQ(script.actions[2].m_step, 0);  // only 1 marks a stepped set
}

// All three lists are compared whole, so a value in the wrong list or one too many fails as well.
// The last two rows have types without arguments of their own: nothing is stored, even when a name
// is written.
TEST(UnitScript, EachStepTypeKeepsItsArguments) {
    struct Case {
        // The attributes of one step, without `time`, which the loop adds.
        const char* step;
        std::vector<std::string> strings;
        std::vector<float> floats;
        std::vector<int> ints;
    };
    // The entity_bone row leaves `follow` out and expects the int 1, while target_entity_bone
    // writes 0 and expects 0. The mm_talk row with v1 alone shows that a missing v0 leaves no
    // empty string in front.
    const Case cases[] = {
        {R"(type="anim" name="wave")", {"wave"}, {}, {}},
        {R"(type="action" name="happy")", {"happy"}, {}, {}},
        {R"(type="mm_face" v0="smile")", {"smile"}, {}, {}},
        {R"(type="sound" sound="sound/a")", {"sound/a"}, {}, {}},
        {R"(type="sound" sound="sound/a" loop="2.5")", {"sound/a"}, {2.5f}, {}},
        {R"(type="game_speed" speed="0.5")", {}, {0.5f}, {}},
        {R"(type="shake_cam" shake="0.3")", {}, {0.3f}, {}},
        {R"(type="shake_ui" shake="0.15")", {}, {0.15f}, {}},
        {R"(type="show_effect_object_trail" name="trail")", {"trail"}, {}, {}},
        {R"(type="entity" name="fx/hearts" remove_time="3")", {"fx/hearts"}, {3}, {}},
        {R"(type="entity_bone" name="fx/star" bone="Bip01 Head" remove_time="2")",
         {"fx/star", "Bip01 Head"},
         {2},
         {1}},
        {R"(type="target_entity_bone" name="fx" bone="b" follow="0" remove_time="1")", {"fx", "b"}, {1}, {0}},
        {R"(type="entity_link" name="fx" bone="b" remove_time="4")", {"fx", "b"}, {4}, {}},
        {R"(type="entity_cast" name="n" bone="b" effect="e" skill="s" action="a" speed="7")",
         {"n", "b", "e", "s", "a"},
         {7},
         {}},
        {R"(type="skill_export" export="0.75")", {}, {0.75f}, {}},
        {R"(type="mm_talk" v0="hello" v1="bye")", {"text of hello", "text of bye"}, {}, {}},
        {R"(type="mm_talk" v1="bye")", {"text of bye"}, {}, {}},
        {R"(type="goto_home")", {}, {}, {}},
        {R"(type="something new" name="x")", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The wrapper must write a time, because a step without one would take its whole set down
        // with it.
        const auto script = read(std::string(R"(<unit><actions name="a"><atcion time="0" )") + c.step +
                                 "/></actions></unit>");
        // A refused step leaves no set at all; the reader's message then tells why.
        ASSERT_EQ(script.actions.size(), 1u) << script.problem;
        ASSERT_EQ(script.actions[0].m_actions.size(), 1u);
        const s_action& step = script.actions[0].m_actions[0];
        EXPECT_EQ(step.m_string, c.strings);
        EXPECT_EQ(step.m_floats, c.floats);
        EXPECT_EQ(step.m_ints, c.ints);
    }
}

// The name "attack" picks one field and any other name the second, whatever the order of the sets.
TEST(UnitScript, SkillEndsRecordTheirTimeByTheSetsName) {
    const auto script = read(R"(<unit>
        <actions name="attack"><atcion type="action_wait" v0="1" time="0"/><atcion type="skill_end" time="0.5"/></actions>
        <actions name="spell"><atcion type="skill_end" time="2"/></actions>
      </unit>)");
    // A wait of 1 plus the step's own 0.5. Comparing the optional itself makes an absent value
    // fail the check instead of being dereferenced, and both numbers are exact as floats.
    EXPECT_EQ(script.attack_end_time, 1.5f);
    EXPECT_EQ(script.skill_end_time, 2.0f);
}

// Parts and clips alternate in the document, yet each list holds only its own kind, in the order
// written.
TEST(UnitScript, DefaultsAndRootAttributesInDocumentOrder) {
    const auto script = read(R"(<unit name_height="3" accept="Bip01 Head" speed="4">
        <default_clip name="anim/ready"/><default_part name="body33"/><default_part name="hair13"/>
        <default_clip name="anim/walk"/>
      </unit>)");
    EXPECT_EQ(script.default_parts, (std::vector<std::string>{"body33", "hair13"}));
    EXPECT_EQ(script.default_clips, (std::vector<std::string>{"anim/ready", "anim/walk"}));
    EXPECT_TRUE(script.attributes_read);
    EXPECT_EQ(script.name_height, 3.0f);
    EXPECT_EQ(script.accept, "Bip01 Head");
    EXPECT_EQ(script.speed, 4);

    // Tells an attribute that is there but empty from one that is absent: only the first sets the
    // flag, and neither gives a number.
    const auto bare = read("<unit name_height=\"\"/>");
    EXPECT_TRUE(bare.name_height_given);
    EXPECT_FALSE(bare.name_height);
    EXPECT_FALSE(bare.accept);
    EXPECT_FALSE(bare.speed);
}

// Each row is a script with one fault, together with what must survive it.
TEST(UnitScript, AFaultStopsTheReadingWhereItIs) {
    struct Case {
        const char* xml;
        std::size_t parts, clips;
        // False when the fault lies in the defaults or the root's attributes, true when it lies in
        // a set.
        bool attributes;
        // One entry for each set kept, giving its number of steps; empty when no set was.
        std::vector<std::size_t> steps_per_set;
    };
    // In the first row set b loses its good step along with the bad one, and c is not reached
    // although nothing is wrong with it. In the row with p, an unnamed part and q, the clip count
    // is 0 because all parts are read before any clip.
    const Case cases[] = {
        // A set whose step has no time is dropped; the set before it stays.
        {R"(<unit><actions name="a"><atcion type="anim" name="x" time="0"/></actions>
            <actions name="b"><atcion type="anim" name="y" time="0"/><atcion type="anim" name="z"/></actions>
            <actions name="c"/></unit>)",
         0,
         0,
         true,
         {1}},
        {R"(<unit><actions name="a"><atcion type="game_speed" time="0"/></actions></unit>)", 0, 0, true, {}},
        {R"(<unit><actions name="a"><atcion type="sound" sound="s" loop="long" time="0"/></actions></unit>)",
         0,
         0,
         true,
         {}},
        {R"(<unit><actions speed="2"/></unit>)", 0, 0, true, {}},
        {R"(<unit><actions name="a" probability="often"/></unit>)", 0, 0, true, {}},
        {R"(<unit><actions name="a"><atcion type="anim" name="x" time="1.5s"/></actions></unit>)",
         0,
         0,
         true,
         {}},
        // Root attributes come after the defaults and before the sets.
        {R"(<unit speed="2.5"><default_part name="p"/><default_clip name="c"/><actions name="a"/></unit>)",
         1,
         1,
         false,
         {}},
        {R"(<unit name_height="tall"><actions name="a"/></unit>)", 0, 0, false, {}},
        {R"(<unit><default_part name="p"/><default_part/><default_part name="q"/><default_clip name="c"/></unit>)",
         1,
         0,
         false,
         {}},
        {R"(<unit><default_part name="p"/><default_clip/></unit>)", 1, 0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        const auto script = read(c.xml);
        // Only the presence of a message is checked, not its wording.
        EXPECT_FALSE(script.problem.empty());
        EXPECT_EQ(script.default_parts.size(), c.parts);
        EXPECT_EQ(script.default_clips.size(), c.clips);
        EXPECT_EQ(script.attributes_read, c.attributes);
        // Reduces the sets to their step counts, so one comparison covers both how many stayed and
        // how full they are.
        std::vector<std::size_t> steps;
        for (const auto& set : script.actions) steps.push_back(set.m_actions.size());
        EXPECT_EQ(steps, c.steps_per_set);
    }
}

}  // namespace
