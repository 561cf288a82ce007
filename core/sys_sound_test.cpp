// The hub's sounds and music: the source cap, the review-mode rule, the shared sources and the
// music fade at game speed.

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/test_hub.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/files/resources.h"
#include "engine/scene/scene_object.h"

namespace {

// Drives the hub's sound calls against a real hub object and judges them by the audio sources left
// on it. The fixture makes one hub per test, and the helpers count its sources, pad the count with
// silent ones and fetch the last one added. The tests then step time to check lifetimes, the
// source cap, reuse of the shared sources, removal by stop_sound and the fades of the music.
// Destroyed sources stay in the raw count until the frame ends, so a test that expects one gone
// has to step first.
constexpr const char* kBlip = "sound/Others/Page Jump-1";
constexpr const char* kMusic = "Music/Normal";

class HubSound : public test_hub::HubTest {
  protected:
    HubSound() : hub(make_hub()) {}

    // Counts each AudioSource component on the hub, including one already stopped but not yet
    // destroyed. The cap uses live_sources() instead, so the two numbers can differ within a
    // frame.
    std::size_t sources() const { return hub.object().get_components<engine::AudioSource>().size(); }
    // Silent sources that only count.
    void add_sources(std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            hub.object().add_component<engine::AudioSource>().set_play_on_awake(false);
    }
    // Relies on get_components returning sources in the order they were added. The hub must have
    // at least one, since back() on an empty vector is undefined.
    engine::AudioSource* newest() const { return hub.object().get_components<engine::AudioSource>().back(); }

