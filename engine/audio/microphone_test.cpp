#include "engine/audio/microphone.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace engine {
namespace {

// A stand-in whose frame f holds (f + 1) / 100, at 100 frames a second.
AudioClipPtr ramp(std::size_t frames) {
    AudioClipPtr clip = AudioClip::create("ramp", frames, 1, 100);
    for (std::size_t f = 0; f < frames; ++f) clip->samples()[f] = static_cast<float>(f + 1) / 100;
    return clip;
}

TEST(Microphone, WithoutAnInputNothingRecordsAndItSaysSo) {
    Microphone mic;
    LogCapture log;
    EXPECT_TRUE(mic.devices().empty());
    EXPECT_EQ(mic.start("Test", true, 10, 100), nullptr);
    EXPECT_FALSE(mic.is_recording("Test"));
    EXPECT_TRUE(log.contains("no microphone"));
    EXPECT_FALSE(mic.set_stand_in_file("/nonexistent/roomlife-toys.wav"));
    EXPECT_FALSE(mic.has_device());
}

TEST(Microphone, ARecordingHearsTheStandInThenSilenceAndLoopsOverItsStart) {
    Microphone mic;
    mic.set_stand_in(ramp(50));
    const AudioClipPtr clip = mic.start("Test", true, 1, 100);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), 100u);
    mic.advance(0.3);
    EXPECT_EQ(mic.position("Test"), 30u);
    EXPECT_FLOAT_EQ(clip->sample(0, 0), 0.01f);
    EXPECT_FLOAT_EQ(clip->sample(29, 0), 0.30f);
    mic.advance(0.9);  // past the stand-in's end (silence) and past the clip's: on over its start
    EXPECT_EQ(mic.position("Test"), 20u);
    EXPECT_FLOAT_EQ(clip->sample(5, 0), 0.0f);
    EXPECT_FLOAT_EQ(clip->sample(49, 0), 0.50f);
    mic.end("Test");
    EXPECT_FALSE(mic.is_recording("Test"));
    mic.advance(1);
    EXPECT_FLOAT_EQ(clip->sample(49, 0), 0.50f);  // the ended recording is left as it was
}

TEST(Microphone, APlainRecordingStopsAtItsEnd) {
    Microphone mic;
    mic.set_stand_in(ramp(500));
    const AudioClipPtr clip = mic.start("Test", false, 1, 100);
    mic.advance(2);
    EXPECT_FALSE(mic.is_recording("Test"));
    EXPECT_FLOAT_EQ(clip->sample(99, 0), 1.0f);
}

}  // namespace
}  // namespace engine
