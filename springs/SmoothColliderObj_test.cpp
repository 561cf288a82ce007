/*
 * Exercises a collider group through its public lists and methods: creation from settings, the
 * rebuild on request, shrinking, recovery from a destroyed sphere and the rebinding in each frame.
 * The fixture wakes a group with chosen settings; the tests then change the lists or the count
 * directly and call the upkeep method concerned, or step() for the frame update.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "springs/SmoothColliderClass.h"
#include "springs/SmoothColliderObj.h"
#include "springs/spring_test_rig.h"

namespace {

using engine::Vec3;

class SmoothColliderObjTest : public spring_test::SpringTest {
  protected:
    // A group woken with nothing but its settings.
    SmoothColliderObj& group(int spheres, std::vector<float> radii = {}, std::vector<Vec3> centres = {}) {
        engine::SceneObject& g = make_object("chest");
        // The object stays inactive while the settings are filled in, so that awake() validates
        // these values and not the defaults.
        g.set_active(false);
        auto& group = g.add_component<SmoothColliderObj>();
        group.SJColliderNumber = spheres;
        if (!radii.empty()) group.Radius = std::move(radii);
        if (!centres.empty()) group.Center = std::move(centres);
        g.set_active(true);
        return group;
    }
};

TEST_F(SmoothColliderObjTest, AGroupMakesItsSpheresFromItsStoredSettings) {
    auto& g = group(2, {0.1f, 0.2f}, {{0, 0.1f, 0}, {0, -0.1f, 0.05f}});
    ASSERT_EQ(g.CTransform.size(), 2u);
    ASSERT_EQ(g.SCCObjList.size(), 2u);
    // No ParentObject was set, so validate() chose the group's own object.
    EXPECT_EQ(g.CTransform[1]->parent(), &g.object());
    EXPECT_EQ(g.CTransform[1]->transform().local_position(), Vec3(0, -0.1f, 0.05f));
    EXPECT_EQ(g.SCCObjList[1]->ThisRadius, 0.2f);
    EXPECT_EQ(g.SCCObjList[1]->ThisTransform.get(), &g.CTransform[1]->transform());
    EXPECT_EQ(g.SCCObjList[1]->ThisNumber, 1);
    // The record took its name when it was bound, before SJCNumber() renamed the sphere.
    EXPECT_EQ(g.SCCObjList[1]->SCOName, "Please click a ColliderAutoSetOn (SmoothJoint Component)");
    EXPECT_TRUE(log().contains("Add a SmoothCollider: Total 2"));

    g.SJCNumber(99);
    EXPECT_EQ(g.CTransform[0]->name(), "chest_SJCollider_0");
    EXPECT_EQ(g.CTransform[1]->name(), "chest_SJCollider_1");
}

TEST_F(SmoothColliderObjTest, AFreshGroupIsOneSphereAndAGroupWithoutRecordsIsBuiltWhenAsked) {
    // A count of 0 is raised to 1 before any sphere is made.
    auto& g = group(0);
    EXPECT_TRUE(log().contains("SJColliderNumber Range: 1 ~"));
    EXPECT_EQ(g.SJColliderNumber, 1);
    ASSERT_EQ(g.CTransform.size(), 1u);
    EXPECT_EQ(g.SCCObjList[0]->ThisRadius, 0.3f);
    EXPECT_EQ(g.CTransform[0]->transform().position(), g.transform().position());

    // Records lost: the first request builds the group afresh and has nothing to give yet.
    g.SCCObjList.clear();
    g.CTransform.clear();
    EXPECT_EQ(g.SJCObject(), nullptr);
    const auto* records = g.SJCObject();
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->size(), 1u);
}

TEST_F(SmoothColliderObjTest, FittingTheListsKeepsTheFirstEntriesAndRefreshDropsWhatIsGone) {
    auto& g = group(5, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    g.SJColliderNumber = 2;
    g.ReSetRadius();
    g.ReSetCenter();
    EXPECT_EQ(g.Radius, (std::vector<float>{0.1f, 0.2f}));
    EXPECT_EQ(g.Center.size(), 2u);
    // Radius and Center already have two entries, so places 4, 3 and 2 lie past their ends and
    // only spheres and records are removed.
    g.colliderResize();
    EXPECT_EQ(g.CTransform.size(), 2u);
    EXPECT_EQ(g.SCCObjList.size(), 2u);
    EXPECT_TRUE(log().contains("deletion a SmoothCollider: remains 2"));

    // A sphere object destroyed behind the group's back is dropped, and the count made up again.
    engine::destroy_now(g.CTransform[0].get());
    g.SetSJCollider = true;
    g.ReSetDeta();
    // Dropping place 0 also erased radius 0.1 and lowered the count from 2 to 1, so the remaining
    // sphere satisfies it and no new one is made.
    EXPECT_EQ(g.SJColliderNumber, 1);
    EXPECT_EQ(g.CTransform.size(), 1u);
    EXPECT_EQ(g.Radius, std::vector<float>{0.2f});
}

TEST_F(SmoothColliderObjTest, RecordsFollowTheirSpheresEachFrame) {
    auto& g = group(1);
    SmoothColliderClass& record = *g.SCCObjList[0];
    engine::SceneObject& other = make_object("other");
    // Binds the record to a foreign object on purpose; the next step has to undo it.
    record.SJCCTransform(&other.transform());
    EXPECT_EQ(record.SCOName, "other");
    step();
    EXPECT_EQ(record.ThisTransform.get(), &g.CTransform[0]->transform());
    g.transform().set_position({1, 2, 3});
    step();
    EXPECT_EQ(g.oldPos, Vec3(1, 2, 3));
    // The sphere's local centre is zero, so it coincides with the group's position.
    EXPECT_EQ(record.centre(), Vec3(1, 2, 3));
}

}  // namespace
