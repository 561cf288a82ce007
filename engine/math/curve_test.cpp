#include "engine/math/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/testing/play_times.h"

namespace engine {
namespace {

TEST(AnimationCurve, EvaluatesAtKeysBetweenAndOutside) {
    const AnimationCurve lin = AnimationCurve::linear(1, 10, 3, 20);
    const AnimationCurve ease = AnimationCurve::ease_in_out(0, 0, 2, 1);
    // Keys given out of order are sorted; the middle key has different in and out slopes.
    const AnimationCurve shaped({{2, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 4, -2}});
    struct Case {
        const AnimationCurve* curve;
        float t, expected;
    };
    const Case cases[] = {
        {&lin, 1, 10},   {&lin, 2, 15},           {&lin, 3, 20},           {&lin, 2.5f, 17.5f},
        {&lin, -5, 10},  {&lin, 99, 20},          {&ease, 0, 0},           {&ease, 1, 0.5f},
        {&ease, 2, 1},   {&ease, 0.5f, 0.15625f}, {&ease, 1.5f, 0.84375f}, {&ease, -1, 0},
        {&ease, 3, 1},   {&shaped, 1, 1},         {&shaped, 0.5f, 0.0f},   {&shaped, 1.5f, 0.25f},
        {&shaped, 5, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->evaluate(c.t), c.expected, 1e-5f) << "t=" << c.t;
}

TEST(AnimationCurve, DegenerateCurves) {
    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(1), 0.0f);
    const AnimationCurve one({{2, 7, 5, 5}});
    for (float t : {-1.0f, 2.0f, 9.0f}) EXPECT_FLOAT_EQ(one.evaluate(t), 7.0f);
    // Two keys at one time jump to the later key's value.
    const AnimationCurve jump({{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}});
    EXPECT_FLOAT_EQ(jump.evaluate(1.5f), 5.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::linear(1, 2, 1, 3).evaluate(1), 2.0f);
    // An infinite tangent holds the value until the next key.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({{0, 1, 0, inf}, {1, 3, inf, 0}});
    EXPECT_FLOAT_EQ(stepped.evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(stepped.evaluate(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::linear(0, 1, 1, 2).evaluate(std::nanf("")), 1.0f);
}

// Through a kept cursor, every sample is every bit the fresh search's.
TEST(AnimationCurve, ACursorKeepsTheFreshSearchsBits) {
    const float inf = std::numeric_limits<float>::infinity();
    // Uneven keys, a stepped one, two at one time, a negative zero at the first.
    const AnimationCurve c({{0, -0.0f, 1, 1},
                            {0.5f, 2, -3, 4},
                            {1, 1, 0, inf},
                            {1.5f, 3, inf, 0},
                            {1.5f, 5, 0, 0},
                            {2, 0, 2, 2}});
    AnimationCurve::Cursor cursor;
    for (float t : testing::play_times()) {
        const float kept = c.evaluate(t, cursor), fresh = c.evaluate(t);
        EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0) << "t=" << t;
    }
}

TEST(AnimationCurve, EditingKeepsKeysInOrder) {
    AnimationCurve c = AnimationCurve::constant(0, 2, 4);
    EXPECT_EQ(c.add_key({1, 8, 0, 0}), 1u);
    EXPECT_EQ(c.add_key({3, 0, 0, 0}), 3u);
    EXPECT_EQ(c.add_key({-1, 0, 0, 0}), 0u);
    EXPECT_FLOAT_EQ(c.evaluate(1), 8.0f);
    EXPECT_FLOAT_EQ(c.duration(), 4.0f);
    c.remove_key(2);
    c.remove_key(99);
    ASSERT_EQ(c.keys().size(), 4u);
    EXPECT_FLOAT_EQ(c.keys()[2].time, 2.0f);
}

}  // namespace
}  // namespace engine
