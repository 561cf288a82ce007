// The script engine: the frame scheduler, the stack and its flow commands, the idle guard, failed
// loads, the bus keys and the registries.

#include "director/director.h"

#include <gtest/gtest.h>

#include "director/director_ref.h"
#include "director/test_director.h"
#include "engine/math/random.h"

namespace director_testing {
namespace {

using Marks = std::vector<float>;

// Every change of the marker's x while the scripts run, from its start at 0.
class Flow : public DirectorTest {
  protected:
    // Each label is a small story that moves the marker to telling x values, so the values seen
    // show which commands ran and in which order. A flow command moves nothing itself: its frame
    // shows as a repeated value. Director and marker are made anew for each test, and the marker
    // is registered under "m", the name the object_pos commands use.
    void SetUp() override {
        write_script("flow", R"(
          <insert>
            <director type="object_pos" v0="m" v1="1,0,0"/>
            <director type="insert_director" v0="flow,two"/>
            <director type="object_pos" v0="m" v1="5,0,0"/>
          </insert>
          <add>
            <director type="object_pos" v0="m" v1="1,0,0"/>
            <director type="add_director" v0="flow,two"/>
            <director type="object_pos" v0="m" v1="5,0,0"/>
          </add>
          <play>
            <director type="object_pos" v0="m" v1="1,0,0"/>
            <director type="play_director" v0="flow,two"/>
            <director type="object_pos" v0="m" v1="5,0,0"/>
          </play>
          <two>
            <director type="object_pos" v0="m" v1="2,0,0"/>
            <director type="object_pos" v0="m" v1="3,0,0"/>
          </two>
          <nested>
            <director type="object_pos" v0="m" v1="1,0,0"/>
            <director type="insert_director" v0="flow,ends_in_insert"/>
            <director type="object_pos" v0="m" v1="9,0,0"/>
          </nested>
          <ends_in_insert>
            <director type="object_pos" v0="m" v1="3,0,0"/>
            <director type="insert_director" v0="flow,leaf"/>
          </ends_in_insert>
          <leaf><director type="object_pos" v0="m" v1="4,0,0"/></leaf>
          <timed_main>
            <director type="object_pos" v0="m" v1="1,0,0"/>
            <director type="insert_director" v0="flow,timed"/>
            <director type="object_pos" v0="m" v1="4,0,0"/>
          </timed_main>
          <timed>
            <director type="object_pos" v0="m" v1="2,0,0" time_position="0"/>
            <director type="object_pos" v0="m" v1="3,0,0" time_position="1"/>
          </timed>
          <waits>
            <director type="object_pos" v0="m" v1="1,0,0"/>
            <director type="wait" v0="0.5"/>
            <director type="object_pos" v0="m" v1="2,0,0"/>
          </waits>
          <empty></empty>
        )");
        d = &make_director();
        marker = &registered(*d, "m");
    }

    // The marker's x after each of `frames` frames.
    Marks marks_per_frame(int frames, float dt = kFrame) {
        // Keeps repeats, so the position in the list is the frame number; the timing tests rely on
        // that.
        Marks out;
        for (int i = 0; i < frames; ++i) {
            step(1, dt);
            out.push_back(mark(*marker));
        }
        return out;
    }
    // The marker's values, each once, until no script is left.
    Marks trail(int limit = 200) {
        Marks out;
        // Drops only a repeat of the last value, so one that comes back is listed again, as in {9,
        // 2, 9}. The limit cuts off a story that does not end; tests that care check the stack
        // afterwards.
        for (int i = 0; i < limit && !d->m_directors.empty(); ++i) {
            step();
            if (out.empty() || out.back() != mark(*marker)) out.push_back(mark(*marker));
        }
        return out;
    }

