/*
 * Runs the mixer with clips of known values, mostly at low rates, so positions and output samples
 * can be worked out by hand. Tests step time with advance() or read a small stereo buffer from
 * render(), then look at positions, samples or ended ids. The last test drives the mixer through
 * NullAudioOutput, which takes seconds instead of frames.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include "engine/audio/null_output.h"

namespace engine {
namespace {

// A clip whose every sample is the same value, so the mix is easy to predict.
AudioClipPtr constant_clip(double seconds, int rate, float value = 0.5f, int channels = 1) {
    auto clip = AudioClip::create("c", static_cast<std::size_t>(seconds * rate), channels, rate);
    std::fill(clip->samples().begin(), clip->samples().end(), value);
    return clip;
}

TEST(Mixer, NonLoopingVoiceEndsAtItsLengthScaledByPitch) {
    struct Case {
        float pitch;
        int clip_rate;
        std::size_t output_frames;
    };
    // One second of clip: 48000 output frames at pitch 1, half at pitch 2, twice when the clip's
    // rate is half the output's.
    for (const Case c :
         {Case{1, 48000, 48000}, Case{2, 48000, 24000}, Case{0.5f, 48000, 96000}, Case{1, 24000, 48000}}) {
        SCOPED_TRACE(c.pitch);
        Mixer mixer(48000);
        const VoiceId id = mixer.play(constant_clip(1, c.clip_rate), {.pitch = c.pitch});
        // Stopping one frame short pins the end to an exact output frame.
        mixer.advance(c.output_frames - 1);
        EXPECT_TRUE(mixer.is_playing(id));
        EXPECT_TRUE(mixer.take_ended().empty());
        mixer.advance(1);
        EXPECT_FALSE(mixer.is_playing(id));
        EXPECT_EQ(mixer.take_ended(), std::vector<VoiceId>{id});
        EXPECT_TRUE(mixer.take_ended().empty());
    }
}

TEST(Mixer, LoopingVoiceWrapsAndNeverEnds) {
    Mixer mixer(1000);
    const VoiceId id = mixer.play(constant_clip(1, 1000), {.loop = true});
    // Passes the 1000-frame end twice: 2250 - 2000 = 250.
    mixer.advance(2250);
    ASSERT_TRUE(mixer.is_playing(id));
    EXPECT_NEAR(*mixer.position(id), 250.0, 1e-9);
    EXPECT_TRUE(mixer.take_ended().empty());
}

TEST(Mixer, VolumePanAndMuteScaleTheMix) {
    Mixer mixer(1000);
    auto clip = constant_clip(1, 1000, 0.5f);
    const VoiceId a = mixer.play(clip, {.volume = 0.5f});
    // Eight floats are four stereo frames, so the three renders up to the position check move this
    // voice by 12.
    std::vector<float> out(8);
    mixer.render(out);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.25f);

    // Replaces all the settings: the right side becomes 0.5 * 1 * 0.5 = 0.25, and full right pan
    // takes the left gain to 0.
    mixer.set_settings(a, {.volume = 1, .pan = 1, .spatial_gain = 0.5f});
    mixer.render(out);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[1], 0.25f);

    mixer.play(clip, {.mute = true});
    mixer.set_master_volume(2);
    // The doubled master lifts the right side from 0.25 to 0.5; the muted voice adds nothing.
    mixer.render(out);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    EXPECT_NEAR(*mixer.position(a), 12.0, 1e-9);  // muted or not, the voices moved on

    // Two loud voices clip at full scale rather than overflow.
    mixer.play(clip, {});
    mixer.play(clip, {});
    // On the left each new voice gives 0.5 * 2 = 1, and the sum of 2 is clamped to 1.
    mixer.render(out);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
}

TEST(Mixer, StereoClipsKeepTheirSidesAndPitchInterpolates) {
    Mixer mixer(100);
    auto stereo = AudioClip::create("s", 4, 2, 100);
    // Left and right alternate: the left side runs 0, 0.5, 1, 1 and the right stays at 1.
    const float samples[] = {0.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::copy(std::begin(samples), std::end(samples), stereo->samples().begin());
    // Half pitch reads clip positions 0, 0.5 and 1.
    mixer.play(stereo, {.pitch = 0.5f});
    std::vector<float> out(6);
    mixer.render(out);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[2], 0.25f);  // halfway between the first two left samples
    EXPECT_FLOAT_EQ(out[4], 0.5f);
    EXPECT_FLOAT_EQ(out[3], 1.0f);
}

TEST(Mixer, PausedStoppedAndSeekedVoices) {
    Mixer mixer(1000);
    auto clip = constant_clip(1, 1000);
    const VoiceId held = mixer.play(clip, {.paused = true}, 100);
    const VoiceId stopped = mixer.play(clip, {});
    EXPECT_EQ(mixer.play(nullptr, {}), 0u);
    EXPECT_TRUE(mixer.stop(stopped));
    EXPECT_FALSE(mixer.stop(stopped));
    mixer.advance(500);
    EXPECT_DOUBLE_EQ(*mixer.position(held), 100.0);
    // Ten frames short of the end; the default settings then lift the pause, and advance(10) lands
    // on 1000, which ends the voice.
    EXPECT_TRUE(mixer.seek(held, 990));
    mixer.set_settings(held, {});
    mixer.advance(10);
    EXPECT_FALSE(mixer.position(held));
    EXPECT_EQ(mixer.take_ended(), std::vector<VoiceId>{held});  // the stopped one is not reported
    EXPECT_EQ(mixer.voice_count(), 0u);
}

TEST(NullAudioOutput, AdvancesVoicesWithTimeCarryingFractions) {
    Mixer mixer(1000);
    NullAudioOutput output(mixer);
    const VoiceId id = mixer.play(constant_clip(0.1, 1000), {});
    // Each call is worth 33.4 frames: carrying the fraction steps 33, 33 and 34, where dropping it
    // would give 99 and leave the voice playing.
    for (int i = 0; i < 3; ++i) output.advance(0.0334);  // 100.2 frames in all
    EXPECT_FALSE(mixer.is_playing(id));
    EXPECT_EQ(mixer.take_ended().size(), 1u);
    const VoiceId next = mixer.play(constant_clip(1, 1000), {});
    // About 0.2 frames are left over, so these calls reach 0.7 and then 1.2: only the second moves
    // the voice.
    output.advance(0.0005);
    output.advance(0.0005);
    EXPECT_DOUBLE_EQ(*mixer.position(next), 1.0);
}

}  // namespace
}  // namespace engine
