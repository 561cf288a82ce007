/*
 * Exercises audio sources end to end, from component calls and scene fields through the audio
 * system's frame step to the mixer. Most clips are sines built in memory, so their lengths and
 * frequencies are known. The tests move time with step(), 0.02 s a frame, or advance_seconds(),
 * then read the source, the mixer's voice count and the log. Voices end and moved transforms reach
 * the mix inside the frame step, so those checks first step a frame.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/field_json.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

constexpr int kRate = 48000;

// A mono sine that changes frequency at each segment boundary.
struct Tone {
    double seconds;
    double frequency;
};

// Both loops round a tone's length to whole frames in the same way, so f ends exactly at the
// clip's frame count: two tones of 0.5 s give 24000 + 24000. The phase starts again at 0 for each
// tone because i restarts while f runs on.
AudioClipPtr make_tones(const std::vector<Tone>& tones, float amplitude = 0.8f) {
    std::size_t frames = 0;
    for (const Tone& t : tones) frames += static_cast<std::size_t>(std::lround(t.seconds * kRate));
    auto clip = AudioClip::create("tones", frames, 1, kRate);
    std::size_t f = 0;
    for (const Tone& t : tones) {
        const auto n = static_cast<std::size_t>(std::lround(t.seconds * kRate));
        for (std::size_t i = 0; i < n; ++i, ++f) {
            clip->samples()[f] =
                amplitude *
                static_cast<float>(std::sin(2 * M_PI * t.frequency * static_cast<double>(i) / kRate));
        }
    }
    return clip;
}

AudioClipPtr make_tone(double seconds, double frequency = 440) {
    return make_tones({{seconds, frequency}});
}

// Searches bins 1 to 254, leaving out bin 0, which holds the constant offset, and the last one.
// Subtracting begin() keeps the result an index into the whole array, comparable with
// spectrum_bin_of().
std::size_t peak_bin(const std::array<float, spectrum_bins>& bins) {
    return static_cast<std::size_t>(std::max_element(bins.begin() + 1, bins.end() - 1) - bins.begin());
}

class AudioSourceTest : public testing::EngineTest {
  protected:
    // The source is already awake and enabled when it gets its clip, so play_on_awake has had
    // nothing to start and the tests start playback themselves.
    AudioSource& make_source(const std::string& name, AudioClipPtr clip) {
        auto& source = make_object(name).add_component<AudioSource>();
        source.set_clip(std::move(clip));
        return source;
    }
};

TEST_F(AudioSourceTest, NonLoopingSourceStopsAtItsClipsEndAndLoopingOneGoesOn) {
    AudioSource& once = make_source("once", make_tone(0.09));
    AudioSource& looping = make_source("looping", make_tone(0.09));
    looping.set_loop(true);
    once.play();
    looping.play();
    EXPECT_TRUE(once.is_playing());

    // Four frames stop 0.01 s short of the clip's end; the fifth passes it.
    step(4);  // 0.08 s
    EXPECT_TRUE(once.is_playing());
    EXPECT_NEAR(once.time(), 0.08, 1e-3);

    step(1);  // 0.10 s
    EXPECT_FALSE(once.is_playing());
    EXPECT_EQ(once.time(), 0.0);
    EXPECT_TRUE(looping.is_playing());
    // The looping voice wraps: 0.10 s into a 0.09 s clip is 0.01 s into the second pass.
    EXPECT_NEAR(looping.time(), 0.01, 1e-3);

    step(50);
    EXPECT_TRUE(looping.is_playing());
    EXPECT_LT(looping.time(), 0.09);
    EXPECT_EQ(audio().mixer().voice_count(), 1u);
}

TEST_F(AudioSourceTest, SourcesAddedAtRunTimeAreCountedUntilDestroyed) {
    SceneObject& hub = make_object("hub");
    for (int i = 0; i < 3; ++i) hub.add_component<AudioSource>();
    make_object("other").add_component<AudioSource>();
    SceneObject& asleep = make_object("asleep");
    asleep.set_active(false);
    asleep.add_component<AudioSource>();  // not awake: not live yet

    EXPECT_EQ(hub.get_components<AudioSource>().size(), 3u);
    EXPECT_EQ(audio().source_count(), 4u);

    destroy(hub.get_component<AudioSource>());
    EXPECT_EQ(audio().source_count(), 4u) << "destruction waits for the frame end";
    step();
    EXPECT_EQ(hub.get_components<AudioSource>().size(), 2u);
    EXPECT_EQ(audio().source_count(), 3u);

    asleep.set_active(true);
    EXPECT_EQ(audio().source_count(), 4u);

    // Ends the run and its objects, so hub and asleep must not be used from here on.
    restart_run();
    EXPECT_EQ(audio().source_count(), 0u);
}

TEST_F(AudioSourceTest, OneShotAtAPointPlaysPlacedAndDestroysItselfAfterItsClip) {
    // Without a listener the source would play as plain 2D sound with pan 0, so the check for the
    // right side needs this one.
    auto& ear = make_object("ear").add_component<AudioListener>();
    (void)ear;
    Ref<AudioSource> shot = play_clip_at_point(make_tone(0.1), Vec3(3, 0, 0), 0.5f);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->name(), "One shot audio");
    EXPECT_EQ(shot->transform().position(), Vec3(3, 0, 0));
    EXPECT_EQ(shot->spatial_blend(), 1.0f);
    EXPECT_EQ(shot->volume(), 0.5f);
    EXPECT_TRUE(shot->is_playing());
    EXPECT_GT(shot->spatial().pan, 0.9f) << "on the listener's right";
    Ref<SceneObject> holder = shot->object().ref();

    // 0.08 s lies inside the 0.1 s clip and 0.12 s past it. The frame that lands on 0.10 s is not
    // checked, so rounding cannot decide the result.
    step(4);
    EXPECT_TRUE(holder);
    step(2);
    EXPECT_FALSE(holder);
    EXPECT_EQ(audio().mixer().voice_count(), 0u);

    EXPECT_FALSE(play_clip_at_point(nullptr, Vec3(0)));
}

TEST_F(AudioSourceTest, SpectrumPeaksAtTheToneUnderThePlayPosition) {
    // At 48000 Hz a bin is 93.75 Hz wide, so 440 Hz falls at 4.69 and rounds to bin 5, while 1760
    // Hz falls at 18.77 and rounds to bin 19.
    AudioSource& source = make_source("voice", make_tones({{0.5, 440}, {0.5, 1760}}));
    std::array<float, spectrum_bins> bins{};
    source.get_spectrum_data(bins);
    EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f) << "nothing plays yet";

    source.play();
    step(10);  // 0.2 s
    source.get_spectrum_data(bins, 0);
    EXPECT_EQ(peak_bin(bins), spectrum_bin_of(440, kRate));
    const float full = bins[peak_bin(bins)];
    EXPECT_GT(full, 0.2f);

    step(20);  // 0.6 s
    source.set_volume(0.5f);
    source.get_spectrum_data(bins);
    EXPECT_EQ(peak_bin(bins), spectrum_bin_of(1760, kRate));
    // The two tones lie at different distances from their bin centres and leak differently into
    // the neighbours, so half the volume gives only roughly half the first peak; hence the wide
    // margin.
    EXPECT_NEAR(bins[peak_bin(bins)], full * 0.5f, full * 0.15f);

    source.pause();
    source.get_spectrum_data(bins);
    EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f);
}

TEST_F(AudioSourceTest, PauseKeepsTheTimeAndUnpauseGoesOn) {
    AudioSource& source = make_source("music", make_tone(2));
    source.play();
    advance_seconds(0.3);
    source.pause();
    const double held = source.time();
    EXPECT_NEAR(held, 0.3, 1e-3);

    advance_seconds(1);
    EXPECT_FALSE(source.is_playing());
    EXPECT_TRUE(source.is_paused());
    // Exact equality is meant: a paused voice must not move at all.
    EXPECT_EQ(source.time(), held);

    source.unpause();
    advance_seconds(0.2);
    EXPECT_TRUE(source.is_playing());
    EXPECT_NEAR(source.time(), held + 0.2, 1e-3);

    source.stop();
    EXPECT_EQ(source.time(), 0.0);
    // Set while stopped, the time becomes the starting point of play(): 1.5 s plus one frame of
    // 0.02 s gives 1.52.
    source.set_time(1.5);
    source.play();
    step();
    EXPECT_NEAR(source.time(), 1.52, 1e-3) << "play starts where the time was set";
    source.set_time(0.25);
    EXPECT_NEAR(source.time(), 0.25, 1e-6);
}

TEST_F(AudioSourceTest, TimeScaleDoesNotChangeHowFastSoundPlays) {
    AudioSource& source = make_source("music", make_tone(2));
    source.play();
    // A scale of 0 freezes game time, but the audio system measures its steps in real time, so the
    // full 0.5 s still plays.
    time().set_time_scale(0);
    advance_seconds(0.5);
    EXPECT_NEAR(source.time(), 0.5, 1e-3);
}

TEST_F(AudioSourceTest, SpatialGainAndPanFollowTheListenerEachFrame) {
    SceneObject& ear = make_object("ear");
    ear.add_component<AudioListener>();
    AudioSource& source = make_source("bird", make_tone(5));
    source.set_spatial_blend(1);
    source.set_min_distance(1);
    source.set_max_distance(11);
    source.transform().set_position(Vec3(2, 0, 0));
    source.play();

    std::vector<float> gains;
    // At distance 2 the gain is (11 - 2) / (11 - 1) = 0.9; 12 lies beyond max_distance and gives
    // 0.
    for (float x : {2.0f, 4.0f, 8.0f, 12.0f}) {
        source.transform().set_position(Vec3(x, 0, 0));
        step();
        gains.push_back(source.spatial().gain);
    }
    EXPECT_NEAR(gains[0], 0.9f, 1e-5);
    EXPECT_TRUE(std::is_sorted(gains.rbegin(), gains.rend()));
    EXPECT_EQ(gains.back(), 0.0f);

    source.transform().set_position(Vec3(3, 0, 0));
    step();
    EXPECT_GT(source.spatial().pan, 0.9f);
    ear.transform().set_euler_angles(Vec3(0, 180, 0));  // now facing back: the source is on the left
    step();
    EXPECT_LT(source.spatial().pan, -0.9f);

    // What the mixer hears follows: a louder source nearer the ear.
    std::vector<float> out(2 * 480);
    audio().mixer().render(out);
    // The peak covers both interleaved channels, so it does not matter which side the source is
    // panned to; the distance, 3 against 9, makes the second buffer quieter.
    const float near_peak = *std::max_element(out.begin(), out.end());
    source.transform().set_position(Vec3(9, 0, 0));
    step();
    audio().mixer().render(out);
    EXPECT_LT(*std::max_element(out.begin(), out.end()), near_peak * 0.5f);
}

TEST_F(AudioSourceTest, TheListenerEnabledLastIsHeardAndNoneMeansPlain2D) {
    AudioSource& source = make_source("bell", make_tone(5));
    source.set_spatial_blend(1);
    source.set_max_distance(10);
    source.transform().set_position(Vec3(5, 0, 0));
    source.play();
    step();
    EXPECT_EQ(source.spatial().gain, 1.0f);
    EXPECT_EQ(source.spatial().pan, 0.0f);
    EXPECT_TRUE(log().contains("no audio listener is enabled"));

    SceneObject& far_ear = make_object("far");
    // This listener is 20 units from the source, past its max_distance of 10, and gives gain 0.
    // The one at the origin is 5 away and gives (10 - 5) / (10 - 1) = 5/9, so the gain tells which
    // of them was used.
    far_ear.transform().set_position(Vec3(5, 0, 20));
    auto& far_listener = far_ear.add_component<AudioListener>();
    auto& near_listener = make_object("near").add_component<AudioListener>();
    EXPECT_TRUE(log().contains("2 audio listeners are enabled"));
    EXPECT_EQ(audio().listener(), &near_listener);
    step();
    EXPECT_NEAR(source.spatial().gain, 5.0f / 9.0f, 1e-5);

    near_listener.set_enabled(false);
    EXPECT_EQ(audio().listener(), &far_listener);
    step();
    EXPECT_EQ(source.spatial().gain, 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeFromSceneFieldsAndCopies) {
    register_audio_components();
    for (bool play_on_awake : {true, false}) {
        restart_run();
        auto holder = SceneObject::create_detached("speaker");
        Component* c = holder->add_component("AudioSource");
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(read_fields(*c,
                                {{"clip", "sound/Others/Page Jump-2"},
                                 {"volume", 0.25},
                                 {"pitch", 1.5},
                                 {"loop", true},
                                 {"play_on_awake", play_on_awake},
                                 {"spatial_blend", 0.5}},
                                [](RefRequest) {}));
        auto* source = static_cast<AudioSource*>(c);
        EXPECT_FALSE(source->is_playing()) << "a detached object does not run";

        // Adopting moves the same object into the scene, so source stays valid. Only now does the
        // component awake, and play_on_awake decides whether it starts.
        SceneObject& placed = active_scene().adopt(std::move(holder));
        ASSERT_TRUE(source->clip());
        EXPECT_EQ(source->clip_path(), "sound/Others/Page Jump-2");
        EXPECT_EQ(source->is_playing(), play_on_awake);
        EXPECT_EQ(source->volume(), 0.25f);
        EXPECT_EQ(source->pitch(), 1.5f);
        EXPECT_TRUE(source->loop());
        EXPECT_EQ(source->spatial_blend(), 0.5f);

        auto& copy = *instantiate(placed).get_component<AudioSource>();
        EXPECT_EQ(copy.clip(), source->clip()) << "the copy loads the same clip by path";
        EXPECT_EQ(copy.is_playing(), play_on_awake);
        EXPECT_EQ(write_fields(copy)["clip"], "sound/Others/Page Jump-2");
    }
}

TEST_F(AudioSourceTest, DisabledSourcesAreSilentAndRefuseToPlay) {
    AudioSource& source = make_source("radio", make_tone(1));
    source.play();
    source.set_enabled(false);
    EXPECT_FALSE(source.is_playing());
    EXPECT_EQ(audio().mixer().voice_count(), 0u);

    source.play();
    EXPECT_FALSE(source.is_playing());
    EXPECT_TRUE(log().contains("cannot play while disabled or inactive"));

    source.set_enabled(true);  // play_on_awake: plays again from the start
    EXPECT_TRUE(source.is_playing());
    EXPECT_EQ(source.time(), 0.0);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndStopWithIt) {
    AudioSource& source = make_source("hub", make_tone(1));
    source.set_volume(0.5f);
    // The scale may exceed 1: 0.5 x 2 plays this one-shot at full volume. Its 0.05 s are over
    // after three frames, 0.06 s.
    source.play_one_shot(make_tone(0.05), 2);
    EXPECT_TRUE(source.is_playing()) << "a one-shot alone counts as playing";
    EXPECT_EQ(source.time(), 0.0) << "time follows the main clip";
    step(3);
    EXPECT_FALSE(source.is_playing());

    source.play();
    source.play_one_shot(make_tone(0.5));
    EXPECT_EQ(audio().mixer().voice_count(), 2u);
    source.pause();
    EXPECT_FALSE(source.is_playing());
    // Voices held by a pause must go as well, both the clip's and the one-shot's.
    source.stop();
    EXPECT_EQ(audio().mixer().voice_count(), 0u);
}

TEST_F(AudioSourceTest, BadValuesKeepTheOldOnesOrAreClamped) {
    AudioSource& source = make_source("s", make_tone(1));
    // NAN and INFINITY are refused and leave the old volume of 1 and time of 0, while finite
    // values out of range go to the nearest limit: 9 becomes 3 and -1 becomes 0.
    source.set_volume(NAN);
    source.set_pitch(9);
    source.set_spatial_blend(-1);
    source.set_time(INFINITY);
    EXPECT_EQ(source.volume(), 1.0f);
    EXPECT_EQ(source.pitch(), 3.0f);
    EXPECT_EQ(source.spatial_blend(), 0.0f);
    EXPECT_EQ(source.time(), 0.0);
    source.set_time(7);
    EXPECT_NEAR(source.time(), 1.0, 1e-9) << "clamped to the clip length";
}

}  // namespace
}  // namespace engine
