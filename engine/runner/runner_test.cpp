/*
 * Plays input scripts by hand in frames of 0.1 s and checks which lines ran, at what time, and how
 * many failed. The fixture's commands write what they were given into one list, which the tests
 * compare with the times they expect. The preference commands are run line by line against the
 * store, and the last test parses runner options without the fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/runner/input_script.h"
#include "engine/runner/runner.h"
#include "engine/runner/runner_commands.h"
#include "engine/runner/script_commands.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// The command table lives as long as the process, while these commands capture the fixture. They
// are therefore added in the constructor and removed in the destructor; left behind, they would
// point at a dead object.
class Script : public testing::EngineTest {
  protected:
    Script() {
        ScriptCommands::add("click", [this](const ScriptCall& c) {
            // The call is noted before its result is decided, so a click without a word shows up
            // in the list and still counts as a failure.
            seen.push_back("click " + (c.words.empty() ? std::string() : c.words[0]) + " at " +
                           std::to_string(now));
            return !c.words.empty();
        });
        ScriptCommands::add("type", [this](const ScriptCall& c) {
            // Shows both views of a line: the first word with its quotes removed, and the rest as
            // written.
            seen.push_back("type [" + c.words.at(0) + "] [" + std::string(c.rest_after(1)) + "]");
            return true;
        });
        ScriptCommands::add("dump ui", [this](const ScriptCall& c) {
            seen.push_back("dump ui " + std::to_string(c.words.size()));
            return true;
        });
    }
    ~Script() override {
        for (const char* name : {"click", "type", "dump ui"}) ScriptCommands::remove(name);
    }
    // Frames of 0.1 s, as the runner steps them.
    void play(InputScript& script, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Time moves before the script does, so lines of the first frame carry 0.1, not 0.
            // to_string rounds to six decimals, which hides the error of adding 0.1 repeatedly.
            now += 0.1;
            script.advance(0.1);
        }
    }
    std::vector<std::string> seen;
    double now = 0;
};

TEST_F(Script, LinesRunBetweenWaitsAtTheirTime) {
    // Click a runs at 0.1, so the 0.3 s wait is over at 0.4. A wait of 0 costs no frame, which is
    // why b and c share that time. The last wait then runs from 0.4 to 1.4.
    InputScript script("click a\nwait 0.3\n\n# a comment\nclick b\nwait 0\nclick c\nwait 1\n");
    play(script, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"click a at 0.100000"}));
    EXPECT_FALSE(script.finished());
    play(script, 2);
    EXPECT_EQ(seen.size(), 1u) << "0.3 s have not passed yet";
    play(script, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"click a at 0.100000", "click b at 0.400000",
                                              "click c at 0.400000"}));
    // Nine frames reach 1.3 s, one short of the end of the last wait.
    play(script, 9);
    EXPECT_FALSE(script.finished());
    play(script, 1);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.failures(), 0);
}

TEST_F(Script, WordsQuotesTwoWordNamesAndFailures) {
    InputScript script(
        "type \"/ui/name input\" 小明 and \"friends\"  \n"
        "dump ui now\n"
        "click\n"
        "wait soon\n"
        "jump high\n"
        "click \"open\n"
        "  # a comment's \"quote need not close\n");
    // One frame is enough for the whole script, because no line in it starts a wait that holds.
    play(script, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"type [/ui/name input] [小明 and \"friends\"]", "dump ui 1",
                                              "click  at 0.100000"}));
    // The four are the click without a target, the wait without a number, the unknown jump and the
    // open quote. A comment may hold an unclosed quote and is not counted.
    EXPECT_EQ(script.failures(), 4);
    EXPECT_TRUE(log().contains("script line 3: \"click\" failed"));
    EXPECT_TRUE(log().contains("script line 4: \"wait\" takes a number of seconds"));
    EXPECT_TRUE(log().contains("script line 5: unknown command \"jump\""));
    EXPECT_TRUE(log().contains("script line 6: a quote is not closed"));
    EXPECT_TRUE(script.finished());
}

TEST_F(Script, SetPrefWritesOneValueOfItsKind) {
    // These commands go into the process-wide table and stay there after the test; the fixture
    // removes only its own three.
    register_runner_commands();
    EXPECT_TRUE(ScriptCommands::run("set pref stage i:4"));
    EXPECT_TRUE(ScriptCommands::run("set pref speed f:0.5"));
    // The quotes go around kind and text together, since the value has to be a single word.
    EXPECT_TRUE(ScriptCommands::run("set pref name \"s:two words\""));
    EXPECT_EQ(prefs().get_int("stage"), 4);
    EXPECT_FLOAT_EQ(prefs().get_float("speed"), 0.5f);
    EXPECT_EQ(prefs().get_string("name"), "two words");
    // In order: no value, no kind, not digits, not finite, an unknown kind, and one value too
    // many.
    for (const char* bad : {"set pref stage", "set pref stage 4", "set pref stage i:four",
                            "set pref stage f:nan", "set pref stage x:1", "set pref a i:1 i:2"}) {
        EXPECT_FALSE(ScriptCommands::run(bad)) << bad;
    }
    // Still the 4 set above: the refused lines left the stored value alone.
    EXPECT_EQ(prefs().get_int("stage"), 4);
}

// A line that gives the game input lets a frame take it before the next line runs.
TEST_F(Script, LinesThatGiveInputWaitForAFrame) {
    ScriptCommands::add("press", [this](const ScriptCall& c) {
        seen.push_back("press " + c.words.at(0) + " at " + std::to_string(now));
        input().queue_key_tap(c.words.at(0));
        return true;
    });
    InputScript script("press a\npress b\nclick c\n");
    play(script, 1);
    // Press b is held back although no wait stands between the lines: the tap of a is still
    // queued.
    EXPECT_EQ(seen, (std::vector<std::string>{"press a at 0.100000"}));
    EXPECT_FALSE(script.finished()) << "its input is not taken yet";
    // This runs an engine frame without moving the fixture's own time, so press b is noted at 0.2.
    step();  // the frame takes it
    play(script, 1);
    EXPECT_EQ(seen.back(), "press b at 0.200000");
    step();
    play(script, 1);
    EXPECT_EQ(seen.back(), "click c at 0.300000");
    EXPECT_TRUE(script.finished());
    // The destructor's list does not hold this name, and the command captures the fixture, so it
    // has to go here.
    ScriptCommands::remove("press");
}

// A wait past the run's limit ends the script at once as failed, instead of running on for ever.
TEST_F(Script, AWaitPastTheRunsLimitEndsIt) {
    // The first wait ends at about 2.1 s, and 10.5 more makes 12.6, past the limit of 12. The
    // value 1e300 checks that a huge number is handled the same way.
    for (const char* wait : {"wait 1e300", "wait 10.5"}) {
        SCOPED_TRACE(wait);
        InputScript script(std::string("click a\nwait 2\n") + wait + "\nclick b\n");
        script.set_time_limit(12);
        // Thirty frames are just 3 s, so the script must end when it meets the long wait, not when
        // the limit is reached.
        play(script, 30);
        EXPECT_TRUE(script.ended_early());
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(script.failures(), 1);
        // Time is not set back between the two rounds, so only the text before it is compared. It
        // also shows that click b did not run.
        EXPECT_EQ(seen.back().substr(0, 7), "click a");
        seen.clear();
    }
    EXPECT_TRUE(log().contains("goes past the run's limit of 12 s"));
    // Starting at 0.1, this wait ends at 11.9, just inside the limit; 120 frames cover 12 s.
    InputScript fits("wait 11.8\nclick b\n");
    fits.set_time_limit(12);
    play(fits, 120);
    EXPECT_FALSE(fits.ended_early());
    EXPECT_EQ(fits.failures(), 0);
}

// "wait for" goes on once the object is there and active; one that never comes fails at its limit and
// the script goes on.
TEST_F(Script, WaitForGoesOnWhenTheObjectIsThereAndFailsPastItsLimit) {
    SceneObject& panel = make_object("panel");
    // The object exists but is switched off, which must not count as being there.
    panel.set_active(false);
    InputScript script("wait for /panel\nclick a\nwait for /nothing 0.5\nclick b\nwait for\n");
    play(script, 3);
    EXPECT_TRUE(seen.empty());
    panel.set_active(true);
    play(script, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"click a at 0.400000"}));
    // The second wait starts at 0.4 and may last until 0.9; these frames stop at 0.8.
    play(script, 4);
    EXPECT_EQ(seen.size(), 1u) << "still waiting for what does not come";
    play(script, 2);
    EXPECT_EQ(seen.back(), "click b at 0.900000");
    EXPECT_EQ(script.failures(), 2);  // the one that never came, and the one that names nothing
    EXPECT_TRUE(log().contains("\"wait for /nothing\": it did not come"));
    EXPECT_TRUE(script.finished());
}

// "wait while" goes on once the object is hidden or gone; one that stays fails at its limit.
TEST_F(Script, WaitWhileGoesOnWhenTheObjectIsHiddenAndFailsPastItsLimit) {
    SceneObject& busy = make_object("busy");
    InputScript script("wait while /busy\nclick a\nwait while /busy 0.5\nclick b\n");
    play(script, 3);
    EXPECT_TRUE(seen.empty());
    busy.set_active(false);
    play(script, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"click a at 0.400000"}));
    // Shown again before the next frame, so the second wait, begun at 0.4, has something to wait
    // on until its limit at 0.9. The check above also shows that it did not pass in the frame it
    // began, when the object was hidden.
    busy.set_active(true);
    play(script, 7);
    EXPECT_EQ(seen.back(), "click b at 0.900000");
    EXPECT_EQ(script.failures(), 1);
    EXPECT_TRUE(log().contains("\"wait while /busy\": it did not go"));
}

TEST(RunnerOptions, ParsesEveryOptionAndRefusesBadValues) {
    std::string error;
    auto o = parse_runner_options({"--headless", "--writable", "/tmp/w", "--clock", "2026-02-28 23:59:30",
                                   "--step", "0.05", "--frames", "12", "--seconds", "2.5", "--scene", "room",
                                   "--script", "s.txt", "--platform", "IPhonePlayer", "--language", "zh_TW"},
                                  error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->writable, "/tmp/w");
    EXPECT_EQ(o->clock, DateTime::make(2026, 2, 28, 23, 59, 30));
    EXPECT_DOUBLE_EQ(o->step, 0.05);
    EXPECT_EQ(o->frames, 12);
    EXPECT_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->scene, "room");
    EXPECT_EQ(o->script, "s.txt");
    EXPECT_EQ(o->platform, Platform::IPhonePlayer);
    EXPECT_EQ(o->language, SystemLanguage::ChineseTraditional);

    // Covers a day that does not exist, a date without zero padding, hour 24, numbers out of range
    // or unreadable, unknown names, an option without its value and an unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--clock", "2026-02-30 10:00:00"},
        {"--clock", "2026-1-1 10:00:00"},
        {"--clock", "2026-01-01 24:00:00"},
        {"--step", "0"},
        {"--step", "nan"},
        {"--frames", "-1"},
        {"--seconds", "x"},
        {"--platform", "Amiga"},
        {"--language", "Klingon"},
        {"--scene"},
        {"--fast"},
    };
    for (const auto& args : bad) {
        // Cleared each round, so a message left by the previous case cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(parse_runner_options(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    auto defaults = parse_runner_options({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->clock);
    EXPECT_DOUBLE_EQ(defaults->step, 1.0 / 30.0);
}

}  // namespace
}  // namespace engine
