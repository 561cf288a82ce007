// Reward icons: a flight ends on its target and makes the counter react once; a spawned icon drops,
// bounces about its landing point, flies to its counter and is gone when its life ends; the number of
// icons a payment spawns; the drift of a floating object.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "engine/math/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "life/day_neighbours.h"
#include "life/life_components.h"
#include "life/reward_flight.h"
#include "life/test_day.h"

namespace {

class Flight : public test_hub::HubTest {
  protected:
    Flight() {
        engine::register_tween_components();
        register_life_components();
        screen.calls = &calls;
        g_screen = &screen;
        day_neighbours::room_screen.plug([]() -> day_room_screen* { return g_screen; });
    }
    ~Flight() override {
        // Unplugged before the screen member is destroyed, so that no later lookup reaches it.
        day_neighbours::room_screen.plug(nullptr);
        g_screen = nullptr;
    }

    // A flying-icon template as the room carries one: its drop and its (disabled) flight, each with
    // points of its own, the flight aimed at `target`.
    engine::SceneObject& icon_template(engine::SceneObject& target, bool diamond) {
        engine::SceneObject& icon = make_object(diamond ? "fly_dia" : "fly_feel");
        engine::SceneObject& drop_a = make_object("drop_a", &icon);
        engine::SceneObject& drop_b = make_object("drop_b", &icon);
        engine::SceneObject& fly_a = make_object("fly_a", &icon);
        ItemDrop& drop = icon.add_component<ItemDrop>();
        drop.pointA = drop_a.ref();
        drop.pointB = drop_b.ref();
        FlyToTheTarget& flight = icon.add_component<FlyToTheTarget>();
        // Off from the beginning, as ItemDrop::StartFlight is what turns it on; otherwise the
        // flight and the drop would move the icon together.
        flight.set_enabled(false);
        flight.pointA = fly_a.ref();
        flight.pointB = target.ref();
        flight.isdia = diamond;
        // Kept inactive so that a copy's drop begins when launch activates that copy.
        icon.set_active(false);
        return icon;
    }

    [[nodiscard]] long count(const std::string& call) const { return std::ranges::count(calls, call); }

