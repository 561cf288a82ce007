// Story presentation through the director: what forwarded commands post and in which lists, the lines
// that hold the story, refused keys, the script music's fades, sounds, captions and light.

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "director/director_neighbours.h"
#include "director/test_director.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/files/resources.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/lighting.h"

namespace director_testing {
namespace {

// Fixture that hands single commands to the director and looks at the messages that come out on
// the bus. Tests that need frames or story flow write a script instead.
class Presentation : public DirectorTest {
  protected:
    void SetUp() override {
        d = &make_director();
        // The result is thrown away, so that messages heard while the director was set up do not
        // count towards a test's first run.
        delivered();
    }

    // Runs one command on its own and gives what the bus delivered of it (the listener's view).
    std::vector<std::shared_ptr<s_message>> run(std::string_view type, const std::vector<std::string>& args) {
        // The views point into args, which outlives the command because the caller's list stays
        // alive until run returns.
        const std::vector<std::string_view> views(args.begin(), args.end());
        s_command command(type, views);
        d->msg(command);
        return delivered();
    }

    // Keeps order and duplicates, so comparing with a list checks how many messages came and in
    // which order, not just which.
    std::vector<std::string> keys(const std::vector<std::shared_ptr<s_message>>& heard) {
        std::vector<std::string> out;
        for (const auto& m : heard) out.push_back(m->m_type);
        return out;
    }

