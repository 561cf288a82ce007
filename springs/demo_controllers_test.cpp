// The spring-bone doll's panel and the demo scenes' drag controls and IK sample panel, on the doll
// scene's own controller.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/files/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "springs/DemoButtonSet.h"
#include "springs/IKSampleEventSet.h"
#include "springs/MoveLPosSet.h"
#include "springs/SmoothJoint.h"
#include "springs/camera_drag.h"
#include "springs/spring_test_rig.h"

namespace {

using engine::Vec3;
using spring_test::refs;

// The pointers are set by doll_panel() and are null until a test calls it; the pull button test
// builds its own objects instead.
class DemoTest : public spring_test::SpringTest {
  protected:
    // The doll with the scene's animator, a hair chain in the "SHEffect" group, the camera with both
    // drags, and the panel.
    DemoButtonSet& doll_panel() {
        engine::SceneObject& cam = make_object("camera");
        cam.set_tag("MainCamera");
        cam.add_component<engine::Camera>();
        camera_pan = &cam.add_component<CameraOperation>();
        cam.add_component<RotationTest>();
        doll = &make_object("doll");
        doll->add_component<engine::Animator>().set_controller(
            engine::Resources::load<engine::AnimatorController>("anim/doll/doll"));
        const auto joints = make_chain("hair", 4, 0.1f, {0, -1, 0}, {0, 0, 0}, doll);
        engine::SceneObject& holder = make_object("holder");
        // Kept inactive while the chain gets its joints, so the component first becomes active
        // with its fields filled in.
        holder.set_active(false);
        chain = &holder.add_component<SmoothJoint>();
        chain->JointObj = refs(joints);
        holder.set_active(true);
        engine::SceneObject& events = make_object("DollEventSystem");
        events.set_active(false);
        auto& group = events.add_component<DemoDataSet>();
        // The group reaches the chain through its holder object, which is how the panel's wind
        // button finds it under the name "SHEffect".
        group.DataComponent = {&holder};
        group.EffectName = "SHEffect";
        auto& panel = events.add_component<DemoButtonSet>();
        panel.AnimatorObject = doll;
        panel.WindEffectVec = {0.03f, 0, 0};
        panel.WindPendulum = {0.4f, 0.4f, 0.4f};
        panel.WindEffectSp = 0.2f;
        events.set_active(true);
        // Lets the components start and the animator settle in its first state before a test
        // presses anything.
        step(2);
        return panel;
    }
    engine::SceneObject* doll = nullptr;
    SmoothJoint* chain = nullptr;
    CameraOperation* camera_pan = nullptr;
};

TEST_F(DemoTest, ThePanelPlaysTheDollsStatesComingOutOfItsTurnAroundAndSwitchesTheWind) {
    DemoButtonSet& panel = doll_panel();
    engine::Animator& animator = *doll->get_component<engine::Animator>();
    // An unknown name must change nothing: no animation is recorded and the doll stays in
    // BaseWait.
    panel.AnimatorSet("Nonsense");
    EXPECT_EQ(panel.animation(), "");
    EXPECT_TRUE(animator.current_state().is_name("BaseWait"));

    panel.AnimatorSet("RotationF-B");
    // Asked for straight after the turn-around, the jump has to go through the state that leads
    // out of the turn. Forty steps later the same request leads to the plain Jump state.
    panel.AnimatorSet("Jump");
    EXPECT_EQ(panel.animation(), "Jump");
    EXPECT_TRUE(animator.next_state().is_name("RotationB-FToJump"));
    step(40);
    panel.AnimatorSet("Jump");
    // Either answer will do, since the blend into Jump may still be running or already be over.
    EXPECT_TRUE(animator.next_state().is_name("Jump") || animator.current_state().is_name("Jump"));

    panel.AnimatorSet("WindEffect");
    EXPECT_TRUE(chain->WindOn);
    EXPECT_EQ(chain->Wind, Vec3(0.03f, 0, 0));
    // The button is a toggle. The second press switches the wind off and leaves the chain with a
    // pendulum of 0.1 and speed 0, not the panel's 0.4 and 0.2.
    panel.AnimatorSet("WindEffect");
    EXPECT_FALSE(chain->WindOn);
    EXPECT_EQ(chain->WindPendulum, Vec3(0.1f));
    EXPECT_EQ(chain->WindSpeed, 0.0f);
    EXPECT_TRUE(log().contains("InfoObj Null!")) << "the scene here has no info label";
}

TEST_F(DemoTest, APanKeepsTheCameraOnItsPlaneAndInsideItsLimits) {
    doll_panel();
    camera_pan->MaxPosition = {0, 2, -1};
    camera_pan->MiniPosition = {0, 1, -3};
    camera_pan->MouseSensibility = {100, 100};
    camera_pan->transform().set_position({0.5f, 1.5f, -2});
    // Called directly, with no pointer input, so the offset is measured from the zero point set in
    // start(). y goes to 1.5 + 0.001 x 100 = 1.6, z to -2 + 0.01 x 100 = -1, just at its upper
    // limit, and x from 0.5 to 0.
    camera_pan->pan({0.01f, 0.001f, 0});
    Vec3 at = camera_pan->transform().position();
    EXPECT_EQ(at.x, 0.0f);
    EXPECT_NEAR(at.y, 1.6f, 1e-5f);
    EXPECT_NEAR(at.z, -1.0f, 1e-5f) << "held at the limit";
    // pan() leaves the start point alone, so this offset is again measured from zero: -1 x 100 on
    // both axes goes far past the lower limits, and the clamp returns them exactly.
    camera_pan->pan({-1, -1, 0});
    at = camera_pan->transform().position();
    EXPECT_EQ(at.y, 1.0f);
    EXPECT_EQ(at.z, -3.0f);
}

TEST_F(DemoTest, TwoPressesOfAPullButtonShootTheChainOutAndBringItBack) {
    const auto joints = make_chain("arm", 4);
    engine::SceneObject& o = make_object("pull");
    auto& pull = o.add_component<MoveLPosSet>();
    pull.JointObj = refs(joints);
    pull.MoveVec = {0, 0, 0.1f};
    // Called once the joints and MoveVec are set, as this object is not kept inactive while they
    // are filled in.
    pull.Init();
    engine::SceneObject& p = make_object("panel");
    p.set_active(false);
    auto& panel = p.add_component<IKSampleEventSet>();
    panel.MLPaObj = &o;
    p.set_active(true);
    panel.StartMLPSet(false);
    step(5);
    EXPECT_TRUE(pull.StartMPS);
    EXPECT_GT(pull.pull(), 0.9f);
    // The same call as before now lets go, so the button keeps no separate release action.
    panel.StartMLPSet(false);
    EXPECT_FALSE(pull.StartMPS);
    panel.StartMLPSet(true);  // no second pull: nothing happens
    step(300);
    // Compared exactly: the pull has to end at 0, not merely come close to it.
    EXPECT_EQ(pull.pull(), 0.0f);
}

}  // namespace
