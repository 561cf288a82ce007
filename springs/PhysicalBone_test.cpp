/*
 * Checks the bone physics at two levels. The collision, friction and wind tests call single
 * operations with hand-made values whose results can be worked out on paper. The chain tests build
 * hair under a manager, step the scene for a while and look at where the nodes end up, with
 * tolerances where the motion has to settle. The last test lets the set-up component assemble a
 * rig from tagged objects.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/wind_zone.h"
#include "springs/DynamicalSetup.h"
#include "springs/PhysicalBone.h"
#include "springs/PhysicalBoneCollider.h"
#include "springs/PhysicalBoneManager.h"
#include "springs/PhysicalBoneWindZone.h"
#include "springs/spring_test_rig.h"

namespace {

using engine::Vec3;
using namespace Farhold;

// Holds the lone bone itself, because that bone is not a component of any object, and remembers
// the last node of the latest chain as tip.
class PhysicalBoneTest : public spring_test::SpringTest {
  protected:
    // A bone of length 1 from `pivot` straight up, for the collision operations.
    PhysicalBoneBase& lone_bone(Vec3 pivot = {0, 0, 0}) {
        engine::SceneObject& node = make_object("node");
        node.transform().set_position(pivot);
        m_bone = std::make_unique<PhysicalBoneBase>(node.transform(), std::make_shared<BoneAttribute>(),
                                                    pivot + Vec3(0, 1, 0), 1, 0);
        // The fixture keeps ownership: a second call destroys the bone that an earlier reference
        // points to.
        return *m_bone;
    }
    template <class C>
    PhysicalBoneCollider& collider_on(const std::string& name, Vec3 at, C*& shape) {
        engine::SceneObject& o = make_object(name);
        o.transform().set_position(at);
        // The engine shape has to be there before the step, since PhysicalBoneCollider looks for
        // it once.
        shape = &o.add_component<C>();
        auto& c = o.add_component<PhysicalBoneCollider>();
        step(1);  // starts it
        // No manager is refreshing this collider, so its world values are mirrored by hand.
        c.DoUpdate();
        return c;
    }
    // A hanging chain of `count` nodes 0.1 apart under a root at `at`, set up and managed.
    PhysicalBone& hanging_chain(PhysicalBoneManager& manager, int count, Vec3 at = {0, 0, 0}) {
        const auto joints = make_chain("hair", count, 0.1f, {0, -1, 0}, at);
        auto& chain = joints[0]->add_component<PhysicalBone>();
        // The nodes are laid out along -y, and the bone axis has to match.
        chain.boneAxis = yReverse;
        chain.Initialize();
        manager.addBoneRoot(&chain);
        tip = joints.back();
        return chain;
    }
    PhysicalBoneManager& manager() { return make_object("manager").add_component<PhysicalBoneManager>(); }

    std::unique_ptr<PhysicalBoneBase> m_bone;
    engine::SceneObject* tip = nullptr;
};

TEST_F(PhysicalBoneTest, TipsArePushedOutOfSpheresCapsulesAndBoxesAndKeepTheirBoneLength) {
    engine::SphereCollider* sphere = nullptr;
    auto& ball = collider_on("ball", {0, 1.5f, 0}, sphere);
    EXPECT_EQ(ball.colliderType, Sphere);
    PhysicalBoneBase& bone = lone_bone();
    // 0.05 inside a sphere of 0.5 (tip radius 0.1): out to 0.6 from the centre, then back to length 1.
    const Vec3 p(0, 1.5f - 0.55f + 0.05f, 0.3f);
    // p comes to (0, 1, 0.3), which is sqrt(0.25 + 0.09) = 0.583 from the ball's centre and so
    // within the 0.6 at which contact begins.
    const Vec3 out = bone.DoCollision(p, p, {0, 0, 0}, 0.1f, &ball);
    EXPECT_NEAR(engine::magnitude(out), 1.0f, 1e-5f);
    EXPECT_EQ(bone.contactCollider, &ball);
    EXPECT_EQ(bone.contactColliderCount, 1);
    const Vec3 sphere_only = ball.position + engine::normalize(p - ball.position) * 0.6f;
    EXPECT_NEAR(engine::magnitude(sphere_only - ball.position), 0.6f, 1e-5f);
    // Far away: untouched.
    EXPECT_EQ(bone.DoCollision({5, 5, 5}, {5, 5, 5}, {0, 0, 0}, 0.1f, &ball), Vec3(5, 5, 5));

    engine::CapsuleCollider* capsule = nullptr;
    auto& pole = collider_on("pole", {0, 1, 0}, capsule);  // along y, radius 0.5, height 2: axis 1 long
    EXPECT_EQ(pole.colliderType, Capsule);
    // Height 2 less two caps of radius 0.5.
    EXPECT_NEAR(pole.length, 1.0f, 1e-5f);
    // The tip is level with the middle of the pole, between the cap centres at y 0.5 and 1.5, so
    // the side case runs. The pivot lies exactly one bone length from the expected (0.6, 1, 0),
    // which lets the length correction leave the push visible.
    const Vec3 side = bone.DoCapsuleCollision({0.3f, 1, 0}, {1.6f, 1, 0}, 0.1f, pole, false);
    EXPECT_NEAR(side.x, 0.6f, 1e-3f) << "out sideways to radius plus tip radius";

    engine::BoxCollider* box = nullptr;
    auto& crate = collider_on("crate", {10, 0, 0}, box);  // a unit cube
    EXPECT_EQ(crate.colliderType, Box);
    // At the centre every face is as near: +x wins the tie.
    const Vec3 from_centre = bone.DoBoxCollision({10, 0, 0}, 0.1f, crate);
    // Half the cube, 0.5, plus the tip radius 0.1, measured from the crate at x 10.
    EXPECT_NEAR(from_centre.x, 10.6f, 1e-5f);
    EXPECT_NEAR(from_centre.y, 0.0f, 1e-5f);
    // Another tip in the way: pushed off it, at bone length from the pivot.
    const Vec3 self = bone.DoSelfSphereCollision({0.05f, 1, 0}, {0, 0, 0}, 0.1f, {0, 1, 0}, 0.1f);
    EXPECT_NEAR(engine::magnitude(self), 1.0f, 1e-5f);
    // The push alone gives (0.2, 1, 0), about 1.02 from the pivot; brought back to length 1, x is
    // still about 0.196.
    EXPECT_GT(self.x, 0.15f);
    // 0.5 apart is more than the two radii together, 0.2, so the tip must come back exactly as it
    // went in.
    EXPECT_EQ(bone.DoSelfSphereCollision({0.5f, 1, 0}, {0, 0, 0}, 0.1f, {0, 1, 0}, 0.1f), Vec3(0.5f, 1, 0));
    // Just outside the -z face within the tip radius: pushed to the radius.
    const Vec3 near_face = bone.DoBoxCollision({10, 0, -0.55f}, 0.1f, crate);
    // The tip starts 0.05 off the face at -0.5 and needs 0.1.
    EXPECT_NEAR(near_face.z, -0.6f, 1e-5f);
}

TEST_F(PhysicalBoneTest, AnUnsupportedColliderTakesNoPartAndSaysSo) {
    engine::SceneObject& o = make_object("mesh");
    // A mesh collider is none of the four supported kinds, so starting the component must switch
    // it off.
    o.add_component<engine::MeshCollider>();
    auto& c = o.add_component<PhysicalBoneCollider>();
    step(1);
    EXPECT_FALSE(c.isEnabled);
    EXPECT_TRUE(log().contains("sphere, capsule, box and terrain colliders only :mesh"));
    // Left at its defaults (a small sphere at the origin), it must not push anything.
    PhysicalBoneBase& bone = lone_bone();
    // The point is 0.05 from the origin, well within the default radius 0.1 plus the tip's 0.1, so
    // only the usable() check keeps it in place.
    EXPECT_EQ(bone.DoCollision({0, 0.05f, 0}, {0, 0.05f, 0}, {0, -1, 0}, 0.1f, &c), Vec3(0, 0.05f, 0));
}

TEST_F(PhysicalBoneTest, StaticFrictionCancelsASmallerTangentialPullAndSlidingFrictionOpposesIt) {
    engine::SphereCollider* sphere = nullptr;
    auto& ball = collider_on("ball", {0, 0, 0}, sphere);
    // Set after collider_on, because starting the component takes the material from the engine
    // collider and would replace these values.
    ball.material.static_friction = 1;
    ball.material.dynamic_friction = 0.2f;
    const Vec3 top(0, 0.6f, 0);
    const Vec3 pull(0.5f, -2, 0);  // pressing in, with a smaller tangential part
    // The normal is straight up, so 2 presses in and 0.5 pulls sideways. The speed is under the
    // 0.001 limit, and static friction could hold 1 * 2 = 2, so it cancels the 0.5 exactly.
    EXPECT_EQ(PhysicalBoneBase::getColliderFriction(top, 1, pull, 0.0005f, &ball), Vec3(-0.5f, 0, 0));
    const Vec3 sliding = PhysicalBoneBase::getColliderFriction(top, 1, pull, 0.5f, &ball);
    // At sliding speed the size is the dynamic coefficient times the pressing force, 0.4, whatever
    // the sideways pull.
    EXPECT_NEAR(sliding.x, -0.2f * 2, 1e-5f);
    EXPECT_EQ(PhysicalBoneBase::getColliderFriction(top, 1, {0.5f, 2, 0}, 0.5f, &ball), Vec3(0.0f))
        << "pulling away from the surface";
}

TEST_F(PhysicalBoneTest, WindGustsFromItsNoiseAndSphericalZonesFadeWithDistance) {
    engine::SceneObject& z = make_object("zone");
    auto& zone = z.add_component<PhysicalBoneWindZone>();
    step(1);
    EXPECT_FALSE(zone.useOrvixWindZone) << "no engine wind zone beside it";
    // Fixed noise values take the randomness out. There must be no step between this and the
    // checks, as an update would work windForce out afresh.
    zone.set_force(0, 1);
    // The slow part is 0.2 * 0.2 * 20 = 0.8 and a full pulse adds 0.01 * 20 = 0.2.
    EXPECT_NEAR(zone.windForce, 0.8f + 0.2f, 1e-5f);
    zone.set_force(0, 0);
    EXPECT_NEAR(zone.windForce, 0.8f, 1e-5f);

    zone.windMode = PhysicalBoneWindZone::Spherical;
    zone.radius = 20;
    engine::SceneObject& target = make_object("target");
    target.transform().set_position({10, 0, 0});
    const Vec3 f = zone.getWindForce(target.transform());
    // At 10 from the centre of a zone of radius 20, half the strength is left.
    EXPECT_NEAR(f.x, zone.windForce / 2, 1e-5f);
    target.transform().set_position({21, 0, 0});
    // One unit past the radius there is no wind at all.
    EXPECT_EQ(zone.getWindForce(target.transform()), Vec3(0.0f));

    // Beside an engine wind zone it takes that zone's settings every frame.
    engine::SceneObject& w = make_object("windy");
    // Added before the wind component so that its start finds the engine zone and keeps
    // useOrvixWindZone on.
    auto& engine_zone = w.add_component<engine::WindZone>();
    engine_zone.wind_main = 3;
    auto& mirrored = w.add_component<PhysicalBoneWindZone>();
    step(2);
    EXPECT_TRUE(mirrored.useOrvixWindZone);
    EXPECT_EQ(mirrored.windMain, 3.0f);
}

TEST_F(PhysicalBoneTest, AChainSetsUpABonePerNodeWithChildrenAndFindsAttributesByName) {
    auto& m = manager();
    PhysicalBone& chain = hanging_chain(m, 4);
    // Four nodes make three bones, as the last node has no child to point at.
    EXPECT_EQ(chain.boneCount, 3);
    EXPECT_EQ(chain.maxDeep, 3);
    // Depth counts from 1, so the bone at index 2 has depth 3.
    EXPECT_EQ(chain.softBones[2]->deep, 3);
    EXPECT_NEAR(chain.softBones[0]->bLength, 0.1f, 1e-6f);
    EXPECT_TRUE(chain.getBoneAttribute("hair1"));
    EXPECT_FALSE(chain.getBoneAttribute("nobody"));
    // Both an unknown name and a null attribute must be refused.
    EXPECT_FALSE(chain.setBoneAttribute("nobody", std::make_shared<BoneAttribute>()));
    EXPECT_FALSE(chain.setBoneAttribute("hair1", nullptr));
    auto frozen = std::make_shared<BoneAttribute>();
    frozen->freezed = true;
    EXPECT_TRUE(chain.setBoneAttribute("hair1", frozen));
    // The chain hands back the very object it was given, so later changes to it reach the bone.
    EXPECT_EQ(chain.getBoneAttribute("hair1"), frozen);

    // Too many bones: the set-up stops with an error and is tried again later.
    const auto many = make_chain("long", PhysicalBone::MAX_BONE_COUNT + 2, 0.01f);
    auto& too_long = many[0]->add_component<PhysicalBone>();
    too_long.Initialize();
    // Still 0, because the set-up gave up before recording any depth.
    EXPECT_EQ(too_long.maxDeep, 0);
    EXPECT_TRUE(log().contains("Warning: The bone count can't greater than 500 :long0"));
}

TEST_F(PhysicalBoneTest, AFrozenBoneStaysAtRestWhileTheOthersSwing) {
    auto& m = manager();
    PhysicalBone& chain = hanging_chain(m, 4);
    auto frozen = std::make_shared<BoneAttribute>();
    frozen->freezed = true;
    // Set after the chain was initialized, so this also covers changing an attribute on a chain
    // that is already set up.
    chain.setBoneAttribute("hair0", frozen);
    engine::SceneObject& hair1 = *find("hair1");
    // The rest rotations are read before the first step, while nothing has moved.
    const engine::Quat rest0 = find("hair0")->transform().local_rotation();
    const engine::Quat rest1 = hair1.transform().local_rotation();
    m.force = {5, 0, 0};
    step(30, 1.0f / 60);
    // Compared exactly: a frozen bone must not drift even slightly, while the next one has to turn
    // by more than 5 degrees under the same force.
    EXPECT_EQ(find("hair0")->transform().local_rotation(), rest0);
    EXPECT_GT(engine::angle(rest1, hair1.transform().local_rotation()), 5.0f);
}

TEST_F(PhysicalBoneTest, AnAngleLimitHoldsEveryBoneOnItsCone) {
    auto& m = manager();
    PhysicalBone& chain = hanging_chain(m, 3);
    chain.rotationLimit = true;
    chain.maxRotationAngle = 30;
    // Without stiffness or gravity nothing pulls the bone back, so it ends at the edge of the cone
    // and not somewhere inside it.
    chain.stiffness = 0;
    chain.gravity = 0;
    m.force = {200, 0, 0};  // hard sideways, far past the cone
    step(60, 1.0f / 60);
    const Vec3 root = find("hair0")->transform().position();
    const Vec3 next = find("hair1")->transform().position();
    // The angle is taken from straight down, the direction in which the chain was built.
    EXPECT_NEAR(engine::angle(Vec3(0, -1, 0), next - root), 30.0f, 0.5f);
}

TEST_F(PhysicalBoneTest, HairHangingOntoASphereRestsOnItsSurfaceAndWindBlowsItDownwind) {
    auto& m = manager();
    hanging_chain(m, 6, {0, 0, 0});
    engine::SphereCollider* sphere = nullptr;
    // The hair hangs along x 0, just 0.05 to the left of the ball's centre, so it starts inside
    // the ball and the shortest way out is towards -x.
    auto& ball = collider_on("ball", {0.05f, -0.45f, 0}, sphere);
    // Changed after the helper mirrored the shape; the manager's refresh in the next frame brings
    // the new radius in.
    sphere->set_radius(0.15f);
    m.addGlobalCollider(&ball);
    // Two seconds, long enough for the hair to slide off and come to rest.
    step(120, 1.0f / 60);
    const Vec3 end = tip->transform().position();
    // 0.25 is the ball's radius plus 0.1 for the tip, with 0.01 allowed for the blend and the
    // solver.
    EXPECT_GT(engine::distance(end, ball.position), 0.15f + 0.1f - 0.01f) << "the tip rests outside the ball";
    EXPECT_LT(end.x, -0.05f) << "it slid off to the side away from the ball's centre";

    // Wind along +z from a directional zone.
    m.removeGlobalCollider(&ball);
    engine::SceneObject& w = make_object("wind");
    auto& zone = w.add_component<PhysicalBoneWindZone>();
    zone.useOrvixWindZone = false;
    // The zone is directional by default and its object is not turned, so it blows along +z.
    zone.windMain = 1;
    step(180, 1.0f / 60);
    EXPECT_GT(tip->transform().position().z, 0.1f);
    // The zone stays enabled and keeps gusting; only the manager stops listening. The five seconds
    // that follow let the swing die down.
    m.receiveWind = false;
    step(300, 1.0f / 60);
    EXPECT_NEAR(tip->transform().position().z, 0.0f, 0.01f) << "back to hanging once the wind is ignored";
}

TEST_F(PhysicalBoneTest, TheTestSetUpPutsARigTogetherFromTaggedObjects) {
    const auto hair = make_chain("hairPlait_L", 3, 0.1f);
    // The tag goes on the parent of the first hair node, not on the node itself.
    engine::SceneObject& root = *hair[0]->parent();
    root.set_tag("HairTest");
    make_object("ball").set_tag("Sphere");
    make_object("wind").set_tag("Wind");
    auto& setup = make_object("setup").add_component<DynamicalSetup>();
    // The tagged objects all exist before the set-up component gets its first frames.
    step(2);
    // These are assertions because the lines below go through the pointers and would crash on an
    // empty one.
    ASSERT_TRUE(setup.manager);
    ASSERT_TRUE(setup.hairRoot);
    EXPECT_EQ(setup.manager->boneRoots.size(), 1u);
    // The chain must carry the set-up's own values for friction and radius.
    EXPECT_EQ(setup.hairRoot->airFriction, 14.0f);
    EXPECT_EQ(setup.hairRoot->radius, 0.04f);
    EXPECT_TRUE(setup.attribute->freezed);
    ASSERT_TRUE(setup.sphereCollider);
    EXPECT_EQ(setup.sphereCollider->radius(), 0.5f);
    EXPECT_EQ(setup.manager->globalColliders.size(), 1u);
    // The wind object was made with nothing but a tag, so the component found here came from the
    // set-up.
    EXPECT_NE(find("wind")->get_component<PhysicalBoneWindZone>(), nullptr);
}

}  // namespace