    director* d = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(Presentation, ForwardedCommandsPostTheirKeyWithTheLayoutTheHandlerReads) {
    // One command and the message it must give. Lists left out of a row are empty and are compared
    // as well, so a number that is posted as a string, or an argument too many, fails the row.
    struct Case {
        const char* type;
        Texts args;
        Texts posted_keys;  // in order, "show_head_point" first where the story asks for it
        Texts strings;      // of the last posted
        std::vector<int> ints{};
        std::vector<float> floats{};
        std::vector<bool> bools{};
    };
    // Four groups of four strings, one group for each choice. select_text_4 takes all sixteen and
    // select_text_2 the first eight; the empty strings must arrive as they are, or later ones
    // would shift.
    const Texts sixteen = {"a0", "a,r", "t", "3", "b0", "b,r", "", "0",
                           "c0", "c,r", "",  "0", "d0", "d,r", "", "0"};
    // Several rows fix what happens to surplus or missing arguments. phone_text given four posts
    // three; show_learn_text posts two, three or five, so six become five and four become three.
    // noviceTutorial_cam posts true without a second argument and false for "0". head_look with
    // "wide" in place of a number still posts, but without the float.
    const Case cases[] = {
        {"randmon_event_answer", {"yes", "extra"}, {"randmon_event_answer"}, {"yes"}},
        {"noviceTutorial_cam", {"cam"}, {"noviceTutorial_cam"}, {"cam"}, {}, {}, {true}},
        {"noviceTutorial_cam", {"cam", "0"}, {"noviceTutorial_cam"}, {"cam"}, {}, {}, {false}},
        {"unit_ReturnExpression", {"girl01"}, {"unit_ReturnExpression"}, {"girl01"}},
        {"phone_text", {"a", "b", "c", "d"}, {"phone_text"}, {"a", "b", "c"}},
        {"open_director_trigger",
         {"door", "f,l"},
         {"show_head_point", "open_director_trigger"},
         {"door", "f,l"}},
        {"close_director_trigger", {"door"}, {"close_director_trigger"}, {"door"}},
        {"select_text_4", sixteen, {"show_head_point", "select_text_4"}, sixteen},
        {"select_text_2",
         Texts(sixteen.begin(), sixteen.begin() + 8),
         {"show_head_point", "select_text_2"},
         Texts(sixteen.begin(), sixteen.begin() + 8)},
        {"wait_gui", {"1.5", "tap"}, {"show_head_point", "wait_gui"}, {"tap"}, {}, {1.5f}},
        {"head_look", {"girl01", "2", "35"}, {"head_look"}, {"girl01"}, {2}, {35.0f}},
        {"head_look", {"girl01", "2", "wide"}, {"head_look"}, {"girl01"}, {2}, {}},
        {"show_learn_text",
         {"0", "k", "v", "x", "1", "extra"},
         {"show_learn_text"},
         {"0", "k", "v", "x", "1"}},
        {"show_learn_text", {"0", "k", "v", "x"}, {"show_learn_text"}, {"0", "k", "v"}},
        {"show_learn_text", {"0", "k"}, {"show_learn_text"}, {"0", "k"}},
        {"come_phone", {"a", "b", "c"}, {"show_head_point", "come_phone"}, {"a", "b", "c"}},
        {"load_background", {"back_01"}, {"load_background"}, {"back_01"}},
        {"lock_blink", {"ignored"}, {"lock_blink"}, {}},
        {"camera_gui", {}, {"show_head_point", "camera_gui"}, {}},
        {"message_out", {"show_chapter_girl", "x", "y"}, {"show_chapter_girl"}, {"x", "y"}},
        {"show_ui", {"light_state", "x"}, {"light_state"}, {}},
        {"end_memory_select", {}, {"end_memory_select"}, {}},
        {"set_Amb_color", {"ambience,evening"}, {"add_play_director"}, {"ambience", "evening"}},
        {"skip", {"memory_1,end"}, {"show_speak_skip"}, {}},
    };
    // The set_Amb_color row names script "ambience", section "evening", so it is written before
    // the loop runs.
    write_script("ambience", "<evening/>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto heard = run(c.type, c.args);
        // An ASSERT, because heard.back() below needs a message to be there; each row expects at
        // least one key, so equal lists guarantee it.
        ASSERT_EQ(keys(heard), c.posted_keys);
        const s_message& last = *heard.back();
        EXPECT_EQ(last.m_string, c.strings);
        EXPECT_EQ(last.m_ints, c.ints);
        EXPECT_EQ(last.m_floats, c.floats);
        EXPECT_EQ(last.m_bools, c.bools);
    }
    // The skip row's message carries no strings: the target stays with the director, in m_skip,
    // until the player asks to skip.
    EXPECT_EQ(d->m_skip, "memory_1,end");
    EXPECT_EQ(errors(), "");
}

TEST_F(Presentation, VectorsTravelAsObjectsAndExpressionsWaitTheirDelay) {
    auto heard = run("show_cam_control_gui", {"1,2,3", "4", "look"});
    ASSERT_EQ(heard.size(), 1u);
    // The pointer is checked before it is read: row gives null when the object does not hold that
    // type.
    ASSERT_NE(heard[0]->object_at(0).row<engine::Vec3>(), nullptr);
    EXPECT_EQ(*heard[0]->object_at(0).row<engine::Vec3>(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(heard[0]->m_ints, std::vector<int>{4});

    const std::vector<std::string_view> args = {"girl01", "0.5", "girl01_smile02"};
    s_command command("unit_expression", args);
    d->msg(command);
    EXPECT_TRUE(delivered().empty());  // half a second of game time to go
    // Thirty frames have to cover the 0.5 s delay given as the command's second argument.
    step(30);
    // Takes the listener's messages directly and leaves its list empty, since the frames needed
    // have already been stepped.
    heard = std::exchange(m_heard->messages, {});
    ASSERT_EQ(keys(heard), Texts{"unit_expression"});
    // The delay is used up by the director and does not travel with the message.
    EXPECT_EQ(heard[0]->m_string, (Texts{"girl01", "girl01_smile02"}));
}

// Three lines hold the story in turn: two show_memory_text and one that arrives through
// New_BieGuide. Between them skip stores "talk,after" without holding anything. The marker m stays
// at x 0 until the last line is released, then goes to 1.
TEST_F(Presentation, LinesHoldTheStoryUntilThePlayerGoesOnAndSkipPlaysTheStoredScript) {
    write_script("talk", R"(
      <line>
        <director type="show_memory_text" v0="girl01" v1="line_1" v2="voice" v3="Name"/>
        <director type="show_memory_text" v0="girl01" v1="line_2" v2="voice" v3="Name" v4="5"/>
        <director type="skip" v0="talk,after"/>
        <director type="New_BieGuide" v0="Update_Speak_text" v1="guide_1"/>
        <director type="object_pos" v0="m" v1="1,0,0"/>
      </line>
      <after><director type="object_pos" v0="m" v1="7,0,0"/></after>)");
    engine::SceneObject& m = registered(*d, "m");
    ASSERT_TRUE(d->play_director("talk", "line", true, true));
    std::vector<Texts> lines;
    // Forty rounds at most, so a story that never goes on fails the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 40 && mark(m) == 0; ++frame) {
        for (const auto& heard : delivered()) {
            if (heard->m_type == "show_memory_text" || heard->m_type == "Update_Speak_text")
                lines.push_back(heard->m_string);
        }
        // The story stands still for as long as nobody reads the line.
        if (d->m_learn_pause && lines.size() == 1) step(10);
        // Stands in for the player's tap: learn_next is posted only while the director is paused,
        // and each post releases one line.
        if (d->m_learn_pause) cmessage_center::post("learn_next");
    }
    // The first argument, girl01, is not among the posted strings. The optional fifth, "5",
    // appears only for the line that gives it.
    EXPECT_EQ(lines, (std::vector<Texts>{
                         {"line_1", "voice", "Name"}, {"line_2", "voice", "Name", "5"}, {"guide_1"}}));
    EXPECT_EQ(mark(m), 1);

    // The stored "talk,after" names a script and its section; playing it moves the marker to 7,
    // and m_skip is emptied so the same target is not left for later.
    cmessage_center::post("skip");
    step(3);
    EXPECT_EQ(mark(m), 7);
    EXPECT_TRUE(d->m_skip.empty());
}

// Tries each of five keys through each of the three commands that let a script name the key
// itself. None may reach the bus, whatever argument follows.
TEST_F(Presentation, ScriptsCannotPostKeysThatWipeQuitSpeedUpOrPay) {
    // A value to lose: if a refused key were acted on and wiped the preferences, the later read
    // would give the default 0 and not 5.
    engine::prefs().set_int("kept", 5);
    for (const char* command : {"message_out", "show_ui", "New_BieGuide"}) {
        for (const char* key : {"delect", "colse_game", "speed_up", "recharge2", "PlayerCollectAdsEnd"}) {
            SCOPED_TRACE(std::string(command) + " " + key);
            EXPECT_TRUE(run(command, {key, "100"}).empty());
        }
    }
    EXPECT_EQ(engine::prefs().get_int("kept", 0), 5);
    EXPECT_EQ(engine::Engine::current().time().time_scale(), 1);
    // Three warnings for this key, one for each command that tried to post it.
    EXPECT_EQ(log().count(engine::LogKind::Warning, "a script may not post \"delect\""), 3u);
}

// Adds two ten-second clips to the director of the base fixture, whose SetUp has to run first
// because it creates d.
class Music : public Presentation {
  protected:
    void SetUp() override {
        Presentation::SetUp();
        for (const char* name : {"music/day", "music/night"}) {
            auto clip = engine::AudioClip::create(name, 441000, 1, 44100);  // ten seconds
            engine::Resources::add<engine::AudioClip>(name, clip);
        }
    }
    // Dereferences the director's source, so it may be called only while music exists; after
    // stopMusic the test checks m_play_mus itself.
    engine::AudioSource& music() { return *d->m_play_mus; }
};

TEST_F(Music, AClipFadesOutAtOneASecondSwitchesAndFadesInToItsVolume) {
    d->play_mus_volume("music/day", 0.5f, false);
    step(1, 0.1f);  // nothing played yet: the switch is done at once
    ASSERT_TRUE(music().is_playing());
    EXPECT_EQ(music().clip()->name(), "music/day");
    EXPECT_TRUE(music().loop());
    std::vector<float> volumes;
    for (int i = 0; i < 7; ++i) {
        step(1, 0.1f);
        volumes.push_back(music().volume());
    }
    EXPECT_NEAR(volumes[0], 0.1f, 1e-4);
    EXPECT_NEAR(volumes[3], 0.4f, 1e-4);
    EXPECT_NEAR(volumes[6], 0.5f, 1e-4);  // held at its target

    // Two requests in a row: only the last clip starts, after the fade-out.
    d->play_mus("music/day", true);
    d->play_mus("music/night", true);
    // From 0.5, four steps down leave 0.1. Two more reach zero and change the clip, and the step
    // after that is the first of the new fade-in, at 0.1 again.
    for (int i = 0; i < 4; ++i) step(1, 0.1f);
    EXPECT_NEAR(music().volume(), 0.1f, 1e-4);
    step(2, 0.1f);
    EXPECT_EQ(music().clip()->name(), "music/night");
    step(1, 0.1f);
    EXPECT_NEAR(music().volume(), 0.1f, 1e-4);

    // A missing clip fades out to silence.
    d->play_mus("music/none", true);
    // Far more steps than the fade needs, as the volume was only at 0.1 when the request came.
    for (int i = 0; i < 12; ++i) step(1, 0.1f);
    EXPECT_FALSE(music().is_playing());

    d->stopMusic();
    step();
    EXPECT_FALSE(d->m_play_mus);
}

// Three ways to play a sound differ in where the source lives: play_sound puts it on the
// director's own object, play_soundCoexist on a child holder, and play_static_sound on a
// registered object of its own.
TEST_F(Music, SoundsLastTheirLengthStaticSoundsStopByName) {
    d->play_sound("music/day", 1, 0);  // loops, yet ends a second after the clip's length
    d->play_soundCoexist("music/night", 0, 2);
    d->play_static_sound("music/day", "rain", 1);
    step();
    EXPECT_EQ(d->object().get_components<engine::AudioSource>().size(), 1u);
    // The registry name is the sound's name behind the prefix "static_sound_", while
    // stop_static_sound takes the bare name "rain".
    engine::SceneObject* rain = d->get_object("static_sound_rain");
    ASSERT_NE(rain, nullptr);
    EXPECT_TRUE(rain->get_component<engine::AudioSource>()->is_playing());
    advance_seconds(2.5);
    EXPECT_EQ(d->object().children().size(), 0u);  // the coexisting sound's holder is gone
    // Together with the 2.5 s before, 11.5 s have passed, beyond the 10 s clip and its extra
    // second.
    advance_seconds(9);
    EXPECT_EQ(d->object().get_components<engine::AudioSource>().size(), 0u);

    d->stop_static_sound("rain");
    step();
    EXPECT_EQ(d->get_object("static_sound_rain"), nullptr);
    EXPECT_TRUE(log().contains("Connect Success"));

    game_player::_instance().set_sound(0);  // sounds off: nothing plays
    d->play_sound("music/day", 0, 0);
    // Checked without a step in between, so a source that was added and soon removed again would
    // still be seen.
    EXPECT_TRUE(d->object().get_components<engine::AudioSource>().empty());
}

// Records calls as text, so one comparison checks which methods were reached, in what order and
// with which value. The reward methods note only the affection amount and ignore the object and
// the diamonds.
struct room_calls final : story_room {
    std::vector<std::string> calls;
    void maskOut() override { calls.push_back("maskOut"); }
    void maskIn() override { calls.push_back("maskIn"); }
    void AddSuperReward(engine::Vec3 at) override { calls.push_back(fmt::format("AddSuperReward {}", at.x)); }
    void OnClickSuperGood() override { calls.push_back("OnClickSuperGood"); }
    void StartTimeUpdate() override { calls.push_back("StartTimeUpdate"); }
    void ShowjumpGui() override { calls.push_back("ShowjumpGui"); }
    void InstantiateReward(engine::SceneObject&, int, int feel) override {
        calls.push_back(fmt::format("reward {}", feel));
    }
    void FeelGetTips(engine::SceneObject&, int feel) override {
        calls.push_back(fmt::format("tip {}", feel));
    }
};

// Lives outside the fixture, because the plugged getter hands out its address; the test clears its
// calls before use.
room_calls g_room;

TEST_F(Presentation, ScreenLightAndDirectCommands) {
    director_neighbours::room.plug([]() -> story_room* { return &g_room; });
    g_room.calls.clear();
    engine::SceneObject& sun = make_object("sun");
    sun.add_component<engine::Light>();
    d->m_main_light = &sun;
    run("cam_mask", {"black_in"});
    run("cam_mask", {"black_out"});
    // "grey" is neither black_in nor black_out and makes no call, so five commands give four
    // entries below.
    run("cam_mask", {"grey"});
    run("Add_Super_Reward", {"3,0,0"});
    run("Click_Super_Reward", {});
    EXPECT_EQ(g_room.calls, (Texts{"maskIn", "maskOut", "AddSuperReward 3", "OnClickSuperGood"}));
    // Unplugged before the test ends, so that later tests do not reach this recorder.
    director_neighbours::room.plug(nullptr);
    run("cam_mask", {"black_in"});  // no room: nothing to call

    run("ambientColor", {"255,255,255", "128,0,0", "0,0,64"});
    run("ambientIntensity", {"0.7"});
    run("lightColor", {"256,128,0"});
    const engine::RenderSettings& settings = engine::render_settings();
    // Colour channels are divided by 256, not 255: 255 gives 0.99609375, 128 gives 0.5 and 64
    // gives 0.25. Full brightness therefore takes 256, as lightColor uses for red.
    EXPECT_FLOAT_EQ(settings.ambient_light.r, 0.99609375f);
    EXPECT_FLOAT_EQ(settings.ambient_equator_color.r, 0.5f);
    EXPECT_FLOAT_EQ(settings.ambient_ground_color.b, 0.25f);
    EXPECT_FLOAT_EQ(settings.ambient_intensity, 0.7f);
    // lightColor changes the Light on m_main_light, whereas the ambient commands write to the
    // shared render settings.
    EXPECT_FLOAT_EQ(sun.get_component<engine::Light>()->color.r, 1.0f);
    EXPECT_FLOAT_EQ(sun.get_component<engine::Light>()->color.g, 0.5f);

    run("film_speed", {"0.5"});
    EXPECT_FLOAT_EQ(engine::Engine::current().time().time_scale(), 0.5f);
    run("course_end", {});
    EXPECT_EQ(game_player::_instance().get_value_int("passCourse"), 1);
    // A count below zero is taken as zero, so in that case the check expects 0 + 2 after the
    // command.
    const int before = std::max(0, game_player::_instance().get_item_num("230001"));
    run("Add_GameItem", {"230001", "2"});
    run("Add_GameItem", {"999", "2"});  // no such item
    EXPECT_EQ(game_player::_instance().get_item_num("230001"), before + 2);
    // The unknown item "999" is passed over without an error in the log, as is the cam_mask with
    // no room plugged in.
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace director_testing
