// The toy scenes in the window: the microphone panel after a recording of the stand-in was played
// back slower and higher.

#include <gtest/gtest.h>

#include "app/window_tests/game_window_test.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace {

class ToysWindowTest : public GameWindowTest {};

TEST_F(ToysWindowTest, TheMicrophonePanelPlaysARecordingBackSlowerAndHigher) {
    open_scene("sound_touch");
    frames(10);
    play("tap -740 370\nwait 1\ntap -740 140\nwait 0.2\n", 60);
    const engine::Image shot = engine::capture_screen();
    const auto* source = find("mic_panel")->get_component<engine::AudioSource>();
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "myAudio");
    engine::testing::expect_close_to_reference(shot, "app/window_tests/toys_microphone_reference.png");
}

}  // namespace
