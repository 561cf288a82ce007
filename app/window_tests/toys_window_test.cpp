// The toy scenes in the window: the microphone panel after a recording of the stand-in was played
// back slower and higher, and the day scene half faded out on its way to the night.

#include <gtest/gtest.h>

#include "app/window_tests/game_window_test.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "extras/toys/Transition.h"
#include "extras/toys/TransitionDoor.h"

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

TEST_F(ToysWindowTest, TheFadeCoversTheDayOnItsWayToTheNight) {
    open_scene("Normal");
    frames(10);
    play("click \"UI Root/go\"\n", 8);
    const engine::Image shot = engine::capture_screen();
    engine::SceneObject* canvas = Transition::canvas();
    ASSERT_NE(canvas, nullptr);
    const float covered = canvas->get_component_in_children<Transition>()->coverage();
    EXPECT_GT(covered, 0.1f);
    EXPECT_LT(covered, 0.9f);
    expect_text(shot, "UI Root/title");
    engine::testing::expect_close_to_reference(shot, "app/window_tests/toys_transition_reference.png");
    play("wait 1.5\n", 60);
    EXPECT_EQ(Transition::canvas(), nullptr);
    EXPECT_NE(find("UI Root/go")->get_component<TransitionDoor>(), nullptr);
}

}  // namespace