    // Not owned: the director is a component of its scene object. The test of once_director
    // destroys that object and points this at a new one.
    director* d = nullptr;
    engine::SceneObject* marker = nullptr;
};

// The 1-s command needs four frames of 0.25 s at speed 1, counting the one in which the offset-0
// command runs: frames 3 to 6. At speed 2 each frame counts 0.5 s, so frames 3 and 4 are enough.
TEST_F(Flow, StepAndTimedCommandsRunOneOfEachPerFrameByScaledTime) {
    struct Case {
        const char* label;
        float speed;
        Marks marks;
        bool ends;
    };
    // Frames of 0.25 s. The timed script is pushed in frame 2; its offset-0 command runs in frame 3 and
    // the 1-s one once a second of scaled time has counted down; the script is taken off the frame
    // after that, and the step script goes on in that same frame.
    const Case cases[] = {
        {"timed_main", 1, {1, 1, 2, 2, 2, 3, 4, 4}, true},  {"timed_main", 2, {1, 1, 2, 3, 4, 4, 4, 4}, true},
        {"timed_main", 0, {1, 1, 2, 2, 2, 2, 2, 2}, false}, {"waits", 1, {1, 1, 1, 1, 2, 2, 2, 2}, true},
        {"waits", 2, {1, 1, 1, 2, 2, 2, 2, 2}, true},       {"waits", 0, {1, 1, 1, 1, 1, 1, 1, 1}, false},
    };
    // For "waits", the wait is set in frame 2. At speed 1 frames 3 and 4 count its 0.5 s down and
    // the 2 appears in frame 5; at speed 2 frame 3 is enough and it appears in frame 4. At speed 0
    // nothing counts down and the scripts stay on the stack.
    for (const Case& c : cases) {
        // Back to 0, so a value left by the case before cannot pass for one of this case.
        marker->transform().set_local_position({0, 0, 0});
        sys::_instance->m_game_speed = c.speed;  // the hub sets the time scale each frame
        // With true as the last argument the new script replaces the stack. That matters after a
        // speed-0 case, whose scripts are still waiting there.
        ASSERT_TRUE(d->play_director("flow", c.label, true, true));
        EXPECT_EQ(marks_per_frame(8, 0.25f), c.marks) << c.label << " at speed " << c.speed;
        EXPECT_EQ(d->m_directors.empty(), c.ends) << c.label << " at speed " << c.speed;
    }
    EXPECT_EQ(log().count(engine::LogKind::Error), 0u) << errors();
}

TEST_F(Flow, InsertRunsTheScriptFirstAddAppendsItAndPlayReplacesTheStack) {
    // The four stories differ in what becomes of the rest of the caller: insert runs "two" before
    // the 5, add puts "two" behind the 5, and play drops the 5. In "nested" the 3 and the 4 come
    // from two levels of insert before the outermost script goes on with 9.
    const std::pair<const char*, Marks> cases[] = {
        {"insert", {1, 2, 3, 5}},
        {"add", {1, 5, 2, 3}},
        {"play", {1, 2, 3}},
        // The inserting script had nothing left after its insert: it goes as well, and the one below
        // goes on.
        {"nested", {1, 3, 4, 9}},
    };
    for (const auto& [label, expected] : cases) {
        marker->transform().set_local_position({0, 0, 0});
        ASSERT_TRUE(d->play_director("flow", label, true, true));
        EXPECT_EQ(trail(), expected) << label;
        EXPECT_TRUE(d->m_directors.empty()) << label;
    }
}

// Stories that call themselves, or each other, end with one error each, and the next story plays as
// ever; a loop that waits between its turns is no runaway and plays on.
TEST_F(Flow, StoriesThatCallThemselvesEndWithOneErrorAndTheGameGoesOn) {
    write_script("loops", R"(
      <play_self><director type="play_director" v0="loops,play_self"/></play_self>
      <ping><director type="play_director" v0="loops,pong"/></ping>
      <pong><director type="insert_director" v0="loops,ping"/></pong>
      <insert_self>
        <director type="object_pos" v0="m" v1="1,0,0"/>
        <director type="insert_director" v0="loops,insert_self"/>
      </insert_self>
      <add_self>
        <director type="object_pos" v0="m" v1="1,0,0"/>
        <director type="add_director" v0="loops,add_self"/>
      </add_self>
      <waits_and_plays_self>
        <director type="wait" v0="0.01"/>
        <director type="play_director" v0="loops,waits_and_plays_self"/>
      </waits_and_plays_self>
    )");
    struct Case {
        const char* label;
        const char* says;  // null: plays on
    };
    // Each loop meets the limit that fits its way of growing. play_self and ping keep replacing
    // the stack, so it stays shallow and the starts are what counts. insert_self puts one more
    // script on top each turn, and add_self lengthens the script it runs in.
    const Case cases[] = {
        {"play_self", "started one another"},   {"ping", "started one another"},
        {"insert_self", "nest deeper than 16"}, {"add_self", "grows past 4096 commands"},
        {"waits_and_plays_self", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        log().clear();
        ASSERT_TRUE(d->play_director("loops", c.label, true, true));
        // A positive result is the number of frames until the stack was empty; -1 means scripts
        // were still left after 10000 frames, which is what the waiting loop should give.
        const int frames = run_to_end(*d, 10000);
        if (c.says) {
            EXPECT_GT(frames, 0);
            // Two counts on purpose: this one rules out any further error, the next ties the
            // single error to the expected limit.
            EXPECT_EQ(log().count(engine::LogKind::Error), 1u) << errors();
            EXPECT_EQ(log().count(engine::LogKind::Error, c.says), 1u) << errors();
        } else {
            EXPECT_EQ(frames, -1);
            EXPECT_EQ(log().count(engine::LogKind::Error), 0u) << errors();
        }
        // Playing a plain story after each case shows that the stopped loop left nothing behind
        // that would block or shorten the next one. After the waiting loop it also replaces a
        // script that is still running.
        marker->transform().set_local_position({0, 0, 0});
        ASSERT_TRUE(d->play_director("flow", "insert", true, true));
        EXPECT_EQ(trail(), (Marks{1, 2, 3, 5}));
    }
}

TEST_F(Flow, AScriptPushedFromTheBusRunsThenTheOneBelowGoesOn) {
    ASSERT_TRUE(d->play_director("flow", "waits", true, true));
    step(2);  // the first mark, then the wait
    // The expected trail reads 2 and 3 from the pushed "two", then 2 from the last command of
    // "waits" below it.
    auto push = std::make_shared<s_message>("add_play_director");
    push->m_string = {"flow", "two"};
    cmessage_center::post(push);
    // The bus steps before the director: the pushed script starts in the frame it arrives, and its
    // load ends the wait of the one below.
    EXPECT_EQ(trail(), (Marks{2, 3, 2}));
    // An empty script on top is done at once and lets the one below go on too.
    ASSERT_TRUE(d->play_director("flow", "waits", true, true));
    // With false as the last argument the script goes on top of the waiting one instead of
    // replacing the stack, hence two entries until the next frame.
    ASSERT_TRUE(d->play_director("flow", "empty", true, false));
    EXPECT_EQ(d->m_directors.size(), 2u);
    step();
    EXPECT_EQ(d->m_directors.size(), 1u);
}

TEST_F(Flow, ACommandNamingAScriptThatCannotBeReadIsSkippedWithOneError) {
    write_script("fails", R"(
      <run>
        <director type="object_pos" v0="m" v1="1,0,0"/>
        <director type="play_director" v0="flow,no_such_label"/>
        <director type="object_pos" v0="m" v1="2,0,0"/>
        <director type="insert_director" v0="no_such_file,start"/>
        <director type="object_pos" v0="m" v1="3,0,0"/>
        <director type="add_director" v0="broken,start"/>
        <director type="object_pos" v0="m" v1="4,0,0"/>
      </run>)");
    { std::ofstream(writable() / "config" / "broken.xml") << "<root><start><director type=\"a\"></root>"; }
    ASSERT_TRUE(d->play_director("fails", "run", true, true));
    std::vector<std::size_t> depths;
    Marks marks;
    // The bound of 20 keeps a script that does not end from hanging the test; the expected run
    // takes 7 frames.
    while (!d->m_directors.empty() && marks.size() < 20) {
        // Taken before each frame. It stays at 1 through all seven, so a failed play does not
        // empty the stack and a failed insert or add leaves no half-loaded script on it.
        depths.push_back(d->m_directors.size());
        step();
        marks.push_back(mark(*marker));
    }
    // Seven commands, one per frame: each of the three failing ones uses up its frame and leaves
    // the marker where it was, which gives the doubled 1, 2 and 3.
    EXPECT_EQ(marks, (Marks{1, 1, 2, 2, 3, 3, 4}));
    EXPECT_EQ(depths, std::vector<std::size_t>(7, 1));
    // An unknown label is reported by the label; a file that is missing or cannot be parsed is
    // reported by the file name.
    EXPECT_EQ(log().count(engine::LogKind::Error, "directors错误no_such_label"), 1u);
    EXPECT_EQ(log().count(engine::LogKind::Error, "导演脚本错误no_such_file"), 1u);
    EXPECT_EQ(log().count(engine::LogKind::Error, "导演脚本错误broken"), 1u);
    EXPECT_EQ(log().count(engine::LogKind::Error), 3u) << errors();

    // A request from the bus that fails leaves the running script as it was.
    ASSERT_TRUE(d->play_director("flow", "insert", true, true));
    step();
    auto bad = std::make_shared<s_message>("insert_play_director");
    bad->m_string = {"flow", "nothing"};
    cmessage_center::post(bad);
    EXPECT_EQ(trail(), (Marks{1, 2, 3, 5}));
}

TEST_F(Flow, UnknownCommandsAreReportedOncePerScriptAndSkipped) {
    write_script("unknown", R"(<s>
        <director type="not_a_command" v0="1"/>
        <director type="not_a_command" v0="2"/>
        <director type="object_pos" v0="m" v1="7,0,0"/>
      </s>)");
    for (int play = 0; play < 2; ++play) {
        ASSERT_TRUE(d->play_director("unknown", "s", true, true));
        run_to_end(*d);
        EXPECT_EQ(mark(*marker), 7.0f);
    }
    // Two unknown commands in each of two plays give 2 warnings, not 4 and not 1: a name is
    // reported once per play, and the next play reports it again.
    EXPECT_EQ(log().count(engine::LogKind::Warning, "not_a_command"), 2u);
    EXPECT_EQ(log().count(engine::LogKind::Error), 0u) << errors();
}

TEST_F(Flow, OnceDirectorPlaysItsAlternativeAfterTheFirstTimeUntilANewDirector) {
    write_script("once", R"(
      <s><director type="once_director" v0="once,first" v1="once,other"/></s>
      <first><director type="object_pos" v0="m" v1="1,0,0"/></first>
      <other><director type="object_pos" v0="m" v1="2,0,0"/></other>
      <marked><director type="object_pos" v0="m" v1="3,0,0"/></marked>
      <s2><director type="once_director" v0="once,marked" v1="once,other"/></s2>)");
    // The marker's x names the script that was chosen: 1 or 3 for the first argument, 2 for the
    // alternative.
    const auto play = [&](const char* label) {
        d->play_director("once", label, true, true);
        run_to_end(*d);
        return mark(*marker);
    };
    EXPECT_EQ(play("s"), 1.0f);
    EXPECT_EQ(play("s"), 2.0f);
    // The message marks "once,marked" as played without playing it, so "s2" goes straight to the
    // alternative and gives 2 instead of 3.
    auto marked = std::make_shared<s_message>("add_once_dirctor");
    marked->m_string = {"once,marked"};
    cmessage_center::post(marked);
    // The bus delivers in a frame; without this step the mark might not be set before "s2" asks
    // for it.
    step();
    EXPECT_EQ(play("s2"), 2.0f);

    // What was played is remembered by the director itself: with a new one, "s" gets its first
    // script again.
    engine::destroy_now(&d->object());
    step();
    d = &make_object("director 2").add_component<director>();
    step();
    // The new director does not know the marker yet; object_pos would not find "m" without this.
    d->add_object(*marker);
    EXPECT_EQ(play("s"), 1.0f);
}

TEST_F(Flow, WeightedPicksFollowTheWeightsAndAPoolWithoutWeightPicksNothing) {
    // A fixed seed, so the count below is the same on each run.
    engine::Random random(7);
    const std::vector<std::string_view> three_to_one = {"a,b,3", "c,d"};
    int first = 0;
    for (int i = 0; i < 4000; ++i) first += weighted_pick(three_to_one, random) == 0u ? 1 : 0;
    // The first entry has weight 3 and the second, which names none, counts as 1: three quarters
    // of 4000 are 3000. The standard deviation is about 27, so 110 allows four of them.
    EXPECT_NEAR(first, 3000, 110);
    // Zero and negative weights both count as nothing; a pool made only of them gives no index,
    // like the empty pool.
    EXPECT_EQ(weighted_pick(std::vector<std::string_view>{"a,b,0", "c,d,-2"}, random), std::nullopt);
    EXPECT_EQ(weighted_pick({}, random), std::nullopt);
    EXPECT_EQ(weighted_pick(std::vector<std::string_view>{"a,b,0", "c,d,1"}, random), 1u);
    // A weight that cannot be read is reported, but the entry can still be picked.
    EXPECT_EQ(weighted_pick(std::vector<std::string_view>{"a,b,lots"}, random), 0u);
    EXPECT_EQ(log().count(engine::LogKind::Error, "a,b,lots"), 1u);

    write_script("pick", R"(
      <none>
        <director type="random_director" v0="pick,a,0" v1="pick,b,0"/>
        <director type="random_insert" v0="pick,a,0"/>
        <director type="object_pos" v0="m" v1="9,0,0"/>
      </none>
      <one><director type="random_insert" v0="pick,a,0" v1="pick,b,5"/><director type="object_pos" v0="m" v1="9,0,0"/></one>
      <a><director type="object_pos" v0="m" v1="1,0,0"/></a>
      <b><director type="object_pos" v0="m" v1="2,0,0"/></b>)");
    d->play_director("pick", "none", true, true);
    // Both pools are without weight, so the marker stays at 0 for two frames and the script goes
    // on to its 9, with one error for each pool.
    EXPECT_EQ(trail(), (Marks{0, 9}));
    EXPECT_EQ(log().count(engine::LogKind::Error, "nothing to pick"), 2u);
    d->play_director("pick", "one", true, true);
    // The marker still stands at 9 from the story before, which is what the frame of the insert
    // shows. "pick,a" has weight 0, so "b" is certain and gives the 2, then the caller sets 9.
    EXPECT_EQ(trail(), (Marks{9, 2, 9}));
}

TEST_F(Flow, NothingRunsOrCountsDownWhileTheHubPausesOrLoadsOrALineWaits) {
    ASSERT_TRUE(d->play_director("flow", "waits", true, true));
    step(2, 0.25f);  // the mark, then a 0.5-s wait
    sys& hub = *sys::_instance;
    // Ten frames of 0.25 s are 2.5 s, five times the wait, so any countdown during the hold would
    // show both in the marker and in m_wait.
    const auto held = [&](auto hold, auto release) {
        hold();
        const Marks frozen = marks_per_frame(10, 0.25f);
        EXPECT_EQ(frozen, Marks(10, 1.0f));
        EXPECT_FLOAT_EQ(d->m_wait, 0.5f);
        release();
    };
    held([&] { hub.m_pause = true; }, [&] { hub.m_pause = false; });
    held([&] { hub.m_is_loading = true; }, [&] { hub.m_is_loading = false; });
    held([&] { d->m_learn_pause = true; }, [&] { cmessage_center::post("learn_next"); });
    EXPECT_EQ(marks_per_frame(4, 0.25f), (Marks{1, 1, 2, 2}));  // the bus clears the pause first

    // A new script during the learn pause loads but waits for it; one during a wait cancels it.
    d->m_learn_pause = true;
    ASSERT_TRUE(d->play_director("flow", "two", true, true));
    step(3);
    // Three frames have passed and the script is loaded, but still stands at its first command.
    EXPECT_EQ(d->current()->pos, 0);
    cmessage_center::post("learn_next");
    step(3);
    EXPECT_EQ(mark(*marker), 3.0f);
    ASSERT_TRUE(d->play_director("flow", "waits", true, true));
    step(2);
    // Makes sure a wait is really running, or the 0 checked after the next play would prove
    // nothing.
    ASSERT_GT(d->m_wait, 0);
    ASSERT_TRUE(d->play_director("flow", "two", true, true));
    // Checked before any frame: the play call itself clears the wait, so "two" runs its first
    // command in the very next frame.
    EXPECT_EQ(d->m_wait, 0.0f);
    step();
    EXPECT_EQ(mark(*marker), 2.0f);
}

TEST_F(Flow, TheShakeDecaysByTenASecondAndTheRootComesBack) {
    engine::SceneObject& root = make_object("root");
    root.transform().set_local_position({0, 0, 5});
    d->m_root = &root;
    // A shake of 1 loses 10 times 0.05 in each frame: 0.5 is left after the first and 0 after the
    // second.
    d->set_shake(1);
    step(1, 0.05f);
    EXPECT_FLOAT_EQ(d->m_shake, 0.5f);
    const engine::Vec3 shaken = root.transform().local_position();
    // The offset varies, so only its bound is checked: no more than the shake that is left. It
    // moves x and y; z must keep its 5.
    EXPECT_LE(std::abs(shaken.x), 0.5f);
    EXPECT_LE(std::abs(shaken.y), 0.5f);
    EXPECT_EQ(shaken.z, 5.0f);
    step(1, 0.05f);
    EXPECT_EQ(d->m_shake, 0.0f);
    // Once the shake is used up, no offset may remain: the root stands exactly where it started.
    EXPECT_EQ(root.transform().local_position(), engine::Vec3(0, 0, 5));
}

}  // namespace
}  // namespace director_testing
