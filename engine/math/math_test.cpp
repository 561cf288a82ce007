/*
 * Checks the math library against hand-worked values, properties that must hold for any correct
 * answer, and GLM's own results. Most tests walk a table of cases and compare within a tolerance
 * through two shared helpers, one for vectors and one for rotations. The two tests for the
 * four-wide routines compare raw bytes instead, because those routines promise GLM's exact bits.
 * The tests share no mutable state, so they can run in any order; only the spring test carries
 * state from step to step, in its own local variables.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {
namespace {

constexpr float tol = 1e-4f;

std::string str(Vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Measures the length of the difference, so the error of all three axes counts together. A NaN in
// either vector fails too, since a comparison with NaN is false.
void expect_near(Vec3 actual, Vec3 expected, float eps = tol) {
    EXPECT_LT(glm::length(actual - expected), eps) << str(actual) << " != " << str(expected);
}

// Compares the turn between the two rotations rather than their components, so q and -q pass as
// equal. The Euler angles appear only in the failure message.
void expect_same_rotation(Quat a, Quat b, float degrees = 0.05f) {
    EXPECT_LT(angle(a, b), degrees) << str(euler_from_quat(a)) << " vs " << str(euler_from_quat(b));
}

TEST(Math, ScalarHelpersClampAndWrap) {
    EXPECT_FLOAT_EQ(lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(lerp_unclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(inverse_lerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(inverse_lerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(inverse_lerp(2.0f, 2.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(move_towards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(move_towards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(move_towards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(smooth_step(0.0f, 10.0f, 0.5f), 5.0f);
    // Tells the Hermite curve from a straight line, which the midpoint cannot do: 0.25 * 0.25 * (3
    // - 2 * 0.25) = 0.15625, times 10 is 1.5625, where lerp would give 2.5.
    EXPECT_FLOAT_EQ(smooth_step(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(smooth_step(0.0f, 10.0f, 2.0f), 10.0f);

    struct Case {
        float t, length, repeat, ping_pong;
    };
    // repeat has period length, ping_pong twice that. With length 2, t = 2.5 wraps to 0.5 but
    // bounces to 2 - 0.5 = 1.5. Negative t continues the same pattern downwards, and a zero length
    // must give 0 rather than a NaN.
    const Case cases[] = {
        {0.5f, 2.0f, 0.5f, 0.5f},  {2.5f, 2.0f, 0.5f, 1.5f}, {3.5f, 2.0f, 1.5f, 0.5f},
        {-0.5f, 2.0f, 1.5f, 0.5f}, {4.0f, 2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(repeat(c.t, c.length), c.repeat, tol) << c.t << " " << c.length;
        EXPECT_NEAR(ping_pong(c.t, c.length), c.ping_pong, tol) << c.t << " " << c.length;
    }
}

TEST(Math, AnglesTakeTheShortWayRound) {
    struct Case {
        float a, b, delta, half;
    };
    // The halfway value starts from a and is not wrapped: 350 to 10 is +20, so half way is 360,
    // not 0. An exact half turn reads +180, and whole extra turns drop out: -720 to 90 is +90, so
    // half way is -675.
    const Case cases[] = {
        {10.0f, 30.0f, 20.0f, 20.0f},  {350.0f, 10.0f, 20.0f, 360.0f}, {10.0f, 350.0f, -20.0f, 0.0f},
        {0.0f, 180.0f, 180.0f, 90.0f}, {0.0f, 540.0f, 180.0f, 90.0f},  {-720.0f, 90.0f, 90.0f, -675.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(delta_angle(c.a, c.b), c.delta, tol) << c.a << " -> " << c.b;
        EXPECT_NEAR(lerp_angle(c.a, c.b, 0.5f), c.half, tol) << c.a << " -> " << c.b;
        EXPECT_NEAR(lerp_angle(c.a, c.b, 3.0f), c.a + c.delta, tol) << "factor clamped";
    }
    // The hard input is -1e-7: adding 360 to it rounds to exactly 360 in a float, which lies
    // outside the half-open range, so it has to come out as 0. Negative zero must lose its sign as
    // well.
    const float wraps[][2] = {{0, 0},   {-0.0f, 0},  {360, 0},        {-90, 270},
                              {725, 5}, {-1e-7f, 0}, {359.5f, 359.5f}};
    for (const auto& w : wraps) {
        const float r = wrap_degrees(w[0]);
        EXPECT_NEAR(r, w[1], tol) << w[0];
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 360.0f);
        EXPECT_FALSE(std::signbit(r)) << w[0];
    }
}

TEST(Math, ApproximatelyIsRelative) {
    EXPECT_TRUE(approximately(1.0f, 1.0f + 1e-7f));
    // A gap of 0.5 is only 5e-7 of a million, so it passes, while 0.001 next to 1 does not.
    EXPECT_TRUE(approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(approximately(1.0f, 1.001f));
    EXPECT_TRUE(approximately(0.0f, 0.0f));
    // Against zero the relative tolerance is no help, so this pins the absolute floor below 1e-7.
    EXPECT_FALSE(approximately(0.0f, 1e-7f));
}

TEST(Math, VectorHelpers) {
    expect_near(lerp(Vec3(0), Vec3(2, 4, 6), 0.5f), Vec3(1, 2, 3));
    expect_near(lerp(Vec3(0), Vec3(2, 4, 6), 5.0f), Vec3(2, 4, 6));
    EXPECT_EQ(lerp(Vec2(1, 1), Vec2(3, 3), -2.0f), Vec2(1, 1));
    EXPECT_EQ(lerp(Vec4(0), Vec4(4), 0.25f), Vec4(1));
    EXPECT_EQ(normalize(Vec3(0)), Vec3(0));
    // A vector this short must give exactly zero, not a unit vector made from rounding noise.
    EXPECT_EQ(normalize(Vec2(1e-7f, 0)), Vec2(0));
    expect_near(normalize(Vec3(0, 3, 4)), Vec3(0, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(distance(Vec3(1, 1, 1), Vec3(1, 4, 5)), 5.0f);
    EXPECT_FLOAT_EQ(magnitude(Vec3(0, 3, 4)), 5.0f);
    expect_near(move_towards(Vec3(0), Vec3(10, 0, 0), 4.0f), Vec3(4, 0, 0));
    expect_near(move_towards(Vec3(0), Vec3(1, 0, 0), 4.0f), Vec3(1, 0, 0));
    // The normal need not have unit length: (0, 5, 0) removes just the y part. A zero normal
    // defines no plane, and the vector then comes back unchanged.
    expect_near(project_on_plane(Vec3(1, 2, 3), Vec3(0, 5, 0)), Vec3(1, 0, 3));
    expect_near(project_on_plane(Vec3(1, 2, 3), Vec3(0)), Vec3(1, 2, 3));
    expect_near(clamp_magnitude(Vec3(0, 3, 4), 1.0f), Vec3(0, 0.6f, 0.8f));
    EXPECT_NEAR(angle(vec3_forward, vec3_right), 90.0f, tol);
    EXPECT_NEAR(angle(vec3_forward, -vec3_forward), 180.0f, tol);
    EXPECT_FLOAT_EQ(angle(vec3_zero, vec3_right), 0.0f);
    // Positive turns about +y carry +z towards +x, like angle_axis.
    EXPECT_NEAR(signed_angle(vec3_forward, vec3_right, vec3_up), 90.0f, tol);
    EXPECT_NEAR(signed_angle(vec3_right, vec3_forward, vec3_up), -90.0f, tol);
    expect_near(rotate(angle_axis(signed_angle(vec3_forward, vec3_right, vec3_up), vec3_up), vec3_forward),
                vec3_right);
}

TEST(Math, EulerAppliesZThenXThenY) {
    struct Case {
        Vec3 euler, v, expected;
    };
    // Each two-axis case has a different result if the order is swapped. For {90, 90, 0}, x first
    // carries up to forward and y then carries forward to right; with y first, up would stay put
    // and x would leave it at forward.
    const Case cases[] = {
        {{0, 90, 0}, vec3_forward, vec3_right},
        {{90, 0, 0}, vec3_forward, -vec3_up},  // positive x pitches forward down
        {{0, 0, 90}, vec3_right, vec3_up},
        {{90, 90, 0}, vec3_up, vec3_right},       // x before y
        {{0, 90, 90}, vec3_right, vec3_up},       // z before y
        {{90, 0, 90}, vec3_right, vec3_forward},  // z before x
        {{-90, 0, 0}, vec3_forward, vec3_up},
        {{0, 450, 0}, vec3_forward, vec3_right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.euler));
        expect_near(rotate(quat_from_euler(c.euler), c.v), c.expected);
    }
    expect_near(rotate(quat_identity, Vec3(1, 2, 3)), Vec3(1, 2, 3));
    EXPECT_EQ(euler_from_quat(quat_identity), vec3_zero);
}

TEST(Math, EulerReadsBackInRange) {
    struct Case {
        Vec3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{370, 725, -370}, {10, 5, 350}},
        {{0, 180, 0}, {0, 180, 0}},
        {{10, -180, 359}, {10, 180, 359}},
        {{89, 10, 20}, {89, 10, 20}},
        {{-89.5f, 200, 100}, {270.5f, 200, 100}},
        {{90, 30, 0}, {90, 30, 0}},  // pole: z reads 0
        {{270, 0, 0}, {270, 0, 0}},
        {{150, 0, 0}, {30, 180, 180}},  // x beyond 90 reads back through the other branch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.in));
        const Vec3 e = euler_from_quat(quat_from_euler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            // Compares through delta_angle so that a reading just under 360 counts as close to 0.
            // The range checks above still hold for the raw value.
            EXPECT_NEAR(std::fabs(delta_angle(e[i], c.out[i])), 0.0f, 0.02f) << "axis " << i << " " << str(e);
        }
    }
}

TEST(Math, EulerAtThePolesKeepsTheRotation) {
    // At x = 90 the y and z turns share an axis, so only their difference matters: {90, 30, 40} is
    // the same rotation as {90, -10, 0}, and y reads 350. At x = -90 they add up: {-90, 20, 10} is
    // {-90, 30, 0}.
    const Vec3 cases[] = {{90, 30, 40}, {-90, 20, 10}, {90, -170, 75}, {270, 5, 5}};
    for (const Vec3& in : cases) {
        SCOPED_TRACE(str(in));
        const Quat q = quat_from_euler(in);
        const Vec3 e = euler_from_quat(q);
        EXPECT_NEAR(std::fabs(delta_angle(e.z, 0.0f)), 0.0f, 0.05f);
        // The angles differ from the input by design, so the rotation rebuilt from them is what
        // has to match.
        expect_same_rotation(quat_from_euler(e), q);
    }
}

TEST(Math, LookRotation) {
    struct Case {
        Vec3 forward, up;
    };
    // The forwards are mostly not of unit length and several are not perpendicular to up, so the
    // function has to normalise and to tilt +y by itself.
    const Case cases[] = {
        {{1, 0, 0}, vec3_up},        {{0, 0, -1}, vec3_up},  {{1, 1, 0}, vec3_up},
        {{0.3f, -0.5f, 2}, vec3_up}, {{0, 0, 1}, {1, 0, 0}}, {{0, -2, 1}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.forward) + " up " + str(c.up));
        const Quat q = look_rotation(c.forward, c.up);
        EXPECT_NEAR(glm::length(q), 1.0f, tol);
        expect_near(rotate(q, vec3_forward), normalize(c.forward));
        const Vec3 y = rotate(q, vec3_up);
        // +y lies in the plane of forward and up, on up's side.
        EXPECT_NEAR(dot(y, normalize(cross(c.up, c.forward))), 0.0f, tol);
        // Being in the right plane is not enough, since an upside-down result would pass that
        // check too.
        EXPECT_GT(dot(y, c.up), 0.0f);
    }
    EXPECT_NEAR(euler_from_quat(look_rotation({0, 0, -1})).y, 180.0f, 0.01f);
    expect_same_rotation(look_rotation(vec3_zero), quat_identity);
    // Forward parallel to up still points forward the right way.
    expect_near(rotate(look_rotation(vec3_up, vec3_up), vec3_forward), vec3_up);
    expect_near(rotate(look_rotation(-vec3_up, vec3_up), vec3_forward), -vec3_up);
}

TEST(Math, FromToAndAngleBetweenRotations) {
    const Vec3 pairs[][2] = {
        {vec3_forward, vec3_right},    {vec3_up, {1, 1, 1}}, {vec3_right, -vec3_right},
        {vec3_forward, -vec3_forward}, {vec3_up, vec3_up},   {{2, 0, 0}, {0, -3, 0}},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(str(p[0]) + " -> " + str(p[1]));
        const Quat q = from_to_rotation(p[0], p[1]);
        expect_near(rotate(q, normalize(p[0])), normalize(p[1]));
        // Requires the shortest turn: a rotation with an extra twist about the target direction
        // would also map the vectors correctly, but through a larger angle. For opposite vectors
        // the axis is open, so only the mapping and the 180 degrees are checked.
        EXPECT_NEAR(angle(quat_identity, q), angle(p[0], p[1]), 0.01f);
    }
    expect_same_rotation(from_to_rotation(vec3_zero, vec3_up), quat_identity);
    EXPECT_NEAR(angle(quat_from_euler({0, 10, 0}), quat_from_euler({0, 100, 0})), 90.0f, 0.01f);
    // q and -q are the same rotation.
    const Quat q = quat_from_euler({20, 30, 40});
    EXPECT_NEAR(angle(q, -q), 0.0f, 0.01f);
    // The limit cuts a 90 degree turn short at 30, while the 20 degree turn below is within reach
    // and ends exactly on its target.
    expect_same_rotation(rotate_towards(quat_identity, angle_axis(90, vec3_up), 30.0f),
                         angle_axis(30, vec3_up));
    expect_same_rotation(rotate_towards(quat_identity, angle_axis(20, vec3_up), 30.0f),
                         angle_axis(20, vec3_up));
}

TEST(Math, QuaternionLerpNormalisesAndTakesTheShortWay) {
    const Quat a = quat_identity;
    const Quat b = angle_axis(90, vec3_up);
    struct Case {
        Quat to;
        float t;
        Quat expected;
    };
    // At the midpoint the normalised lerp and slerp agree by symmetry, so one expected value
    // serves both. The factors 2 and -1 must clamp to the ends.
    const Case cases[] = {
        {b, 0.5f, angle_axis(45, vec3_up)},
        {-b, 0.5f, angle_axis(45, vec3_up)},  // same rotation written in the other hemisphere
        {b, 2.0f, b},
        {b, -1.0f, a},
        {angle_axis(170, vec3_forward), 0.5f, angle_axis(85, vec3_forward)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        for (Quat r : {lerp(a, c.to, c.t), slerp(a, c.to, c.t)}) {
            EXPECT_NEAR(glm::length(r), 1.0f, 1e-5f);
            expect_same_rotation(r, c.expected);
        }
    }
    // Off the midpoint the component-wise lerp lags behind slerp early on.
    EXPECT_LT(angle(a, lerp(a, b, 0.25f)), angle(a, slerp(a, b, 0.25f)));
    // Slerp turns at a constant rate, so a quarter of 90 degrees is 22.5; the normalised lerp
    // reaches only about 21.6 here.
    EXPECT_NEAR(angle(a, slerp(a, b, 0.25f)), 22.5f, 0.01f);
}

TEST(Math, TrsTransformsPointsAndVectors) {
    const Vec3 pos(1, 2, 3);
    const Quat rot = quat_from_euler({0, 90, 0});
    const Vec3 scale(2, 3, 4);
    const Mat4 m = trs(pos, rot, scale);
    expect_near(transform_point(m, Vec3(0)), pos);
    // Scale acts first, then rotation, then translation: forward becomes (0, 0, 4), turns to (4,
    // 0, 0) and ends at (5, 2, 3).
    expect_near(transform_point(m, vec3_forward), pos + Vec3(4, 0, 0));
    expect_near(transform_vector(m, vec3_forward), Vec3(4, 0, 0));
    expect_near(transform_vector(m, vec3_up), Vec3(0, 3, 0));

    const Mat4 inv = inverse_trs(pos, rot, scale);
    const Mat4 generic = inverse(m);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(inv[c][r], generic[c][r], tol) << c << "," << r;
    const Vec3 p(-5, 7, 0.5f);
    expect_near(transform_point(inv, transform_point(m, p)), p);
    expect_near(rotate(inverse(rot), rotate(rot, p)), p);
    // A zero scale collapses the axis instead of producing infinities.
    const Mat4 flat = inverse_trs(pos, rot, Vec3(1, 0, 1));
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(flat[c][r]));
}

TEST(Math, AffineInverseHasGlmsBits) {
    // World matrices as the transforms make them: products of placements, with the exact zeros of
    // unturned axes (where a sign of zero could differ), mirrored and uneven scales.
    const Mat4 cases[] = {
        Mat4(1.0f),
        trs({0, 0, 0}, quat_identity, {1, 1, 1}),
        trs({1, -2, 3}, quat_from_euler({0, 90, 0}), {1, 1, 1}),
        trs({0.3f, 0, -0.1f}, quat_from_euler({0, 0, 30}), {-1, 1, 1}),
        trs({5, 6, 7}, quat_from_euler({12, 250, 71}), {2, 0.5f, 3}),
        multiply(trs({0, 1.58f, -0.1f}, quat_from_euler({3, 4, 5}), {1.2f, 1.2f, 1.2f}),
                 trs({0, -0.02f, -0.002f}, angle_axis(17, {0.2f, 1, 0.4f}), {1, 0.9f, 1.1f})),
        trs({1e4f, -3e3f, 0.5f}, quat_from_euler({89.9f, 0, 0}), {1e-3f, 1, 1e3f}),
    };
    for (const Mat4& m : cases) {
        const Mat4 ours = affine_inverse(m), glms = glm::affineInverse(m);
        // Compares bytes because == treats 0 and -0 as equal, which would hide a wrong sign of
        // zero. The translation column in the message identifies the failing case.
        EXPECT_EQ(std::memcmp(&ours, &glms, sizeof ours), 0) << m[3][0] << ", " << m[3][1] << ", " << m[3][2];
    }
}

TEST(Math, NormalizingManyAtOnceHasTheBitsOfOneAtATime) {
    // Seven: a block of four and a part block, from nearly unit to far from it.
    std::vector<Quat> many{Quat(1, 0, 0, 0),
                           Quat(0.5f, 0.5f, 0.5f, 0.5f),
                           Quat(2, -1, 0.25f, 3),
                           Quat(1e-3f, 0, 0, 2e-3f),
                           Quat(-0.3f, 0.9f, 0.1f, 0.2f),
                           Quat(7, 7, -7, 0.1f),
                           Quat(0.999f, 0.01f, -0.02f, 0.03f)};
    // Keeps the input, since normalize_each overwrites its span in place.
    const std::vector<Quat> one = many;
    normalize_each(many);
    for (std::size_t i = 0; i < one.size(); ++i) {
        const Quat expected = normalize(one[i]);
        EXPECT_EQ(std::memcmp(&many[i], &expected, sizeof expected), 0) << i;
    }
}

TEST(Math, SmoothDampArrivesWithoutOvershootAndHonoursTheSpeedLimit) {
    // About smooth_time to get most of the way, never past the target, from either side.
    for (const float target : {10.0f, -10.0f}) {
        float x = 0, v = 0, passed = 0;
        for (int i = 0; i < 300; ++i) {
            x = smooth_damp(x, target, v, 0.3f, 1.0f / 60.0f);
            // Records the furthest distance past the target, with the sign flipped for the
            // negative one so that beyond is positive for both. At x = 4 with target 10 it is -6,
            // so passed stays 0 unless there is an overshoot.
            passed = std::max(passed, (x - target) * (target > 0 ? 1.0f : -1.0f));
            if (i == 17) EXPECT_GT(std::fabs(x), 5.0f);  // 0.3 s: more than half way
        }
        EXPECT_NEAR(x, target, 1e-3f);
        EXPECT_LE(passed, 0.0f);
    }
    float x = 0, v = 0;
    for (int i = 0; i < 60; ++i) x = smooth_damp(x, 100.0f, v, 0.1f, 1.0f / 60.0f, 2.0f);
    EXPECT_LE(x, 2.0f + 1e-3f);  // one second at 2 units per second at most
    // A zero or negative frame time changes nothing.
    v = 1;
    // The velocity is nonzero here, so the position stays at 3 because no time passes and not
    // because the spring is at rest.
    EXPECT_EQ(smooth_damp(3.0f, 5.0f, v, 0.3f, 0.0f), 3.0f);

    Vec3 p(0), pv(0);
    for (int i = 0; i < 300; ++i) p = smooth_damp(p, Vec3(3, -4, 0), pv, 0.2f, 1.0f / 60.0f);
    expect_near(p, {3, -4, 0}, 1e-3f);
    p = Vec3(0);
    pv = Vec3(0);
    // The target is 50 units away and half a second at 10 units per second allows 5. A limit
    // applied to each axis separately could let the point get about 7.07 away, so this bounds the
    // length of the whole step.
    for (int i = 0; i < 30; ++i) p = smooth_damp(p, Vec3(30, 40, 0), pv, 0.05f, 1.0f / 60.0f, 10.0f);
    EXPECT_LE(glm::length(p), 5.0f + 1e-3f);
}

}  // namespace
}  // namespace engine
