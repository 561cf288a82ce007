/*
 * Builds small hierarchies in a test world, steps the engine so that the components start, and
 * inspects the joints, colliders, bodies and cloth that result. Chains are put together under an
 * inactive head, because the hair component walks its children once, at start, and must find them
 * complete. The part test checks the path where the template cannot be loaded.
 */
#include <gtest/gtest.h>

#include "engine/files/resources.h"
#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "heroine/hair_chain.h"

namespace {

class HairChainTest : public engine::testing::EngineTest {
  protected:
    // A visible link: a cube drawn at its place.
    engine::SceneObject& link(const std::string& name, engine::SceneObject* parent, engine::Vec3 at) {
        engine::SceneObject& o = make_object(name, parent);
        o.transform().set_local_position(at);
        // The mesh and renderer matter: hair gives a collider only to a link whose renderer is
        // present and enabled.
        o.add_component<engine::MeshFilter>().set_shared_mesh(
            engine::Resources::load<engine::Mesh>("meshes/cube"));
        o.add_component<engine::MeshRenderer>();
        return o;
    }
};

TEST_F(HairChainTest, LinksBecomeJointedBodiesDeeperOnesWithCollidersAllUnderANewRoot) {
    engine::SceneObject& head = make_object("head");
    head.add_component<engine::Rigidbody>().set_kinematic(true);
    // Kept inactive until the whole chain hangs below it, so that start does not run on a
    // half-built hierarchy.
    head.set_active(false);
    engine::SceneObject& lock = link("lock", &head, {0, -0.1f, 0});
    engine::SceneObject& a = link("a", &lock, {-0.02f, -0.1f, 0});
    engine::SceneObject& b = link("b", &lock, {0.02f, -0.1f, 0});
    b.add_component<engine::BoxCollider>();  // its own collider and mass stay
    b.add_component<engine::Rigidbody>().set_mass(3);
    auto& h = head.add_component<hair>();
    head.set_active(true);
    step(1);

    ASSERT_EQ(h.links().size(), 3u);
    // The recursion records a and b before start records lock, so lock is third.
    EXPECT_EQ(h.links()[2].get(), &lock) << "each link after its descendants";
    for (engine::SceneObject* l : {&lock, &a, &b}) {
        SCOPED_TRACE(l->name());
        EXPECT_EQ(l->parent(), h.m_hair_root.get());
        EXPECT_FALSE(l->get_component<engine::Renderer>()->enabled());
        const auto* joint = l->get_component<engine::ConfigurableJoint>();
        ASSERT_NE(joint, nullptr);
        EXPECT_FALSE(joint->enable_preprocessing());
        // Index 0 is a linear axis; 3 and 4 are the turns about x and y, of which only the first
        // has play.
        EXPECT_EQ(joint->motion(0), engine::JointMotion::locked);
        EXPECT_EQ(joint->motion(3), engine::JointMotion::limited);
        EXPECT_EQ(joint->motion(4), engine::JointMotion::locked);
        EXPECT_EQ(joint->high_angular_x_limit().limit, 10.0f);
    }
    EXPECT_EQ(lock.get_component<engine::ConfigurableJoint>()->connected_body(),
              head.get_component<engine::Rigidbody>());
    EXPECT_EQ(a.get_component<engine::ConfigurableJoint>()->connected_body(),
              lock.get_component<engine::Rigidbody>());
    EXPECT_EQ(lock.get_component<engine::BoxCollider>(), nullptr) << "depth 1.5: no collider";
    ASSERT_NE(a.get_component<engine::BoxCollider>(), nullptr) << "depth 2.5";
    EXPECT_EQ(a.get_component<engine::Rigidbody>()->mass(), 0.2f);
    // b is at depth 2.5 like a, but its own collider makes set_up_joint skip both the new collider
    // and the mass of 0.2.
    EXPECT_EQ(b.get_component<engine::Rigidbody>()->mass(), 3.0f);
    EXPECT_EQ(b.get_components<engine::BoxCollider>().size(), 1u);

    // The chain goes with the component.
    const engine::Ref<engine::SceneObject> root = h.m_hair_root;
    engine::destroy(&h);
    step(1);
    EXPECT_FALSE(root);
}

TEST_F(HairChainTest, ADeepThresholdGivesNoLinkAColliderAndClothFollowsTheSwitch) {
    engine::SceneObject& head = make_object("head");
    head.set_active(false);
    link("lock", &head, {0, -0.1f, 0});
    link("tip", head.find_child("lock"), {0, -0.1f, 0});
    // The tip is at depth 2.5, well short of 10, so even the deepest link stays without a
    // collider.
    head.add_component<hair>().m_depth = 10;
    head.set_active(true);
    step(1);
    EXPECT_EQ(find("tip")->get_component<engine::BoxCollider>(), nullptr);

    engine::SceneObject& skirt = make_object("skirt");
    auto& cloth = skirt.add_component<engine::Cloth>();
    auto& toggle = skirt.add_component<hair_ex>();
    EXPECT_TRUE(cloth.enabled());
    // No step lies between switch and check: the cloth has to follow within the call.
    toggle.set_enabled(false);
    EXPECT_FALSE(cloth.enabled());
    toggle.set_enabled(true);
    EXPECT_TRUE(cloth.enabled());
}

TEST_F(HairChainTest, APartWithoutItsTemplateSaysSoAndBuildsNothing) {
    engine::SceneObject& skeleton = make_object("skeleton");
    auto& p = make_object("tester").add_component<part>();
    // The target is valid, so the missing template is the one reason for start to stop, before it
    // creates test_part.
    p.m_target = &skeleton.transform();
    step(1);
    EXPECT_TRUE(log().contains("空值"));
    EXPECT_EQ(skeleton.find_child("test_part"), nullptr);
}

}  // namespace
