/*
 * Does the arithmetic on numbers, vectors, rotations and matrices in free functions that keep no
 * state; the springs carry their velocity from call to call in the caller's variable. Angles go in
 * and out in degrees. Vectors too short to have a direction give zero or the identity rotation
 * instead of a division by zero. Where SSE is present, the quaternion batch and the matrix
 * functions beside it work on four lanes at a time, with a plain branch for other builds.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_inverse.hpp>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine {

// ---- Scalars ----

float inverse_lerp(float a, float b, float value) {
    // An empty range has no fraction and would divide by zero.
    if (a == b) return 0.0f;
    return clamp01((value - a) / (b - a));
}

float move_towards(float current, float target, float max_delta) {
    // Returns the target itself, so repeated calls arrive exactly and do not jitter around it.
    if (std::fabs(target - current) <= max_delta) return target;
    return current + std::copysign(max_delta, target - current);
}

namespace {
// The spring's decay over dt: a cheap, accurate approximation of e^(-omega dt) for the step sizes
// frames have.
float damping(float omega, float dt) {
    // The polynomial stands in for e^x: at x = 1 the result is 1 / 2.715 = 0.3683, against 0.3679
    // for e^-1.
    const float x = omega * dt;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt,
                  float max_speed) {
    // The floor keeps omega finite when smooth_time is zero or negative.
    smooth_time = std::max(0.0001f, smooth_time);
    // Written so that NaN is caught along with zero and negative steps; velocity is left as it
    // was.
    if (!(dt > 0.0f)) return current;
    const float omega = 2.0f / smooth_time;
    const float decay = damping(omega, dt);
    const float wanted = target;
    const float max_change = max_speed * smooth_time;
    // Limits speed by pulling the target nearer: with max_speed 10 and smooth_time 0.5, going from
    // 0 to 100 gives a change of -5 and a working target of 5. The real one stays in wanted.
    const float change = std::clamp(current - target, -max_change, max_change);
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Rising, this holds when out is above wanted; falling, when out is not above it. Without the
    // stop the leftover velocity would carry the value on past the target.
    if ((wanted - current > 0.0f) == (out > wanted)) {  // passed it: stop there
        out = wanted;
        velocity = 0.0f;
    }
    return out;
}

Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float dt, float max_speed) {
    smooth_time = std::max(0.0001f, smooth_time);
    if (!(dt > 0.0f)) return current;
    const float omega = 2.0f / smooth_time;
    const float decay = damping(omega, dt);
    const Vec3 wanted = target;
    // Limits the length and not each axis, so the direction of travel is kept.
    const Vec3 change = clamp_magnitude(current - target, max_speed * smooth_time);
    target = current - change;
    const Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    Vec3 out = target + (change + temp) * decay;
    // The overshoot points the same way as the journey only when out lies beyond the target.
    if (glm::dot(wanted - current, out - wanted) > 0.0f) {  // passed it: stop there
        out = wanted;
        velocity = vec3_zero;
    }
    return out;
}

float smooth_step(float from, float to, float t) {
    t = clamp01(t);
    // The weight is 3t^2 - 2t^3, flat at both ends: t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // floor, unlike a truncating remainder, brings negative t up into the range: -1 with length 3
    // gives -1 + 3 = 2. The clamp takes up rounding at the ends.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float ping_pong(float t, float length) {
    // Folds a cycle of twice the length: t = 4 with length 3 gives 3 - |4 - 3| = 2, on the way
    // back down.
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float delta_angle(float current, float target) {
    // Takes the short way round, in -180 to 180: from 10 to 350 the difference is 340, which
    // becomes -20.
    float d = repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float lerp_angle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    return a + delta_angle(a, b) * clamp01(t);
}

bool approximately(float a, float b) {
    // Relative to the larger value, with a tiny floor: the comparison is strict, so without the
    // floor two zeros would not count as equal.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

float wrap_degrees(float degrees) {
    // fmod keeps the sign, so -30 stays -30 and becomes 330 in the next step.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative remainder plus 360 can round up to 360 itself.
    if (r >= 360.0f) r = 0.0f;
    return r + 0.0f;  // turns -0 into 0
}

// ---- Vectors ----

Vec2 normalize(Vec2 v) {
    const float len = glm::length(v);
    return len > normalize_min_length ? v / len : Vec2(0.0f);
}

Vec3 move_towards(Vec3 current, Vec3 target, float max_distance) {
    const Vec3 diff = target - current;
    const float d = glm::length(diff);
    // The second test matters when max_distance is negative: a zero distance would otherwise reach
    // the division.
    if (d <= max_distance || d == 0.0f) return target;
    return current + diff / d * max_distance;
}

Vec3 project(Vec3 v, Vec3 on_normal) {
    const float sq = glm::dot(on_normal, on_normal);
    if (sq < std::numeric_limits<float>::epsilon()) return vec3_zero;
    // Dividing by the squared length lets on_normal have a length other than 1: (3, 4, 0) on (2,
    // 0, 0) gives 6 / 4 = 1.5 times it, (3, 0, 0).
    return on_normal * (glm::dot(v, on_normal) / sq);
}

Vec3 project_on_plane(Vec3 v, Vec3 plane_normal) {
    return v - project(v, plane_normal);
}

Vec3 clamp_magnitude(Vec3 v, float max_length) {
    const float len = glm::length(v);
    return len > max_length ? v * (max_length / len) : v;
}

float angle(Vec3 from, Vec3 to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    const float c = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * rad2deg;
}

float signed_angle(Vec3 from, Vec3 to, Vec3 axis) {
    const float a = angle(from, to);
    // Positive when the turn is counter-clockwise about the axis in the right-handed sense: (1, 0,
    // 0) to (0, 1, 0) about (0, 0, 1) is 90. An axis lying in the plane of the two also gives the
    // positive angle.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -a : a;
}

// ---- Rotations ----

namespace {
// About an axis of unit length, which normalising would leave as it is.
Quat about_unit_axis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * deg2rad, axis);
}
}  // namespace

Quat angle_axis(float degrees, Vec3 axis) {
    const Vec3 n = normalize(axis);
    if (n == vec3_zero) return quat_identity;
    return about_unit_axis(degrees, n);
}

Quat quat_from_euler(Vec3 degrees) {
    // The rightmost factor acts first: z, then x, then y. euler_from_quat takes the same product
    // apart, so the two must change together.
    return about_unit_axis(degrees.y, vec3_up) * about_unit_axis(degrees.x, vec3_right) *
           about_unit_axis(degrees.z, vec3_forward);
}

Vec3 euler_from_quat(Quat q) {
    // Work in double from the rotation matrix R = Ry * Rx * Rz; m_rc is row r, column c.
    const double len =
        std::sqrt(double(q.w) * q.w + double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    if (len == 0.0) return vec3_zero;
    const double w = q.w / len, x = q.x / len, y = q.y / len, z = q.z / len;
    const double m12 = 2.0 * (y * z - w * x);        // -sin(ax)
    const double m02 = 2.0 * (x * z + w * y);        // sin(ay) cos(ax)
    const double m22 = 1.0 - 2.0 * (x * x + y * y);  // cos(ay) cos(ax)
    const double m10 = 2.0 * (x * y + w * z);        // sin(az) cos(ax)
    const double m11 = 1.0 - 2.0 * (x * x + z * z);  // cos(az) cos(ax)
    // Never negative, so ax comes out within -90 to 90 before wrapping; a pitch of -30 is returned
    // as 330.
    const double cos_x = std::sqrt(m10 * m10 + m11 * m11);
    const double ax = std::atan2(-m12, cos_x);
    double ay, az;
    // Near the pole all four inputs of these atan2 calls shrink towards zero, and the angles would
    // be rounding noise.
    if (cos_x > 1e-6) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Gimbal pole: y and z turn about the same axis; put it all into y.
        const double m00 = 1.0 - 2.0 * (y * y + z * z);
        const double m20 = 2.0 * (x * z - w * y);
        // With z taken as 0, the first column of R is (cos(ay), 0, -sin(ay)).
        ay = std::atan2(-m20, m00);
        az = 0.0;
    }
    constexpr double to_deg = 180.0 / 3.14159265358979323846;
    return {wrap_degrees(float(ax * to_deg)), wrap_degrees(float(ay * to_deg)),
            wrap_degrees(float(az * to_deg))};
}

Quat from_to_rotation(Vec3 from, Vec3 to) {
    const Vec3 a = normalize(from);
    const Vec3 b = normalize(to);
    if (a == vec3_zero || b == vec3_zero) return quat_identity;
    const float d = glm::dot(a, b);
    // This cut-off is an angle of about 0.08 degrees; smaller turns are dropped.
    if (d >= 1.0f - 1e-6f) return quat_identity;
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vec3 axis = glm::cross(vec3_right, a);
        // The first cross product vanishes when from lies along vec3_right; vec3_up is then
        // perpendicular to it.
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(vec3_up, a);
        return angle_axis(180.0f, axis);
    }
    // s is twice the cosine of half the angle, so s / 2 is w and the cross product over s has the
    // length of the half angle's sine. At 90 degrees d = 0, s = 1.414 and w = 0.707. The opposite
    // case had to go first, as s nears zero there.
    const float s = std::sqrt((1.0f + d) * 2.0f);
    const Vec3 c = glm::cross(a, b) / s;
    return glm::normalize(Quat(s * 0.5f, c.x, c.y, c.z));
}

Quat look_rotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalize(forward);
    if (z == vec3_zero) return quat_identity;
    Vec3 x = glm::cross(up, z);
    // With up zero or parallel to forward there is no sideways axis, so the shortest turn to
    // forward is used.
    if (glm::dot(x, x) < 1e-12f) return from_to_rotation(vec3_forward, z);
    x = glm::normalize(x);
    // Recomputed from the other two, so forward is met exactly and up only as closely as a right
    // angle allows.
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float angle(Quat a, Quat b) {
    // q and -q are the same rotation, hence fabs; the dot product is the cosine of half the angle,
    // hence the doubling.
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * rad2deg;
}

Quat lerp_unclamped(Quat a, Quat b, float t) {
    // Negating b keeps its rotation but makes the blend take the shorter way.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

Quat lerp(Quat a, Quat b, float t) {
    return lerp_unclamped(a, b, clamp01(t));
}

Quat slerp_unclamped(Quat a, Quat b, float t) {
    // glm::slerp picks the shorter way itself, so no sign flip is needed here.
    return glm::normalize(glm::slerp(a, b, t));
}

Quat slerp(Quat a, Quat b, float t) {
    return slerp_unclamped(a, b, clamp01(t));
}

Quat rotate_towards(Quat from, Quat to, float max_degrees) {
    const float total = angle(from, to);
    // angle reports tiny differences as 0 too; returning to finishes the turn and avoids dividing
    // by zero.
    if (total == 0.0f) return to;
    // With 90 degrees to go and max_degrees 30, t is 1/3; the min stops the turn at to.
    return slerp_unclamped(from, to, std::min(1.0f, max_degrees / total));
}

void normalize_each(std::span<Quat> quaternions) {
#if defined(__SSE__)
    static_assert(sizeof(Quat) == sizeof(__m128), "a quaternion is four floats, x y z w");
    for (std::size_t at = 0; at < quaternions.size(); at += 4) {
        const std::size_t n = std::min<std::size_t>(4, quaternions.size() - at);
        // A part block is worked in a copy filled up with identities.
        Quat part[4] = {quat_identity, quat_identity, quat_identity, quat_identity};
        // Six quaternions make one full block worked in place and one copied block of two.
        // Identities in the spare lanes have length 1, and they are not copied back.
        Quat* block = n == 4 ? &quaternions[at] : part;
        if (n < 4) std::copy_n(&quaternions[at], n, part);
        __m128 x = _mm_loadu_ps(&block[0].x), y = _mm_loadu_ps(&block[1].x), z = _mm_loadu_ps(&block[2].x),
               w = _mm_loadu_ps(&block[3].x);
        _MM_TRANSPOSE4_PS(x, y, z, w);  // now a lane per quaternion
        // As GLM: the length of ((w w + x x) + (y y + z z)), then one reciprocal for the four products.
        const __m128 length = _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(w, w), _mm_mul_ps(x, x)),
                                                     _mm_add_ps(_mm_mul_ps(y, y), _mm_mul_ps(z, z))));
        const __m128 inverse = _mm_div_ps(_mm_set1_ps(1.0f), length);
        x = _mm_mul_ps(x, inverse);
        y = _mm_mul_ps(y, inverse);
        z = _mm_mul_ps(z, inverse);
        w = _mm_mul_ps(w, inverse);
        // The same transpose undoes itself, giving one quaternion per register for the stores.
        _MM_TRANSPOSE4_PS(x, y, z, w);
        _mm_storeu_ps(&block[0].x, x);
        _mm_storeu_ps(&block[1].x, y);
        _mm_storeu_ps(&block[2].x, z);
        _mm_storeu_ps(&block[3].x, w);
        if (n < 4) std::copy_n(part, n, &quaternions[at]);
    }
#else
    for (Quat& q : quaternions) q = normalize(q);
#endif
}

// ---- Matrices ----

Mat4 multiply(const Mat4& a, const Mat4& b) {
#if defined(__SSE__)
    // GLM stores columns one after another, so each register holds a column of a. The loads are
    // unaligned and ask no alignment of Mat4.
    const __m128 a0 = _mm_loadu_ps(&a[0][0]), a1 = _mm_loadu_ps(&a[1][0]), a2 = _mm_loadu_ps(&a[2][0]),
                 a3 = _mm_loadu_ps(&a[3][0]);
    Mat4 out;
    for (int j = 0; j < 4; ++j) {
        // Column j of the product is the sum of a's columns weighted by the four numbers in b's
        // column j.
        __m128 r = _mm_mul_ps(a0, _mm_set1_ps(b[j][0]));
        r = _mm_add_ps(r, _mm_mul_ps(a1, _mm_set1_ps(b[j][1])));
        r = _mm_add_ps(r, _mm_mul_ps(a2, _mm_set1_ps(b[j][2])));
        r = _mm_add_ps(r, _mm_mul_ps(a3, _mm_set1_ps(b[j][3])));
        _mm_storeu_ps(&out[j][0], r);
    }
    return out;
#else
    return a * b;
#endif
}

Vec4 multiply_column(const Mat4& a, Vec4 column) {
#if defined(__SSE__)
    __m128 r = _mm_mul_ps(_mm_loadu_ps(&a[0][0]), _mm_set1_ps(column[0]));
    r = _mm_add_ps(r, _mm_mul_ps(_mm_loadu_ps(&a[1][0]), _mm_set1_ps(column[1])));
    r = _mm_add_ps(r, _mm_mul_ps(_mm_loadu_ps(&a[2][0]), _mm_set1_ps(column[2])));
    r = _mm_add_ps(r, _mm_mul_ps(_mm_loadu_ps(&a[3][0]), _mm_set1_ps(column[3])));
    Vec4 out;
    _mm_storeu_ps(&out[0], r);
    return out;
#else
    // The brackets add in the order of the SSE branch; float addition in another order can round
    // differently.
    return ((a[0] * column[0] + a[1] * column[1]) + a[2] * column[2]) + a[3] * column[3];
#endif
}

Mat4 affine_inverse(const Mat4& m) {
#if defined(__SSE__)
    // A column of the inverse at a time, each lane doing what GLM does for its element, in GLM's order
    // and with its signs (a minus before a difference, not the difference turned round): every bit is
    // GLM's. Lanes are rows; the last one is not kept.
    const float m00 = m[0][0], m01 = m[0][1], m02 = m[0][2], m10 = m[1][0], m11 = m[1][1], m12 = m[1][2],
                m20 = m[2][0], m21 = m[2][1], m22 = m[2][2];
    const auto difference = [](__m128 a, __m128 b, __m128 c, __m128 d) {
        return _mm_sub_ps(_mm_mul_ps(a, b), _mm_mul_ps(c, d));
    };
    // Lanes hold the 2x2 determinants for one column of the inverse, before signs. The bottom row
    // of m is never read, so m must be affine, and its 3x3 part must be invertible.
    const __m128 d0 = difference(_mm_setr_ps(m11, m01, m01, 0), _mm_setr_ps(m22, m22, m12, 0),
                                 _mm_setr_ps(m21, m21, m11, 0), _mm_setr_ps(m12, m02, m02, 0));
    const __m128 d1 = difference(_mm_setr_ps(m10, m00, m00, 0), _mm_setr_ps(m22, m22, m12, 0),
                                 _mm_setr_ps(m20, m20, m10, 0), _mm_setr_ps(m12, m02, m02, 0));
    const __m128 d2 = difference(_mm_setr_ps(m10, m00, m00, 0), _mm_setr_ps(m21, m21, m11, 0),
                                 _mm_setr_ps(m20, m20, m10, 0), _mm_setr_ps(m11, m01, m01, 0));
    alignas(16) float first[4];
    _mm_store_ps(first, d0);
    // The determinant reuses the first lanes of d0, expanding along the x row of m.
    const __m128 by = _mm_set1_ps(1.0f / (+m00 * first[0] - m10 * first[1] + m20 * first[2]));
    // -0.0 has just the sign bit set, so xor with it flips a lane's sign and 0.0 leaves it alone.
    // The two masks give the alternating signs of the cofactors.
    const __m128 minus_middle = _mm_setr_ps(0.0f, -0.0f, 0.0f, 0.0f);
    const __m128 minus_ends = _mm_setr_ps(-0.0f, 0.0f, -0.0f, 0.0f);
    const __m128 minus = _mm_set1_ps(-0.0f);
    const __m128 i0 = _mm_mul_ps(_mm_xor_ps(d0, minus_middle), by);
    const __m128 i1 = _mm_mul_ps(_mm_xor_ps(d1, minus_ends), by);
    const __m128 i2 = _mm_mul_ps(_mm_xor_ps(d2, minus_middle), by);
    // The translation: the negated inverse times the old one, x, then y, then z.
    const __m128 t = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_xor_ps(i0, minus), _mm_set1_ps(m[3][0])),
                                           _mm_mul_ps(_mm_xor_ps(i1, minus), _mm_set1_ps(m[3][1]))),
                                _mm_mul_ps(_mm_xor_ps(i2, minus), _mm_set1_ps(m[3][2])));
    Mat4 out;
    _mm_storeu_ps(&out[0][0], i0);
    _mm_storeu_ps(&out[1][0], i1);
    _mm_storeu_ps(&out[2][0], i2);
    _mm_storeu_ps(&out[3][0], t);
    // Overwrites whatever the unused fourth lanes held with the bottom row 0, 0, 0, 1.
    out[0][3] = out[1][3] = out[2][3] = 0.0f;
    out[3][3] = 1.0f;
    return out;
#else
    return glm::affineInverse(m);
#endif
}

Mat4 inverse_trs(Vec3 position, Quat rotation, Vec3 scale) {
    // A zero scale flattens an axis for good; map it to zero instead of infinity.
    auto inv = [](float s) { return s == 0.0f ? 0.0f : 1.0f / s; };
    const Vec3 inv_scale(inv(scale.x), inv(scale.y), inv(scale.z));
    // The conjugate is the inverse only for a unit quaternion, so normalising comes first.
    Mat4 m = glm::mat4_cast(glm::conjugate(glm::normalize(rotation)));
    // Rows of the inverse rotation get the inverse scale: S^-1 * R^-1.
    for (int c = 0; c < 3; ++c) {
        m[c][0] *= inv_scale.x;
        m[c][1] *= inv_scale.y;
        m[c][2] *= inv_scale.z;
    }
    // Undoes the translation last: w = 0 leaves the fourth column out of the product. With no
    // rotation, position (4, 0, 0) and scale 2 give (-2, 0, 0).
    m[3] = Vec4(-Vec3(m * Vec4(position, 0.0f)), 1.0f);
    return m;
}

}  // namespace engine
