/*
 * Checks that world placement follows local placement through parents, turns, scalings and
 * re-parenting, and that refused changes leave the old state. Most tests build a small hierarchy,
 * change it through setters and compare positions and axes within kEps. One test compares bits
 * instead, to hold the shortcuts for reading a position or rotation alone to the result of the
 * full matrix. Others watch the process-wide change counter, which they read as a difference
 * because earlier tests have already raised it.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Sines and cosines in float rarely land on whole numbers, so a quarter turn needs this slack.
constexpr float kEps = 1e-4f;

void expect_near(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

class Transforms : public testing::EngineTest {};

TEST_F(Transforms, EulerAnglesReadBackInRange) {
    struct Case {
        Vec3 set, read;
    };
    // Angles outside the range come back wrapped: -30 as 330, -90 as 270, 370 as 10.
    const Case cases[] = {
        {{0, 90, 0}, {0, 90, 0}},   {{30, 45, 60}, {30, 45, 60}}, {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}}, {{10, 370, 0}, {10, 10, 0}},
    };
    SceneObject& o = make_object("o");
    for (const Case& c : cases) {
        o.transform().set_local_euler_angles(c.set);
        expect_near(o.transform().local_euler_angles(), c.read);
        // The object has no parent, so its world angles must equal the local ones.
        expect_near(o.transform().euler_angles(), c.read);
    }
}

TEST_F(Transforms, WorldFollowsTheParent) {
    SceneObject& parent = make_object("parent");
    SceneObject& child = make_object("child", &parent);
    parent.transform().set_position({10, 0, 0});
    parent.transform().set_euler_angles({0, 90, 0});
    parent.transform().set_local_scale({2, 2, 2});
    child.transform().set_local_position({0, 0, 1});
    // +z of a parent turned 90 degrees about y is world +x (left-handed), scaled by 2
    expect_near(child.transform().position(), {12, 0, 0});
    expect_near(child.transform().forward(), {1, 0, 0});
    expect_near(child.transform().lossy_scale(), {2, 2, 2});
    // The inverse undoes all three parts: {12, 0, 0} less the position is {2, 0, 0}, turned back
    // {0, 0, 2}, and halved {0, 0, 1}.
    expect_near(parent.transform().inverse_transform_point({12, 0, 0}), {0, 0, 1});
    expect_near(parent.transform().transform_direction({0, 0, 1}), {1, 0, 0});
    // The same input as the direction above, but a vector keeps the scale and so comes out 2 long.
    expect_near(parent.transform().transform_vector({0, 0, 1}), {2, 0, 0});

    // The child was read just before and is up to date, so this also shows that a move of the
    // parent marks it stale again.
    parent.transform().set_position({0, 5, 0});  // moving the parent moves the child
    expect_near(child.transform().position(), {2, 5, 0});
}

// A turn or scaling keeps the world position without remaking the matrix; whatever the order of
// reads, every value is bit for bit the one a full refresh gives, and what hangs below follows.
TEST_F(Transforms, PositionsAndRotationsReadAloneMatchTheWholeMatrix) {
    // Builds four transforms, each the child of the one before; the first gets a null parent and
    // is the root. The uneven offsets and angles make any difference in rounding likely to show.
    auto chain = [this](const char* name) {
        std::vector<Transform*> out;
        SceneObject* up = nullptr;
        for (int i = 0; i < 4; ++i) {
            up = &make_object(name, up);
            up->transform().set_local_position({0.3f * float(i), -0.7f, 0.11f});
            up->transform().set_local_euler_angles({13.0f * float(i), 7, -21});
            out.push_back(&up->transform());
        }
        return out;
    };
    // Two equal chains get the same changes. One is read piece by piece, the other through its
    // matrix, so neither way of reading can refresh the values the other is tested on.
    const std::vector<Transform*> by_position = chain("p"), by_matrix = chain("m");
    // A tolerance would hide sums done in another order; comparing bytes even tells 0 from -0.
    auto same_bits = [](auto a, auto b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    using Change = void (*)(Transform&);
    // A local turn, a scaling, a move and a world turn. The first two leave the joint's own
    // position fresh, the move doesn't, and the last goes through the parent's rotation.
    const Change changes[] = {
        [](Transform& t) {
            t.set_local_rotation(angle_axis(33, {0.2f, 1, 0.4f}) * t.local_rotation());
        },
        [](Transform& t) {
            t.set_local_scale({1.5f, 0.75f, 2});
        },
        [](Transform& t) { t.set_local_position(t.local_position() + Vec3(0.01f, 0.2f, -0.3f)); },
        [](Transform& t) {
            t.set_rotation(angle_axis(-50, {1, 0, 0}));
        },
    };
    // Changes pile up and are made at every depth, so joints above, at and below the changed one
    // are all compared after each.
    for (std::size_t at = 0; at < by_position.size(); ++at) {
        for (Change change : changes) {
            change(*by_position[at]);
            change(*by_matrix[at]);
            for (std::size_t i = 0; i < by_position.size(); ++i) {
                // Order matters: rotation_alone and position must be read while the matrix is
                // still stale. Asking for the matrix first would refresh everything and leave the
                // shortcuts untested.
                const Quat rotation_first = by_position[i]->rotation_alone();
                const Vec3 read_first = by_position[i]->position();
                const Vec3 from_matrix = Vec3(by_matrix[i]->local_to_world()[3]);
                EXPECT_TRUE(same_bits(rotation_first, by_matrix[i]->rotation())) << "joint " << i;
                EXPECT_TRUE(same_bits(read_first, from_matrix))
                    << "joint " << i << " after a change at " << at;
                // Now the matrix of the piecemeal chain is built too. It must agree with the
                // position read before it, and it leaves the joint fresh for the next change.
                EXPECT_TRUE(same_bits(Vec3(by_position[i]->local_to_world()[3]), from_matrix));
            }
        }
    }
    // Equal bits would not show an error common to both chains, so this ties the result to the
    // parent's own mapping.
    expect_near(by_position[1]->position(),
                by_position[0]->transform_point(by_position[1]->local_position()));
}

TEST_F(Transforms, SetParentKeepsWorldOrLocal) {
    SceneObject& a = make_object("a");
    SceneObject& b = make_object("b");
    a.transform().set_position({1, 2, 3});
    b.transform().set_position({5, 0, 0});
    b.transform().set_euler_angles({0, 180, 0});

    // By default the world placement is kept: a stays at {1, 2, 3} unturned although b is turned
    // by 180 degrees.
    a.set_parent(&b);
    expect_near(a.transform().position(), {1, 2, 3});
    expect_near(a.transform().euler_angles(), {0, 0, 0});

    a.set_parent(nullptr);
    expect_near(a.transform().local_position(), {1, 2, 3});
    a.set_parent(&b, false);  // the local values stay, so it moves with b's turn and place
    expect_near(a.transform().local_position(), {1, 2, 3});
    // The half turn about y makes {1, 2, 3} into {-1, 2, -3}, and b's place adds 5 to x.
    expect_near(a.transform().position(), {4, 2, -3});
}

TEST_F(Transforms, LookAtFacesTheTarget) {
    SceneObject& eye = make_object("eye");
    eye.transform().set_position({0, 0, 0});
    eye.transform().look_at(Vec3{5, 0, 0});
    expect_near(eye.transform().forward(), {1, 0, 0});
    // Up stays on +y because the target is level with the eye; right then follows as -z.
    expect_near(eye.transform().up(), {0, 1, 0});
    expect_near(eye.transform().right(), {0, 0, -1});
}

TEST_F(Transforms, RotateAroundTurnsPositionAndRotation) {
    SceneObject& moon = make_object("moon");
    moon.transform().set_position({3, 1, 0});
    moon.transform().rotate_around({1, 0, 0}, vec3_up, 90);
    // The arm from the point is {2, 1, 0}; a quarter turn about y makes it {0, 1, -2}, and adding
    // the point gives {1, 1, -2}.
    expect_near(moon.transform().position(), {1, 1, -2});
    expect_near(moon.transform().forward(), {1, 0, 0});        // the same turn as its position
    moon.transform().rotate_around({1, 0, 0}, vec3_zero, 90);  // no axis: nothing turns
    expect_near(moon.transform().position(), {1, 1, -2});
}

TEST_F(Transforms, EveryChangeIsCounted) {
    SceneObject& p = make_object("p");
    SceneObject& c = make_object("c", &p);
    const auto before = Transform::changes();
    (void)c.transform().position();
    // The read above may refresh cached values, but that is no change of placement and must not be
    // counted.
    EXPECT_EQ(Transform::changes(), before);
    p.transform().set_local_scale({2, 2, 2});
    EXPECT_GT(Transform::changes(), before);
    const auto moved = Transform::changes();
    // Local values stay the same here, yet the world placement changes with the parent, so it has
    // to count.
    c.set_parent(nullptr, false);
    EXPECT_GT(Transform::changes(), moved);
}

TEST_F(Transforms, AWholePoseIsOneChangeAndTheWorldFollowsIt) {
    SceneObject& p = make_object("p");
    SceneObject& c = make_object("c", &p);
    p.transform().set_local_position({1, 0, 0});
    (void)c.transform().local_to_world();
    const Quat turn = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
    const auto before = Transform::changes();
    c.transform().set_local_pose({0, 0, 2}, turn, {3, 3, 3});
    // Exactly one, because c has no children for the mark to reach; three separate setters would
    // have counted three.
    EXPECT_EQ(Transform::changes(), before + 1);
    const Quat kept = c.transform().local_rotation();
    EXPECT_EQ(std::memcmp(&kept, &turn, sizeof turn), 0);  // taken as it is
    expect_near(c.transform().position(), {1, 0, 2});
    // {1, 0, 0} is scaled to 3, turned to {0, 0, -3} and moved by {1, 0, 2}.
    expect_near(c.transform().transform_point({1, 0, 0}), {1, 0, -1});
    // Turned and scaled back where it stands: the world position stays and the matrix follows.
    c.transform().set_local_pose({0, 0, 2}, quat_identity, {1, 1, 1});
    // The position passed in was unchanged, so this comes from the column kept earlier, while the
    // next check needs a rebuilt matrix.
    expect_near(c.transform().position(), {1, 0, 2});
    expect_near(c.transform().transform_point({1, 0, 0}), {2, 0, 2});
}

TEST_F(Transforms, SiblingOrder) {
    SceneObject& p = make_object("p");
    SceneObject& a = make_object("a", &p);
    SceneObject& b = make_object("b", &p);
    SceneObject& c = make_object("c", &p);
    c.set_as_first_sibling();
    // The order is now c, a, b; moving a to the end makes it c, b, a.
    EXPECT_EQ(&p.child(0), &c);
    EXPECT_EQ(a.sibling_index(), 1u);
    a.set_as_last_sibling();
    EXPECT_EQ(&p.child(2), &a);
    EXPECT_EQ(b.sibling_index(), 1u);
}

TEST_F(Transforms, ADegenerateRotationIsRefused) {
    SceneObject& o = make_object("o");
    o.transform().set_local_euler_angles({0, 90, 0});
    // A zero quaternion has no direction and can't be normalised; the earlier quarter turn must
    // survive the attempt.
    o.transform().set_local_rotation(Quat(0, 0, 0, 0));
    expect_near(o.transform().euler_angles(), {0, 90, 0});
    EXPECT_TRUE(log().contains("refused"));
}

TEST_F(Transforms, ParentingIntoOwnSubtreeIsRefused) {
    SceneObject& a = make_object("a");
    SceneObject& b = make_object("b", &a);
    b.set_parent(&a);  // no change
    // b already hangs below a, so accepting this would close a loop, and walks up or down the
    // hierarchy would never end.
    a.set_parent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(log().contains("lies below it"));
}

}  // namespace
}  // namespace engine
