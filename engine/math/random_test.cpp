/*
 * Pins the generator's exact outputs and mappings to fixed numbers, then checks bounds, uniformity
 * and the shared instance. Every test sets its own seed, so a run draws the same numbers each time
 * and none fails by chance.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedSameSequenceOnEveryMachine) {
    Random a(42), b(42), c(43);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t x = a.next_u32();
        EXPECT_EQ(x, b.next_u32());
        first.push_back(x);
    }
    int same = 0;
    for (std::uint32_t x : first) same += x == c.next_u32();
    // Neighbouring seeds must give unrelated sequences; a stray equal pair among 100 draws is
    // tolerated.
    EXPECT_LT(same, 3);
    // The reference PCG32 outputs for seed 42 on stream 54, then pinned mappings: a change of
    // algorithm or mapping shows up here.
    Random pinned(42);
    for (std::uint32_t expected :
         {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
        EXPECT_EQ(pinned.next_u32(), expected);
    pinned.set_seed(42);
    EXPECT_EQ(pinned.range_int(0, 100), 63);  // 0xa15c02b7 * 100 >> 32
    // range_int used up the first draw, so value takes the second, 0x7b47f409, less its low 8
    // bits.
    EXPECT_FLOAT_EQ(pinned.value(), float(0x7b47f4u) / 16777215.0f);
    a.set_seed(42);
    EXPECT_EQ(a.next_u32(), first[0]);
    EXPECT_EQ(a.seed(), 42u);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random r(7);
    struct IntCase {
        int a, b;
    };
    // The span from INT_MIN to INT_MAX does not fit an int, and {3, 4} can give only 3.
    const IntCase ints[] = {{0, 10}, {-5, 5}, {3, 4}, {INT_MIN, INT_MAX}, {-100, -90}};
    for (const IntCase& c : ints) {
        for (int i = 0; i < 2000; ++i) {
            const int v = r.range_int(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
        }
    }
    // Empty and reversed ranges return the first bound.
    EXPECT_EQ(r.range_int(5, 5), 5);
    EXPECT_EQ(r.range_int(9, 2), 9);
    for (int i = 0; i < 2000; ++i) {
        const float f = r.range_float(0.1f, 0.7f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.7f);
        const float g = r.range_float(3.0f, -3.0f);
        ASSERT_GE(g, -3.0f);
        ASSERT_LE(g, 3.0f);
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_FLOAT_EQ(r.range_float(2.5f, 2.5f), 2.5f);
}

TEST(Random, IntRangeIsUniform) {
    Random r(1);
    int counts[6] = {};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[r.range_int(0, 6)];
    // Each face expects 10000 hits, give or take 1000, about eleven standard deviations.
    for (int n : counts) EXPECT_NEAR(n, draws / 6, draws / 60);
}

TEST(Random, GlobalGeneratorIsSeedable) {
    set_random_seed(99);
    const int first = random().range_int(0, 1000000);
    set_random_seed(99);
    EXPECT_EQ(random().range_int(0, 1000000), first);
}

}  // namespace
}  // namespace engine
