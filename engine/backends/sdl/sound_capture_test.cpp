// The microphones through SDL's capture: SDL's disk driver stands in for a sound card here, hearing a
// file of raw samples, so the whole path runs (device thread, buffer, the microphone's recording).
// SDL's dummy driver, which makes up a silent input, counts as no microphone.

#include "engine/backends/sdl/sound_capture.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/microphone.h"
#include "engine/backends/sdl/window_test_fixture.h"
#include "engine/log.h"

namespace engine {
namespace {

using testing::ScopedEnv;

constexpr int kRate = 8000;

// Half a second of a ramp in raw float samples, the disk driver's capture file.
std::string ramp_file() {
    const auto path =
        std::filesystem::temp_directory_path() / ("roomlife-capture-" + std::to_string(getpid()));
    std::FILE* f = std::fopen(path.c_str(), "wb");
    for (int i = 0; i < kRate / 2; ++i) {
        const float v = static_cast<float>(i % 100) / 100.0f;
        std::fwrite(&v, sizeof v, 1, f);
    }
    std::fclose(f);
    return path.string();
}

TEST(SoundCapture, TheDiskDriverIsHeardThroughTheMicrophoneInRecording) {
    const std::string file = ramp_file();
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv in("SDL_DISKAUDIOFILEIN", file.c_str());
    ScopedEnv out("SDL_DISKAUDIOFILE", "/dev/null");
    {
        SoundCapture capture;
        ASSERT_FALSE(capture.devices().empty()) << "SDL has no disk driver here";
        set_capture_input(&capture);
        Microphone mic;
        EXPECT_TRUE(mic.has_device());
        EXPECT_TRUE(Microphone::has_capture_device());
        const AudioClipPtr clip = mic.start("Test", false, 1, kRate);
        ASSERT_NE(clip, nullptr);
        ASSERT_TRUE(mic.is_recording("Test"));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (mic.position("Test") < kRate / 4 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            mic.advance(0.02);
        }
        ASSERT_GE(mic.position("Test"), std::size_t(kRate / 4));
        for (int i : {0, 1, 57, 199, kRate / 4 - 1})
            EXPECT_FLOAT_EQ(clip->sample(std::size_t(i), 0), static_cast<float>(i % 100) / 100.0f) << i;
        mic.end("Test");
        EXPECT_FALSE(mic.is_recording("Test"));
        set_capture_input(nullptr);
    }
    std::filesystem::remove(file);
}

TEST(SoundCapture, SdlsMadeUpSilentInputIsNoMicrophone) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SoundCapture capture;
    EXPECT_TRUE(capture.devices().empty());
    set_capture_input(&capture);
    LogCapture log;
    Microphone mic;
    EXPECT_FALSE(mic.has_device());
    EXPECT_EQ(mic.start("Test", true, 10, 44100), nullptr);
    EXPECT_TRUE(log.contains("this machine has no microphone"));
    set_capture_input(nullptr);
}

}  // namespace
}  // namespace engine
