// The camera rig's look-at switch and drag tilt.

#include <gtest/gtest.h>

#include "engine/anim/look_at_ik.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/heroine_components.h"
#include "heroine/look_at.h"
#include "heroine/test_heroine.h"

namespace {

// Drives the rig through queued pointer input, one step per action, and reads the result from the
// camera child. A test calls make_rig before anything that uses the camera.
class LookAtTest : public test_heroine::HeroineTest {
  protected:
    LookAtTest() { register_heroine_components(); }

    // The rig with its camera child resting at (2, 180, 0).
    look_at& make_rig(bool look = true) {
        // Enabled once its fields are set, as a scene loads it.
        engine::SceneObject& rig = make_object("camera_root");
        rig.set_active(false);
        // The child must exist before the rig is activated, because on_enable looks for it only
        // then and takes these angles as rest.
        engine::SceneObject& cam = make_object("Camera", &rig);
        cam.transform().set_local_euler_angles({2, 180, 0});
        camera = &cam;
        auto& la = rig.add_component<look_at>();
        la.m_pos = {0, 1.4f, 0.5f};
        la.m_lookat = look;
        rig.set_active(true);
        return la;
    }
    // The move is queued along with the button, so the first held frame starts at this point and
    // the press alone tilts nothing.
    void press(engine::Vec2 at) {
        engine::input().queue_mouse_move(at);
        engine::input().queue_mouse_button(0, true);
        step();
    }
    void drag_to(engine::Vec2 at) {
        engine::input().queue_mouse_move(at);
        step();
    }
    void release() {
        engine::input().queue_mouse_button(0, false);
        step();
    }
    [[nodiscard]] engine::Vec3 camera_angles() const { return camera->transform().local_euler_angles(); }

    engine::SceneObject* camera = nullptr;
};

// The solver starts at weight 0 to show that the rig raises it. Passing false zeroes only her own
// weight; the solver still gets its target.
TEST_F(LookAtTest, EnablingSwitchesHerLookAndPlacesHerTarget) {
    engine::SceneObject& target = make_object("girl_target");
    unit& girl = make_model();
    auto& solver = girl.object().add_component<engine::LookAtIK>();
    solver.weight = 0;
    make_rig(false);
    step();
    EXPECT_FLOAT_EQ(solver.weight, 1);
    EXPECT_FLOAT_EQ(girl.m_lookat_weight, 0);
    EXPECT_EQ(target.transform().position(), engine::Vec3(0, 1.4f, 0.5f));
    EXPECT_EQ(solver.target.get(), &target.transform());
}

// The first step runs with neither object present. Both then arrive before the second, where
// update reaches the target ahead of the heroine and can hand it to her solver in the same frame.
TEST_F(LookAtTest, AHeroineAndATargetThatComeLaterAreReached) {
    make_rig(false);
    step();
    unit& girl = make_model();
    auto& solver = girl.object().add_component<engine::LookAtIK>();
    engine::SceneObject& target = make_object("girl_target");
    step();
    EXPECT_FLOAT_EQ(girl.m_lookat_weight, 0);
    EXPECT_EQ(target.transform().position(), engine::Vec3(0, 1.4f, 0.5f));
    EXPECT_EQ(solver.target.get(), &target.transform());
}

TEST_F(LookAtTest, DraggingTiltsTheCameraUpToFiveDegreesAndItEasesBack) {
    make_rig();
    step();
    press({300, 300});
    drag_to({340, 300});  // 40 px: 2 degrees
    EXPECT_NEAR(engine::delta_angle(180, camera_angles().y), 2, 0.01f);
    // Sideways the sum would be 2 + 200 * 0.05 = 12 degrees, hence the clamp; the other axis gets
    // (300 - 260) * 0.05 = 2.
    drag_to({540, 260});  // 200 px more: clamped to 5; 40 px down tips it up 2
    EXPECT_NEAR(engine::delta_angle(180, camera_angles().y), 5, 0.01f);
    EXPECT_NEAR(engine::delta_angle(2, camera_angles().x), 2, 0.01f);

    release();
    // One frame of easing takes off only a small share of the 5 degrees, so the tilt must land
    // between 4 and 5.
    const float eased_once = engine::delta_angle(180, camera_angles().y);
    EXPECT_LT(eased_once, 5);
    EXPECT_GT(eased_once, 4);
    advance_seconds(10);
    EXPECT_NEAR(engine::delta_angle(180, camera_angles().y), 0, 0.05f);
    EXPECT_NEAR(engine::delta_angle(2, camera_angles().x), 0, 0.05f);
}

TEST_F(LookAtTest, ADragWhileEasingBackStartsFromTheRemainingTilt) {
    look_at& rig = make_rig();
    step();
    press({300, 300});
    drag_to({400, 300});
    release();
    // 100 px gives exactly 5 degrees, and the release eases it for one frame. That frame also
    // stores the remaining tilt, which the next press must leave alone.
    const float left = rig.tilt().y;
    EXPECT_GT(left, 4);
    press({400, 300});  // a press without moving keeps the tilt it found
    EXPECT_NEAR(rig.tilt().y, left, 1e-3f);
}

}  // namespace
