// The spring-bone demo scenes in the window: the doll walks with its hair in the wind, the arms of the
// catch-and-pull panel shoot out and hold on to their balls, the physical-bone hair blows in gusts
// over head and shoulders, and on the motion pad her head follows a finger.

#include <gtest/gtest.h>

#include "app/window_tests/game_window_test.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "heroine/motion_modes.h"
#include "springs/MoveLPosSet.h"
#include "springs/SmoothJoint.h"
#include "springs/SmoothJointCatch.h"

namespace {

using engine::Vec3;

// Each test opens its own demo scene, lets it run for some frames, plays a click script where the
// scene needs one, and takes one picture. No frame is drawn between that picture and the checks,
// so the positions, labels and reference image all describe the same moment.
class RigsWindowTest : public GameWindowTest {
  protected:
    // The labels are scene paths, not the words drawn. Each is looked for in the one picture
    // passed in, so the caller must take it while they are all on screen.
    void expect_labels(const engine::Image& shot, std::initializer_list<const char*> labels) {
        for (const char* label : labels) expect_text(shot, label);
    }
};

TEST_F(RigsWindowTest, TheDollWalksWithItsHairInTheWind) {
    open_scene("springs_doll");
    frames(10);
    engine::SceneObject* tip = find("doll/hips/Head/hairL0")->find_descendant("hairL5");
    ASSERT_NE(tip, nullptr);
    // Measured from the head, not from the world origin: the doll is about to walk, and the
    // distance it covers must not count as hair movement.
    const Vec3 still = tip->transform().position() - find("doll/hips/Head")->transform().position();
    play("click CanvasInfo/Walk\nwait 0.3\nclick CanvasInfo/WindEffect\n", 60);
    const engine::Image shot = engine::capture_screen();
    const Vec3 blown = tip->transform().position() - find("doll/hips/Head")->transform().position();
    // Both offsets are relative to the head, so a tip carried along stiffly without the head
    // turning would give about 0 here.
    EXPECT_GT(engine::distance(blown, still), 0.02f) << "the hair swings";
    EXPECT_TRUE(find("doll/hips/Head/hairL0")->get_component<SmoothJoint>()->WindOn);
    expect_labels(shot, {"CanvasInfo/title", "CanvasInfo/info", "CanvasInfo/Walk/Label",
                         "CanvasInfo/ObjOperation/Label"});
    engine::testing::expect_close_to_reference(shot, "app/window_tests/rigs_doll_reference.png");
}

TEST_F(RigsWindowTest, ShotArmsCatchHoldOfTheirBalls) {
    open_scene("springs_pull");
    frames(10);
    play("click \"UI Root/PullA\"\nclick \"UI Root/PullB\"\n", 60);
    const engine::Image shot = engine::capture_screen();
    // The arms are checked in two ways: the first by its own pull value, the second by where its
    // b5 link ended up.
    EXPECT_GT(find("arm_a")->get_component<MoveLPosSet>()->pull(), 0.5f);
    // The ball's position is read after the pull too, so a ball that has moved still passes if the
    // arm's tip is within 0.3 of it.
    const Vec3 tip = find("base_b")->find_descendant("b5")->transform().position();
    EXPECT_LT(engine::distance(tip, find("ball_b")->transform().position()), 0.3f)
        << "the right arm reached its ball";
    expect_labels(shot, {"UI Root/title", "UI Root/hint", "UI Root/PullA/Label", "UI Root/slider_a/caption"});
    engine::testing::expect_close_to_reference(shot, "app/window_tests/rigs_pull_reference.png");
}

TEST_F(RigsWindowTest, PhysicalHairBlowsInGustsAndRestsOnTheBody) {
    open_scene("physical_bones");
    // Nothing is clicked in this scene; the hair gets 120 frames to move by itself before it is
    // measured.
    frames(120);
    const engine::Image shot = engine::capture_screen();
    const Vec3 head = find("head")->transform().position();
    for (const char* strand : {"hairPlait_L", "strand5", "strand10"}) {
        SCOPED_TRACE(strand);
        engine::SceneObject* s = find("hair")->find_descendant(strand);
        ASSERT_NE(s, nullptr);
        // The bound comes to 0.18 from the head's centre. A link that is too close does not stop
        // the loop, so one run reports them all, with the strand named by the trace.
        for (const engine::SceneObject* link : s->descendants())
            EXPECT_GE(engine::distance(link->transform().position(), head), 0.17f + 0.03f - 0.02f);
    }
    expect_labels(shot, {"UI Root/title", "UI Root/hint"});
    engine::testing::expect_close_to_reference(shot, "app/window_tests/rigs_physical_reference.png");
}

TEST_F(RigsWindowTest, HerHeadFollowsAFingerOnTheMotionPad) {
    open_scene("motion_pad");
    frames(10);
    // Recording is switched on before the press, so the drag falls within it. The finger goes 88
    // units right and 79 up and is never released, so the picture shows her with the finger still
    // down.
    play("click \"UI Root/record\"\nwait 0.1\npress 552 -159\nwait 0.2\npoint 640 -80\nwait 0.8\n", 50);
    const engine::Image shot = engine::capture_screen();
    const head_mode* mode = find("motion")->get_component<head_mode>();
    EXPECT_GT(mode->track().getLength(), 20);
    // Only the sideways part is checked, against a fixed 0.15 in the target's local space; the
    // upward part is left to the reference picture.
    EXPECT_GT(find("look_base/look")->transform().local_position().x, 0.15f) << "her look target went right";
    expect_labels(shot, {"UI Root/title", "UI Root/hint", "UI Root/record/Label", "UI Root/load/Label"});
    engine::testing::expect_close_to_reference(shot, "app/window_tests/rigs_motion_reference.png");
}

}  // namespace
