// The range's figures and chips: the avatar walks at its speed whatever the direction and announces
// only changes of its aim, a zombie turns slowly and walks on past its target, a hit target falls and
// gets up again, and chips are thrown by value, clink on each new contact and go together.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/files/resources.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"
#include "engine/scene/transform.h"
#include "extras/toys/avatar/chip_py.h"
#include "extras/toys/avatar/knockdown.h"
#include "extras/toys/avatar/unit_ex.h"
#include "extras/toys/avatar/zombie.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Shared fixture: builds the hub for each test and offers an avatar with an animator plus a count
// of the bus messages heard.
class Avatar : public test_hub::HubTest {
  protected:
    Avatar() { make_hub(); }

    // The animator gets its controller before unit_ex is added, so the component finds a complete
    // object.
    unit_ex& make_avatar() {
        SceneObject& o = make_object("avatar");
        auto& animator = o.add_component<engine::Animator>();
        animator.set_controller(engine::Resources::load<engine::AnimatorController>("anim/range/soldier"));
        return o.add_component<unit_ex>();
    }
    // Counts from the start of the recording, not since the last call, so later expectations in a
    // test include earlier messages.
    std::size_t heard(const char* key) {
        std::size_t n = 0;
        for (const auto& m : m_heard->messages) n += m->m_type == key ? 1 : 0;
        return n;
    }
};

TEST_F(Avatar, WalksAtItsSpeedInEveryDirectionFacingWhereItGoes) {
    struct Case {
        std::vector<std::string> keys;
        Vec3 direction;
    };
    // Two keys together must give a unit direction: each axis gets 1/sqrt(2), about 0.707, so a
    // diagonal is no faster than a straight walk.
    const float d = 1.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {{"right"}, {1, 0, 0}}, {{"up"}, {0, 0, 1}}, {{"a", "s"}, {-d, 0, -d}}, {{"d", "w"}, {d, 0, d}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.front());
        // Each case starts a fresh run, so the avatar begins at the origin and its position
        // afterwards is exactly the way it walked. The bus and the hub have to be set up again
        // after the restart.
        restart_run();
        start_bus();
        make_hub();
        unit_ex& avatar = make_avatar();
        step();
        for (const auto& k : c.keys) engine::input().queue_key(k, true);
        step(50);  // one second
        const Vec3 at = avatar.transform().position();
        // Fifty steps make one second, so the distance from the origin can be compared directly
        // with the speed.
        EXPECT_NEAR(engine::magnitude(at), avatar.m_speed, 0.1f);
        // The dot product of two unit vectors is 1 only when they point the same way, so this
        // checks the direction apart from the distance.
        EXPECT_NEAR(engine::dot(engine::normalize(at), c.direction), 1.0f, 1e-3f);
        EXPECT_NEAR(engine::dot(avatar.transform().forward(), c.direction), 1.0f, 1e-3f);
        auto* animator = avatar.object().get_component<engine::Animator>();
        EXPECT_EQ(animator->get_float("Speed_f"), unit_ex::k_walk_speed_param);
        for (const auto& k : c.keys) engine::input().queue_key(k, false);
        // One step after the release is enough for the walk parameter to fall back to exactly 0.
        step();
        EXPECT_EQ(animator->get_float("Speed_f"), 0.0f);
    }
}

// The aim is held for 25 frames but must be announced once, which shows that the message follows
// the change and not the state.
TEST_F(Avatar, AnAimingAvatarFiresOnceFacesItsAimAndWalksSideways) {
    unit_ex& avatar = make_avatar();
    avatar.m_lookat = Vec3(1, 0, 0);
    step();
    engine::input().queue_key("up", true);
    step(25);
    EXPECT_EQ(heard("start_fire"), 1u);
    EXPECT_EQ(heard("end_fire"), 0u);
    EXPECT_NEAR(avatar.transform().forward().x, 1.0f, 1e-3f);  // facing its aim
    EXPECT_GT(avatar.transform().position().z, 1.0f);          // while walking along z
    avatar.m_lookat = Vec3(0, 0, 5);                           // a z alone is no aim
    step(2);
    EXPECT_EQ(heard("end_fire"), 1u);
    EXPECT_FALSE(avatar.m_fire);
    avatar.end_fire_msg();  // the control's call posts whatever the state
    step(2);
    EXPECT_EQ(heard("end_fire"), 2u);
    EXPECT_EQ(heard("start_fire"), 1u);
}