    sys& hub;
};

// The cap is compared with > before the new source is added. With 20 sources, 20 > 20 is false and
// a 21st is made; with 21 the request is dropped.
TEST_F(HubSound, TwentySourcesAllowOneMoreAndTwentyOneRefuse) {
    struct Form {
        const char* name;
        std::function<void(sys&)> play;
        bool on_hub;  // the sound plays on a source of the hub's object
    };
    const std::vector<Form> forms{
        {"play_sound by name", [](sys& h) { h.play_sound(kBlip); }, true},
        {"play_sound at a point",
         [](sys& h) {
             h.play_sound(kBlip, {1, 2, 3});
         },
         false},
        {"play_speaksound", [](sys& h) { h.play_speaksound(kBlip); }, true},
    };
    for (const Form& form : forms) {
        for (std::size_t before : {20u, 21u}) {
            SCOPED_TRACE(std::string(form.name) + " with " + std::to_string(before));
            restart_run();
            start_bus();
            // Each case runs on a hub made after restart_run, so the body works on this one and
            // leaves the fixture's hub alone.
            sys& fresh = make_hub();
            for (std::size_t i = 0; i < before; ++i)
                fresh.object().add_component<engine::AudioSource>().set_play_on_awake(false);
            // Taken after the silent sources are added, so the difference below is what the play
            // call added. The count covers the whole audio system because the positional form
            // plays off the hub, where sources() would not see it.
            const std::size_t playing_before = engine::audio().source_count();
            form.play(fresh);
            const bool refused = before > sys::kMaxSoundSources;
            const std::size_t added = engine::audio().source_count() - playing_before;
            EXPECT_EQ(added, refused ? 0u : 1u);
            if (!refused && form.on_hub) {
                EXPECT_TRUE(fresh.object().get_components<engine::AudioSource>().back()->is_playing());
            }
        }
    }
}

// This overload never asks too_many_sources(), so 25 sources grow to 26 although the forms taking
// a name would refuse. It returns early when m_review is above 0 and when the clip is null.
TEST_F(HubSound, TheClipFormIsRefusedInReviewModeAndHasNoCap) {
    auto clip = engine::Resources::load<engine::AudioClip>(kBlip);
    ASSERT_TRUE(clip);
    add_sources(25);
    game_data::_instance().m_review = 1;
    hub.play_sound(clip);
    EXPECT_EQ(sources(), 25u);
    game_data::_instance().m_review = 0;
    hub.play_sound(clip);
    EXPECT_EQ(sources(), 26u);
    EXPECT_TRUE(newest()->is_playing());
    hub.play_sound(engine::AudioClipPtr{});
    EXPECT_EQ(sources(), 26u);
}

// The source's lifetime is the clip length plus 1 s: it is still there at length + 0.9 and gone at
// length + 1.1.
TEST_F(HubSound, AOneShotSourceGoesASecondAfterItsClip) {
    hub.play_sound(kBlip);
    ASSERT_EQ(sources(), 1u);
    const double length = newest()->clip()->length();
    advance_seconds(length + 0.9);
    EXPECT_EQ(sources(), 1u);
    advance_seconds(0.2);
    EXPECT_EQ(sources(), 0u);
}

// Each name must end in a null clip. The shared forms check the clip before calling hub_source, so
// a failed request does not even leave an idle source behind.
TEST_F(HubSound, RequestsWithoutAClipDoNothing) {
    for (const char* name : {"", "sound/none/such", "config/t_item"}) {
        SCOPED_TRACE(name);
        hub.play_sound(name);
        hub.play_sound_ex(name);
        hub.play_speaksound(name);
        hub.play_sound_loop(name, 2);
        hub.play_mus(name);
        EXPECT_EQ(sources(), 0u);
    }
}

// Six requests go to three slots, two to each, so three sources remain and each holds its latest
// clip.
TEST_F(HubSound, SharedSourcesAreMadeOnFirstUseAndReused) {
    hub.play_sound_ex(kBlip);
    ASSERT_TRUE(hub.m_play_sound);
    EXPECT_TRUE(hub.m_play_sound->is_playing());
    EXPECT_TRUE(log().contains("play sound1"));
    EXPECT_TRUE(log().contains("play sound2"));
    hub.play_sound_ex(engine::Resources::load<engine::AudioClip>("sound/Others/Page Jump-2"));
    hub.play_speaksound(kBlip);
    hub.play_speaksound("sound/tarot/welcome");
    // The loop argument is ignored: false is passed here, yet the music source loops.
    hub.play_mus(kMusic, false);
    hub.play_mus("Music/Night", false);
    EXPECT_EQ(sources(), 3u);
    EXPECT_EQ(hub.m_play_sound->clip()->name(), "Page Jump-2");
    EXPECT_EQ(hub.speak_source->clip()->name(), "welcome");
    EXPECT_FALSE(hub.speak_source->loop());
    EXPECT_TRUE(hub.m_play_mus->loop());
    EXPECT_TRUE(hub.m_play_mus->is_playing());
}

// Unlike a one-shot, a looping sound gets no extra second: asked for 0.5 s, it plays at 0.4 s and
// is gone by 0.6 s.
TEST_F(HubSound, ALoopingSoundStopsAfterItsTime) {
    hub.play_sound_loop(kBlip, 0.5f);
    ASSERT_EQ(sources(), 1u);
    EXPECT_TRUE(newest()->loop());
    advance_seconds(0.4);
    EXPECT_TRUE(newest()->is_playing());
    advance_seconds(0.2);
    EXPECT_EQ(sources(), 0u);
}

// The music was started first, so it is the front source and the one stop_sound takes. Its slot
// must be empty at once, before the step, or a play_mus in the same frame would reuse a source
// about to be destroyed.
TEST_F(HubSound, StopSoundRemovesTheFirstSource) {
    hub.play_mus(kMusic);
    hub.play_sound(kBlip);
    hub.stop_sound();
    EXPECT_FALSE(hub.m_play_mus);
    step();
    EXPECT_EQ(sources(), 1u);
    hub.play_mus(kMusic);
    EXPECT_EQ(sources(), 2u);
}

// A stopped source leaves the cap at once, and a second stop in the same frame takes the next one.
TEST_F(HubSound, StoppedSourcesLeaveTheCountAtOnce) {
    add_sources(20);
    hub.play_sound(kBlip);
    ASSERT_EQ(sources(), 21u);
    engine::AudioSource* blip = newest();
    hub.play_sound(kBlip);
    EXPECT_EQ(sources(), 21u);  // refused: 21 on the hub
    // Kept for comparing addresses only; the first two pointers dangle after the step and must not
    // be dereferenced.
    const std::vector<engine::AudioSource*> before = hub.object().get_components<engine::AudioSource>();
    hub.stop_sound();
    hub.stop_sound();
    hub.play_sound(kBlip);  // 19 left for the game: this one plays
    EXPECT_TRUE(newest()->is_playing());
    EXPECT_NE(newest(), blip);
    step();
    const std::vector<engine::AudioSource*> after = hub.object().get_components<engine::AudioSource>();
    EXPECT_EQ(after.size(), 20u);
    EXPECT_EQ(
        std::count(after.begin(), after.end(), before[0]) + std::count(after.begin(), after.end(), before[1]),
        0);
}

// The sound switch off silences every sound path; the music switch off keeps new music disabled.
TEST_F(HubSound, TheSwitchesHold) {
    game_player::_instance().set_sound(0);
    hub.play_sound(kBlip);
    hub.play_sound_ex(kBlip);
    hub.play_speaksound(kBlip);
    hub.play_sound_loop(kBlip, 1);
    // Review mode would refuse the clip form by itself, so it is turned off to leave the sound
    // switch as the sole reason for silence.
    game_data::_instance().m_review = 0;
    hub.play_sound(engine::Resources::load<engine::AudioClip>(kBlip));
    hub.play_mus(kMusic);
    EXPECT_EQ(sources(), 0u);
    game_player::_instance().set_sound(1);
    game_player::_instance().set_music(0);
    // play_mus still creates and starts the source, then restart_cfg disables it. With the slot
    // filled, turning the switch on later has something to enable.
    hub.play_mus(kMusic);
    ASSERT_TRUE(hub.m_play_mus);
    EXPECT_FALSE(hub.m_play_mus->enabled());
    EXPECT_FALSE(hub.m_play_mus->is_playing());
}

TEST_F(HubSound, PauseMusicFadesToSilenceInGameTime) {
    hub.play_mus(kMusic);
    engine::AudioSource& music = *hub.m_play_mus;
    music.set_volume(0.8f);
    hub.m_game_speed = 2;
    step();  // the speed applies from the next frame
    hub.PauseMusic();
    // The fade takes 1.0 of volume per second of game time. At speed 2, 0.38 s gives 0.76, leaving
    // 0.8 - 0.76 = 0.04.
    advance_seconds(0.38);
    EXPECT_TRUE(music.is_playing());
    EXPECT_NEAR(music.volume(), 0.04f, 1e-4);
    advance_seconds(0.04);  // the last step may leave a rounding crumb for one more frame
    EXPECT_FLOAT_EQ(music.volume(), 0);
    EXPECT_FALSE(music.is_playing());
    EXPECT_FALSE(hub.m_stop_mus);
}

TEST_F(HubSound, MusicFadesInUpToItsCap) {
    hub.play_mus(kMusic);
    engine::AudioSource& music = *hub.m_play_mus;
    music.set_volume(0);
    hub.m_game_speed = 2;
    step();
    advance_seconds(0.2);
    EXPECT_NEAR(music.volume(), 0.42f, 1e-4);  // 0.02 of the first frame, then 0.4 of game time
    advance_seconds(1);
    EXPECT_FLOAT_EQ(music.volume(), sys::kMusicVolume);

    // Continuing during a fade-out fades back in only while the music still plays.
    hub.PauseMusic();
    // 0.1 s at speed 2 takes off only 0.2, so the music is still playing when ContinueMusic is
    // called.
    advance_seconds(0.1);
    hub.ContinueMusic();
    advance_seconds(0.5);
    EXPECT_FLOAT_EQ(music.volume(), sys::kMusicVolume);
    // Two seconds of game time let the fade finish and stop the source. ContinueMusic does not
    // start it again, so the volume stays at 0.
    hub.PauseMusic();
    advance_seconds(1);
    hub.ContinueMusic();
    advance_seconds(1);
    EXPECT_FLOAT_EQ(music.volume(), 0);
}

// restart_cfg must accept an empty music slot. Later it switches the existing source in both
// directions without making a new one.
TEST_F(HubSound, RestartCfgFollowsTheMusicSwitch) {
    hub.restart_cfg();  // no music yet: nothing to switch
    hub.play_mus(kMusic);
    game_player::_instance().set_music(0);
    hub.restart_cfg();
    EXPECT_FALSE(hub.m_play_mus->enabled());
    game_player::_instance().set_music(1);
    hub.restart_cfg();
    EXPECT_TRUE(hub.m_play_mus->enabled());
}

}  // namespace
