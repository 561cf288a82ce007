/*
 * Drives Microphone by hand with advance() and checks positions, samples and log lines. Input
 * comes from a ramp clip whose values tell which frame was heard, or from a fake capture that
 * hands over queued samples. The low rates keep frames countable. The capture pointer is
 * process-wide, so each test that plugs one takes it out again, and the tests without one rely on
 * that.
 */
#include "engine/audio/microphone.h"

#include <gtest/gtest.h>

#include "engine/audio/capture_input.h"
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
    // Ninety more frames: 20 take the rest of the ramp, 50 are silent up to the clip's end, and
    // the last 20 wrap over frames 0 to 19, which is why frame 5 changes from 0.06 to 0.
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
    // Asks for 200 frames of a 100-frame clip; the 101st finds it full and stops the recording.
    mic.advance(2);
    EXPECT_FALSE(mic.is_recording("Test"));
    EXPECT_FLOAT_EQ(clip->sample(99, 0), 1.0f);
}

// A machine's capture with one microphone, "Built-in", that has heard `heard` since the last take.
struct FakeCapture final : CaptureInput {
    std::vector<std::string> devices() override { return {"Built-in"}; }
    bool open(const std::string& device, int rate) override {
        opened = device;
        opened_rate = rate;
        is_open = true;
        return true;
    }
    void close() override { is_open = false; }
    void take(std::vector<float>& out) override {
        // Appends and then forgets, so a sample is handed over once; advance() empties its buffer
        // before each take.
        out.insert(out.end(), heard.begin(), heard.end());
        heard.clear();
    }
    // Tells a device never opened from the default one, which is opened with an empty name.
    std::string opened = "none";
    int opened_rate = 0;
    bool is_open = false;
    std::vector<float> heard;
};

// Unplugs in the destructor, so that a failed ASSERT, which leaves the test early, cannot leave a
// dangling pointer for later tests.
struct PluggedCapture {
    explicit PluggedCapture(CaptureInput* input) { set_capture_input(input); }
    ~PluggedCapture() { set_capture_input(nullptr); }
};

TEST(Microphone, ARecordingHearsTheMachinesMicrophoneByWhatItCaptured) {
    FakeCapture capture;
    PluggedCapture plugged(&capture);
    // Declared after the capture and its plug so that it is destroyed before them, while a device
    // it may still have to close is reachable.
    Microphone mic;
    LogCapture log;
    ASSERT_EQ(mic.devices(), std::vector<std::string>{"Built-in"});
    const AudioClipPtr clip = mic.start("Test", true, 1, 4);  // four frames, a tape loop
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(capture.opened, "");  // no "Test" here: the default microphone
    EXPECT_EQ(capture.opened_rate, 4);
    EXPECT_TRUE(log.contains("no input is named \"Test\""));
    mic.advance(10);  // real time alone writes nothing: the device's samples do
    EXPECT_EQ(mic.position("Test"), 0u);
    // Six samples into four frames: 0.1 to 0.4 fill the clip, then 0.5 and 0.6 overwrite frames 0
    // and 1, leaving position 2.
    capture.heard = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    mic.advance(0.01);
    EXPECT_EQ(mic.position("Test"), 2u);
    EXPECT_FLOAT_EQ(clip->sample(0, 0), 0.5f);  // the newest went on over the beginning
    EXPECT_FLOAT_EQ(clip->sample(3, 0), 0.4f);
    mic.end("Test");
    EXPECT_FALSE(capture.is_open);

    const AudioClipPtr plain = mic.start("Built-in", false, 1, 2);
    EXPECT_EQ(capture.opened, "Built-in");
    // Two frames fit; 0.9 finds the clip full, is dropped and triggers the stop.
    capture.heard = {0.7f, 0.8f, 0.9f};
    mic.advance(0.01);
    EXPECT_FALSE(mic.is_recording("Built-in"));  // full: it stopped and let the device go
    EXPECT_FALSE(capture.is_open);
    EXPECT_FLOAT_EQ(plain->sample(1, 0), 0.8f);
}

TEST(Microphone, AStandInWinsOverTheMachinesMicrophone) {
    FakeCapture capture;
    PluggedCapture plugged(&capture);
    Microphone mic;
    mic.set_stand_in(ramp(10));
    EXPECT_EQ(mic.devices(), std::vector<std::string>{Microphone::stand_in_name});
    ASSERT_NE(mic.start("Test", false, 1, 100), nullptr);
    EXPECT_FALSE(capture.is_open);
    mic.advance(0.05);
    EXPECT_EQ(mic.position("Test"), 5u);
}

TEST(Microphone, ACaptureThatGoesAwayEndsTheRecording) {
    FakeCapture capture;
    set_capture_input(&capture);
    Microphone mic;
    ASSERT_NE(mic.start("Built-in", true, 1, 10), nullptr);
    // Unplugged in mid-recording: advance() must notice the null pointer instead of calling
    // through it.
    set_capture_input(nullptr);
    LogCapture log;
    mic.advance(0.1);
    EXPECT_FALSE(mic.is_recording("Built-in"));
    EXPECT_TRUE(log.contains("capture went away"));
}

}  // namespace
}  // namespace engine