    // Static because the plugged lambda captures nothing and can't reach a member of the fixture.
    static inline test_day::stand_in_room_screen* g_screen = nullptr;
    test_day::journal calls;
    test_day::stand_in_room_screen screen;
};

TEST_F(Flight, AFlightEndsOnItsTargetAndTheCounterReactsOnce) {
    // The odd seeds fly as affection and the even ones as diamonds, so both values of the flag are
    // checked, each under different random draws.
    for (const std::uint64_t seed : {1u, 7u, 42u, 1000u}) {
        engine::set_random_seed(seed);
        calls.clear();
        engine::SceneObject& root = make_object("root");
        engine::SceneObject& counter = make_object("counter");
        counter.transform().set_position({400, 300, 0});
        engine::SceneObject& icon = make_object("icon", &root);
        // Built while inactive: on_enable reads pointB and isdia, so both have to be set before
        // the icon is activated.
        icon.set_active(false);
        FlyToTheTarget& flight = icon.add_component<FlyToTheTarget>();
        flight.pointB = counter.ref();
        flight.isdia = seed % 2 == 0;
        icon.set_active(true);  // the flight starts
        step();
        ASSERT_GE(flight.time, 1.1f);
        ASSERT_LE(flight.time, 1.4f);

        advance_seconds(flight.time / 2);
        const engine::Vec3 half = icon.transform().position();
        // The acceleration acts on y alone, so x should be near 200 at half time whatever g was
        // drawn. The wide bounds leave room for the flight being advanced in whole steps.
        EXPECT_GT(half.x, 100) << "seed " << seed << ": on its way";
        EXPECT_LT(half.x, 300) << "seed " << seed;
        EXPECT_TRUE(calls.empty()) << "the counter waits for the landing";

        // The extra 0.1 s covers the rounding to whole steps, for the landing as well as for the
        // delayed call to the counter.
        advance_seconds(flight.time / 2 + 0.1);
        EXPECT_TRUE(flight.landed()) << "seed " << seed;
        EXPECT_NEAR(engine::distance(icon.transform().position(), counter.transform().position()), 0, 1e-3);
        EXPECT_EQ(calls, (test_day::journal{flight.isdia ? "UpdateDia true" : "UpdateDia false"}));
        EXPECT_NEAR(icon.transform().local_scale().x, 0.5f, 0.05f) << "shrunk on the way";

        // Waits well past the landing to show that the icon doesn't sail on and the counter isn't
        // called again.
        advance_seconds(1);
        EXPECT_NEAR(engine::distance(icon.transform().position(), counter.transform().position()), 0, 1e-3)
            << "it rests on the counter";
        EXPECT_EQ(calls.size(), 1u);
        // Both objects go before the next seed, so that no icon or counter of this round is left
        // over.
        engine::destroy(&root);
        engine::destroy(&counter);
        step();
    }
}

TEST_F(Flight, SpawnedIconsDropBounceFlyToTheirCounterAndAreFreed) {
    engine::SceneObject& counter = make_object("counter");
    counter.transform().set_position({-600, 400, 0});
    engine::SceneObject& button = make_object("bt_Reward");
    button.transform().set_position({-700, 90, 0});
    engine::SceneObject& dia = icon_template(counter, true);
    step();

    reward_flight::launch(button, dia, 3);
    EXPECT_EQ(button.children().size(), 3u);
    std::vector<engine::Vec3> landing;
    for (const auto& icon : button.children()) {
        EXPECT_TRUE(icon->active_self());
        EXPECT_EQ(icon->transform().local_position(), engine::Vec3(0, 0, 0));
    }
    step();

    // The drop takes 0.5 s and the hops begin at 0.6 s, so the icons are at rest here. These
    // positions are the baselines for the bounce below.
    advance_seconds(0.58);  // landed, about to bounce
    for (const auto& icon : button.children()) {
        const engine::Vec3 p = icon->transform().local_position();
        EXPECT_GE(p.y, -75.5f) << "lands 65 to 75 below where it was spawned";
        EXPECT_LE(p.y, -64.5f);
        EXPECT_GE(p.x, -100.5f);
        EXPECT_LT(p.x, 100.5f);
        landing.push_back(p);
    }

    // The bounce: three hops about the landing point, the first the highest, never below it.
    float highest = 0;
    // The three hops take about 0.44 s, so they end near 1.04 s. The loop stops at 1.4 s, before
    // the earliest flight at 1.45 + 0.3 = 1.75 s could move an icon sideways.
    for (double t = 0.6; t < 1.4; t += 0.02) {
        step();
        for (std::size_t i = 0; i < landing.size(); ++i) {
            // Relies on the children keeping their order, since landing[i] was taken from the i-th
            // child.
            const engine::Vec3 p = button.children()[i]->transform().local_position();
            EXPECT_NEAR(p.x, landing[i].x, 1e-3) << "a hop goes straight up";
            EXPECT_GE(p.y, landing[i].y - 1e-3f);
            highest = std::max(highest, p.y - landing[i].y);
        }
    }
    // The tolerance is for sampling: a reading 0.02 s off the peak gives 50 - 5000 * 0.02² = 48.
    EXPECT_NEAR(highest, 50, 2) << "the first hop peaks at 50";

    // The slowest icon lands after 1.55 + 0.3 + 1.4 = 3.25 s and icons are removed at 3.7 s, so at
    // 3.3 s all have landed and still exist.
    advance_seconds(1.95);  // 3.3 s after the launch
    EXPECT_EQ(count("UpdateDia true"), 3) << "each icon makes the counter react once";
    for (const auto& icon : button.children()) {
        EXPECT_NEAR(engine::distance(icon->transform().position(), counter.transform().position()), 0, 1e-3);
    }

    advance_seconds(0.5);  // past the icons' life
    EXPECT_TRUE(button.children().empty()) << "every icon freed";
    EXPECT_FALSE(dia.active_self()) << "the template stays as it was";
}

TEST_F(Flight, APaymentSpawnsAnIconPerHundredDiamondsAndPerThousandAffection) {
    engine::SceneObject& counter = make_object("counter");
    engine::SceneObject& dia = icon_template(counter, true);
    engine::SceneObject& feel = icon_template(counter, false);
    struct Case {
        int diamonds, affection;
        std::size_t diamond_icons, affection_icons;
    };
    // The cases sit on the edges of the division: 99 and 999 still give one icon, 100 and 1000
    // give two, and zero or negative amounts give none.
    for (const Case c : {Case{250, 2500, 3, 3}, Case{0, 0, 0, 0}, Case{99, 0, 1, 0}, Case{100, 999, 2, 1},
                         Case{-5, 1000, 0, 2}}) {
        engine::SceneObject& root = make_object("root");
        reward_flight::launch_rewards(root, &dia, &feel, c.diamonds, c.affection);
        std::size_t diamonds = 0, affection = 0;
        // Both kinds land under the same root, so they are told apart by the flag their template
        // set.
        for (const auto& icon : root.children())
            (icon->get_component<FlyToTheTarget>()->isdia ? diamonds : affection)++;
        EXPECT_EQ(diamonds, c.diamond_icons) << c.diamonds;
        EXPECT_EQ(affection, c.affection_icons) << c.affection;
        // A fresh root for each case keeps icons of one payment out of the next count.
        engine::destroy(&root);
        step();
    }
}

TEST_F(Flight, AHopStartsAndEndsAtItsBaseAndPeaksHalfway) {
    ItemDrop& drop = make_object("icon").add_component<ItemDrop>();
    drop.height = 50;
    drop.jumpDuration = 0.2f;
    drop.CalculateAAndB();
    // -4 * 50 / 0.2² = -5000, and 5000 * 0.2 = 1000.
    EXPECT_FLOAT_EQ(drop._a, -5000);
    EXPECT_FLOAT_EQ(drop._b, 1000);
}

TEST_F(Flight, AFloatingObjectDriftsWithinItsRadiiAroundWhereItRests) {
    struct Case {
        float v, length, expected;
    };
    // Covers the rise, the peak, the fall and the wrap: 27 over 10 is 7 into the second period, -3
    // wraps to 17 and folds to 3, and a length of 0 gives 0 instead of dividing by it.
    for (const Case c : {Case{0, 10, 0}, Case{4, 10, 4}, Case{10, 10, 10}, Case{15, 10, 5}, Case{20, 10, 0},
                         Case{27, 10, 7}, Case{-3, 10, 3}, Case{5, 0, 0}}) {
        EXPECT_FLOAT_EQ(Floating::ping_pong(c.v, c.length), c.expected) << c.v << " over " << c.length;
    }

    engine::SceneObject& bubble = make_object("bubble");
    bubble.transform().set_local_position({300, 200, 0});
    Floating& floating = bubble.add_component<Floating>();
    step();
    EXPECT_EQ(floating.oldPos, engine::Vec3(300, 200, 0));
    float min_x = 1e9f, max_x = -1e9f, max_y = -1e9f;
    // At speed 0.01 x moves 3 units a second and y 2, so a climb of 10 takes 3.3 s and 5 s. The
    // loop has to run long enough for the slower y to come near its radius.
    for (int i = 0; i < 300; ++i) {
        step();
        const engine::Vec3 p = bubble.transform().local_position();
        min_x = std::min(min_x, p.x);
        max_x = std::max(max_x, p.x);
        max_y = std::max(max_y, p.y);
        // The lower bound is the rest position itself, as the drift goes to one side of it.
        ASSERT_GE(p.y, 200 - 1e-3f);
        ASSERT_LE(p.y, 210 + 1e-3f);
    }
    EXPECT_NEAR(min_x, 300, 0.5f);
    EXPECT_NEAR(max_x, 310, 0.5f) << "it reaches its radius";
    EXPECT_GT(max_y, 209);
}

}  // namespace
