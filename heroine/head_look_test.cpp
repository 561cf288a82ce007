// The eyes against the head: counter-turn, the 18-degree cone of the look target, the bus switches.

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/head_look.h"
#include "heroine/heroine_components.h"

namespace {

// Compares by the angle between the two, so small rounding differences in the components do not
// matter.
bool same_rotation(engine::Quat a, engine::Quat b) {
    return engine::angle(a, b) < 0.05f;
}

// One girl with a head and two eyes under it, and a look target outside her hierarchy, so that
// turning the head does not turn the target.
class HeadLookTest : public test_hub::HubTest {
  protected:
    HeadLookTest() {
        register_heroine_components();
        engine::SceneObject& girl = make_object("girl01");
        head = &make_object("Bip01 Head", &girl);
        left = &make_object("eye_L", head);
        right = &make_object("eye_R", head);
        look = &make_object("eye_look");
        look_at_me = &girl.add_component<head_look>();
        look_at_me->m_head_root = &girl;
        look_at_me->m_head_bone = head;
        look_at_me->m_eyes = {left, right};
        look_at_me->m_eye_look = look;
        // Lets start run, which is where the component joins the bus; a message delivered earlier
        // would miss it.
        step();
    }

    // Fills the slots the component reads: the name in string 0, the type in int 0 and, if given,
    // the weight's limit in float 0.
    void post_head_look(const std::string& who, int type, std::vector<float> floats = {}) {
        auto m = std::make_shared<s_message>("head_look");
        m->m_string = {who};
        m->m_ints = {type};
        m->m_floats = std::move(floats);
        cmessage_center::post(m);
        step(2);
    }

    engine::SceneObject *head, *left, *right, *look;
    head_look* look_at_me;
};

TEST_F(HeadLookTest, TypeOneTurnsTheLeadingEyeAFifthAgainstTheHead) {
    head->transform().set_local_euler_angles({10, 0, 20});
    step();
    // The head's (10, 0, 20) mapped to the eye's axes: x is minus the head's z, y is minus its x.
    const engine::Quat full = engine::quat_from_euler({-20, -10, 0});
    const engine::Quat fifth =
        engine::normalize(engine::Quat(full.w, full.x * 0.2f, full.y * 0.2f, full.z * 0.2f));
    EXPECT_TRUE(same_rotation(left->transform().local_rotation(), fifth));
    // The second eye is compared in world space, because that is the rotation it copies from the
    // leading one.
    EXPECT_TRUE(same_rotation(right->transform().rotation(), left->transform().rotation()));
}

TEST_F(HeadLookTest, EyesFollowTheLookTargetOnlyWithinTheCone) {
    struct Case {
        int type;
        engine::Vec3 target;  // the look target's angles, straight ahead being 0
        bool follows;
    };
    // A target at -15 is read back as 345, above the lower edge of 342, and is followed; -20
    // becomes 340 and is not. Types 0 and 4 ignore a target at 10 although it is inside the cone.
    const Case cases[] = {
        {2, {0, 15, 0}, true},   {2, {0, -15, 0}, true}, {3, {12, 0, 0}, true},  {2, {0, 20, 0}, false},
        {2, {0, -20, 0}, false}, {3, {20, 0, 0}, false}, {0, {0, 10, 0}, false}, {4, {0, 10, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.target.x << "," << c.target.y);
        // A start pose of 5 degrees differs from all the targets, so following and staying put
        // cannot be confused. It is set again for each case because a rejected eye keeps its last
        // pose.
        const engine::Quat before = engine::quat_from_euler({0, 5, 0});
        for (auto* eye : {left, right}) eye->transform().set_local_rotation(before);
        look_at_me->m_type = c.type;
        look->transform().set_euler_angles(c.target);
        step();
        // The head is unturned here, so the target's world angles are also the eyes' local ones
        // and the cone can be read straight from the table.
        const engine::Quat expected = c.follows ? look->transform().rotation() : before;
        for (auto* eye : {left, right}) {
            const engine::Quat got =
                c.follows ? eye->transform().rotation() : eye->transform().local_rotation();
            EXPECT_TRUE(same_rotation(got, expected));
        }
    }
}

TEST_F(HeadLookTest, TheBusSwitchesTypeAndLock) {
    // Another character's name leaves the default type 1 in place.
    post_head_look("someone_else", 2);
    EXPECT_EQ(look_at_me->m_type, 1);

    post_head_look("girl01", 3, {0.25f});
    EXPECT_EQ(look_at_me->m_type, 3);
    EXPECT_FLOAT_EQ(look_at_me->head_angle_max(), 0.25f);
    post_head_look("girl01", 2);  // without a number the weight's limit stays
    EXPECT_EQ(look_at_me->m_type, 2);
    EXPECT_FLOAT_EQ(look_at_me->head_angle_max(), 0.25f);

    cmessage_center::post(std::make_shared<s_message>("lock_head_look"));
    step(2);
    EXPECT_TRUE(look_at_me->locked());
    cmessage_center::post(std::make_shared<s_message>("unlock_head_look"));
    // Posted together with the unlock and handled within the same two steps; it has to bring type
    // 2, set above, back to 1.
    cmessage_center::post(std::make_shared<s_message>("load_scene"));
    step(2);
    EXPECT_FALSE(look_at_me->locked());
    EXPECT_EQ(look_at_me->m_type, 1);
}

}  // namespace