// Two parts: first the slow turn from a side-on start, then a straight run that must carry past
// the target.
TEST_F(Avatar, AZombieTurnsSlowlyAndOvershootsItsTarget) {
    SceneObject& target = make_object("target");
    target.transform().set_position(Vec3(0, 0, 4));
    SceneObject& z = make_object("zombie");
    z.transform().set_euler_angles(Vec3(0, 90, 0));  // walking along +x, the target ahead on its left
    auto& walker = z.add_component<zombie>();
    walker.m_target = &target;
    step();
    step(10);
    // At 0.02 seconds a step the share is 0.01 a frame, so ten frames leave about 90 x 0.99^10, or
    // 81 degrees. The bounds leave room for the target's bearing shifting as the zombie walks.
    const float yaw = z.transform().euler_angles().y;
    EXPECT_LT(yaw, 90.0f);
    EXPECT_GT(yaw, 70.0f);  // a share dt x 0.5 of the turn each frame, not the whole of it
    EXPECT_NEAR(z.transform().position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(z.transform().euler_angles().x, 0.0f, 1e-3f);
    // Sent straight at it, it reaches the target's spot, goes past and comes round again.
    z.transform().set_position(Vec3(0, 0, 0));
    z.transform().set_euler_angles(Vec3(0, 0, 0));
    float nearest = 100;
    bool past_and_back = false;
    for (int i = 0; i < 600; ++i) {
        step();
        const float dist = engine::distance(z.transform().position(), target.transform().position());
        nearest = std::min(nearest, dist);
        // Set only when the zombie has been within half a unit and is later more than one unit
        // away, so stopping at the target would fail. The 600 steps give it 12 seconds.
        if (nearest < 0.5f && dist > 1.0f) past_and_back = true;
    }
    EXPECT_LT(nearest, 0.5f);
    EXPECT_TRUE(past_and_back);
    EXPECT_NEAR(z.transform().position().y, 0.0f, 1e-5f);
}

// Twenty frames without a target must leave the position exactly unchanged and log one line, not
// twenty.
TEST_F(Avatar, AZombieWithoutATargetStandsAndSaysSoOnce) {
    SceneObject& z = make_object("zombie");
    z.transform().set_position(Vec3(1, 0, 2));
    z.add_component<zombie>();
    step(20);
    EXPECT_EQ(z.transform().position(), Vec3(1, 0, 2));
    EXPECT_EQ(log().count("no target to walk to"), 1u);
}

TEST_F(Avatar, AHitTargetFallsLiesAndWalksOnAsATargetAgain) {
    SceneObject& target = make_object("target");
    SceneObject& z = make_object("zombie");
    z.set_tag("enemy");
    auto& walker = z.add_component<zombie>();
    walker.m_target = &target;
    auto& fall = z.add_component<knockdown>();
    step();
    SceneObject& shot = make_object("shot");
    // Both sends return 1 because the method is called each time; the second call returns early
    // inside knockdown::hit(), so m_falls stays at 1.
    EXPECT_EQ(z.send_message("OnBulletHit", engine::Value(&shot)), 1);
    EXPECT_EQ(z.send_message("OnBulletHit", engine::Value(&shot)),
              1);  // a second hit while it goes down counts nothing
    EXPECT_EQ(fall.m_falls, 1);
    EXPECT_EQ(z.tag(), "");
    EXPECT_FALSE(walker.enabled());
    step(25);  // half a second: down
    // A tilt of -90 degrees reads back as 270.
    EXPECT_NEAR(z.transform().euler_angles().x, 270.0f, 1.0f);
    const Vec3 lying_at = z.transform().position();
    // This brings the clock to about 2.5 seconds, still within the lying phase; the next two
    // seconds pass the 3.8 at which it stands again.
    advance_seconds(2);
    EXPECT_EQ(z.transform().position(), lying_at);  // it does not crawl
    advance_seconds(2);
    EXPECT_TRUE(fall.standing());
    EXPECT_EQ(z.tag(), "enemy");
    EXPECT_TRUE(walker.enabled());
    EXPECT_NEAR(z.transform().euler_angles().x, 0.0f, 1e-3f);
}

// Adds a thrower level with its aim, two units along x, so the push has no vertical part. The
// templates are registered under the same folder prefix that chip_py loads from.
class Chips : public Avatar {
  protected:
    Chips() {
        // A chip template of our own under the values a throw asks for.
        for (const char* value : {"1k", "5k"}) {
            auto root = SceneObject::create_detached(std::string("chip_") + value);
            root->add_component<engine::BoxCollider>().set_size(Vec3(0.13f, 0.025f, 0.13f));
            root->add_component<engine::Rigidbody>();
            root->add_component<chip_py_item>();
            engine::Resources::add(std::string(chip_py::k_chip_folder) + value,
                                   std::make_shared<engine::Prefab>(root->name(), std::move(root)));
        }
        SceneObject& aim = make_object("aim");
        aim.transform().set_position(Vec3(2, 1, 0));
        thrower = &make_object("thrower").add_component<chip_py>();
        thrower->transform().set_position(Vec3(0, 1, 0));
        thrower->m_target = &aim;
        // Lets the thrower's start() join the message centre; a throw posted earlier would have no
        // listener.
        step();
    }
    // Goes through the bus, not through throw_chip(), so the message handling is tested as well.
    void throw_message(std::vector<std::string> strings) {
        auto m = std::make_shared<s_message>("chip_py");
        m->m_string = std::move(strings);
        cmessage_center::post(std::move(m));
    }
    std::vector<std::string> chip_names() {
        std::vector<std::string> names;
        for (chip_py_item* c : engine::find_components<chip_py_item>()) names.push_back(c->object().name());
        return names;
    }
    chip_py* thrower = nullptr;
};

TEST_F(Chips, AThrowTakesTheFirstValueOrTheThousand) {
    throw_message({});
    throw_message({"5k", "1k"});
    step();
    EXPECT_EQ(chip_names(), (std::vector<std::string>{"chip_1k(Clone)", "chip_5k(Clone)"}));
    // The signed difference from 0 turns a yaw read as 350 into -10, which can then be held
    // against the range.
    const float yaw = engine::delta_angle(0, thrower->transform().local_euler_angles().y);
    EXPECT_LE(std::abs(yaw), chip_py::k_yaw_range);
    // Both fly towards the aim, each with its own strength.
    step(5);
    std::vector<float> speeds;
    for (chip_py_item* c : engine::find_components<chip_py_item>()) {
        const Vec3 v = c->object().get_component<engine::Rigidbody>()->velocity();
        EXPECT_GT(v.x, 0);
        speeds.push_back(v.x);
    }
    ASSERT_EQ(speeds.size(), 2u);
    // The strength is drawn anew for each throw: around 1000 for this distance of 2, from 900 to
    // 1100.
    EXPECT_NE(speeds[0], speeds[1]);
}

// Values with dots or slashes stop at the character check, while "100k" passes it and fails for
// want of a template. Both ways log an error, one for each value.
TEST_F(Chips, AValueThatIsNoChipThrowsNothing) {
    for (const char* bad : {"../../ui/item_icon", "100k", "", "1k/../5k"}) {
        SCOPED_TRACE(bad);
        throw_message({bad});
        step();
        EXPECT_TRUE(chip_names().empty());
    }
    EXPECT_EQ(log().count(engine::LogKind::Error, "chip_py"), 4u);
}

TEST_F(Chips, AChipClinksOnEachNewContactAndAllGoTogether) {
    SceneObject& floor = make_object("floor");
    floor.add_component<engine::BoxCollider>().set_size(Vec3(20, 0.2f, 20));
    // Half the box's height of 0.2 below zero puts the floor's top at y = 0, one unit under the
    // thrower.
    floor.transform().set_position(Vec3(0, -0.1f, 0));
    throw_message({});
    throw_message({});
    step();
    advance_seconds(3);
    const std::size_t clinks = log().count("chip: clink");
    EXPECT_GE(clinks, 2u);  // each chip landed at least once
    ASSERT_EQ(chip_names().size(), 2u);
    cmessage_center::post("remove_chip_py");
    step(2);
    EXPECT_TRUE(chip_names().empty());
}

}  // namespace
