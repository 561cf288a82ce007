// The microphone panel: recording from a stand-in and playing it back stretched, without a microphone
// saying so and staying usable, and Reset putting every setting at its neutral value.

#include "extras/TestSoundTouch.h"

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"

namespace {

class MicrophonePanel : public test_hub::HubTest {
  protected:
    // The source is added before the panel because start() looks it up just once.
    TestSoundTouch& make_panel() {
        engine::SceneObject& o = make_object("mic_panel");
        source = &o.add_component<engine::AudioSource>();
        TestSoundTouch& panel = o.add_component<TestSoundTouch>();
        step();
        return panel;
    }
    engine::AudioSource* source = nullptr;
};

TEST_F(MicrophonePanel, RecordsTheStandInAndPlaysItBackStretchedOnce) {
    engine::AudioClipPtr voice = engine::AudioClip::create("voice", 44100, 1, 44100);
    // 50 frames at -0.5, then 50 at 0.5: a square wave of 441 Hz.
    for (std::size_t f = 0; f < voice->frames(); ++f) voice->samples()[f] = (f / 50) % 2 ? 0.5f : -0.5f;
    engine::microphone().set_stand_in(voice);
    TestSoundTouch& panel = make_panel();
    panel.record();
    ASSERT_TRUE(engine::microphone().is_recording(TestSoundTouch::device_name));
    // The clip has its full ten seconds from the start, however little has been recorded so far.
    EXPECT_EQ(source->clip()->frames(), 10u * 44100u);
    for (int i = 0; i < 60; ++i) step();  // past the one second the stand-in holds
    // The initial pitch, rate and percentage changes are not neutral. Clearing them leaves pitch
    // as the one setting at work, which is why the length checked below is still ten seconds.
    panel.reset();
    panel.tmpPitch = 1.5f;
    panel.play();
    EXPECT_FALSE(engine::microphone().is_recording(TestSoundTouch::device_name));
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "myAudio");
    EXPECT_EQ(source->clip()->frames(), 10u * 44100u);
    EXPECT_FALSE(source->loop());
    EXPECT_TRUE(source->is_playing());
}

// record() gets no clip and returns early, so the source stays empty and play() takes the branch
// that only logs. The capture is created before the panel so that it also hears what start() logs.
TEST_F(MicrophonePanel, WithoutAMicrophoneItSaysSoAndPlayHasNothingToPlay) {
    engine::LogCapture log;
    TestSoundTouch& panel = make_panel();
    panel.record();
    panel.play();
    EXPECT_TRUE(log.contains("no microphone"));
    EXPECT_TRUE(log.contains("nothing recorded to play"));
    EXPECT_EQ(source->clip(), nullptr);
}

// tmpPitch, tmpRate and the two percentage changes start away from neutral, so those checks show
// that reset() wrote them; the other three already start there.
TEST_F(MicrophonePanel, ResetPutsEverySettingAtItsNeutralValue) {
    TestSoundTouch& panel = make_panel();
    panel.reset();
    EXPECT_EQ(panel.tmpPitch, 1);
    EXPECT_EQ(panel.tmpRate, 1);
    EXPECT_EQ(panel.tmpTempo, 1);
    EXPECT_EQ(panel.tmpPiatchOctave, 0);
    EXPECT_EQ(panel.tmpPitchSemiTones, 0);
    EXPECT_EQ(panel.tmpRateChange, 0);
    EXPECT_EQ(panel.tmpTempoChange, 0);
}

}  // namespace
