// The small sound toys: the live microphone plays once it hears something and never without a
// microphone; sound_test loops its clip at its pitch.

#include "extras/toys/microphone_toys.h"

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/scene/scene_object.h"

namespace {

// Steps a small scene frame by frame and checks the state of the audio sources the toys drive. The
// fixture builds the microphone object; each test chooses whether a microphone exists before
// stepping, because the toy looks for one in its start.
class SoundToys : public test_hub::HubTest {
  protected:
    engine::AudioSource& live_microphone() {
        engine::SceneObject& o = make_object("mic");
        // The source goes on with the toy because listen gives up if it finds none on the object.
        auto& source = o.add_component<engine::AudioSource>();
        o.add_component<SetupMicrophone>();
        return source;
    }
};

TEST_F(SoundToys, TheLiveMicrophonePlaysOnceItHearsSomething) {
    engine::microphone().set_stand_in(engine::AudioClip::create("voice", 4800, 1, 48000));
    engine::AudioSource& source = live_microphone();
    step();
    // Allows five more frames, since listen checks the recording position once a frame; it leaves
    // early once playing.
    for (int i = 0; i < 5 && !source.is_playing(); ++i) step();
    EXPECT_TRUE(source.is_playing());
    ASSERT_NE(source.clip(), nullptr);
    // The length tells the looping recording apart from the short voice clip fed in.
    EXPECT_NEAR(source.clip()->length(), SetupMicrophone::loop_seconds, 0.01);
}

TEST_F(SoundToys, WithoutAMicrophoneNothingEverPlays) {
    engine::AudioSource& source = live_microphone();
    for (int i = 0; i < 10; ++i) step();
    EXPECT_FALSE(source.is_playing());
    // A null clip shows that listen returned before it set one.
    EXPECT_EQ(source.clip(), nullptr);
}

TEST_F(SoundToys, SoundTestLoopsItsClipAtItsPitch) {
    auto& toy = make_object("tone").add_component<sound_test>();
    // The fields are filled before the first step because start reads them only once.
    toy.m_clip = "Music/Night";
    toy.m_pitch = 1.5f;
    step();
    ASSERT_NE(toy.tempSource, nullptr);
    EXPECT_TRUE(toy.tempSource->loop());
    EXPECT_TRUE(toy.tempSource->is_playing());
    EXPECT_FLOAT_EQ(toy.tempSource->pitch(), 1.5f);
}

}  // namespace
