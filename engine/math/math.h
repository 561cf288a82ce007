#pragma once
// Vectors, quaternions and matrices with the engine's conventions: left-handed, y up, +z forward,
// angles in degrees. Euler angles (x, y, z) are applied about z, then x, then y. Every interpolation
// factor is clamped to 0..1 unless the name says "unclamped". GLM types underneath; this header is
// included almost everywhere, so it pulls in only the two core GLM headers.

#include <limits>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979323846f;
inline constexpr float deg2rad = pi / 180.0f;
inline constexpr float rad2deg = 180.0f / pi;

inline constexpr Vec3 vec3_zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 vec3_one{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 vec3_right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 vec3_up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 vec3_forward{0.0f, 0.0f, 1.0f};
inline constexpr Quat quat_identity{1.0f, 0.0f, 0.0f, 0.0f};

// ---- Scalars ----

// No NaN or infinity in any component (data from files is checked with these).
[[nodiscard]] inline bool is_finite(float v) {
    return std::isfinite(v);
}
[[nodiscard]] inline bool is_finite(Vec3 v) {
    return is_finite(v.x) && is_finite(v.y) && is_finite(v.z);
}
[[nodiscard]] inline bool is_finite(Vec4 v) {
    return is_finite(Vec3(v)) && is_finite(v.w);
}
[[nodiscard]] inline bool is_finite(Quat q) {
    return is_finite(Vec4(q.x, q.y, q.z, q.w));
}
[[nodiscard]] inline bool is_finite(const Mat4& m) {
    return is_finite(m[0]) && is_finite(m[1]) && is_finite(m[2]) && is_finite(m[3]);
}

[[nodiscard]] inline float clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}
[[nodiscard]] inline float lerp_unclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
[[nodiscard]] inline float lerp(float a, float b, float t) {
    return lerp_unclamped(a, b, clamp01(t));
}
// Where value lies between a and b, clamped to 0..1; 0 when a == b.
[[nodiscard]] float inverse_lerp(float a, float b, float value);
// Steps current towards target by at most max_delta, without overshooting.
[[nodiscard]] float move_towards(float current, float target, float max_delta);
// One step of a critically damped spring from current towards target that takes about smooth_time
// seconds to arrive, never faster than max_speed (units per second); velocity is its state, kept by
// the caller between steps. It does not overshoot the target.
[[nodiscard]] float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt,
                                float max_speed = std::numeric_limits<float>::infinity());
// Hermite ease between from and to (t clamped).
[[nodiscard]] float smooth_step(float from, float to, float t);
// Wraps t into [0, length].
[[nodiscard]] float repeat(float t, float length);
// Bounces t back and forth in [0, length].
[[nodiscard]] float ping_pong(float t, float length);
// Shortest signed difference from current to target, in (-180, 180].
[[nodiscard]] float delta_angle(float current, float target);
// Interpolates angles along the shortest way round (t clamped).
[[nodiscard]] float lerp_angle(float a, float b, float t);
// Equal within a tolerance relative to the magnitudes (and a tiny absolute floor near zero).
[[nodiscard]] bool approximately(float a, float b);
// Wraps degrees into [0, 360).
[[nodiscard]] float wrap_degrees(float degrees);

// ---- Vectors ----

[[nodiscard]] inline Vec2 lerp_unclamped(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
[[nodiscard]] inline Vec3 lerp_unclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
[[nodiscard]] inline Vec4 lerp_unclamped(Vec4 a, Vec4 b, float t) {
    return a + (b - a) * t;
}
[[nodiscard]] inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return lerp_unclamped(a, b, clamp01(t));
}
[[nodiscard]] inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return lerp_unclamped(a, b, clamp01(t));
}
[[nodiscard]] inline Vec4 lerp(Vec4 a, Vec4 b, float t) {
    return lerp_unclamped(a, b, clamp01(t));
}

[[nodiscard]] inline float dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
[[nodiscard]] inline Vec3 cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
[[nodiscard]] inline float magnitude(Vec3 v) {
    return glm::length(v);
}
[[nodiscard]] inline float magnitude(Vec2 v) {
    return glm::length(v);
}
[[nodiscard]] inline float sqr_magnitude(Vec3 v) {
    return glm::dot(v, v);
}
[[nodiscard]] inline float distance(Vec3 a, Vec3 b) {
    return glm::length(b - a);
}
[[nodiscard]] inline float distance(Vec2 a, Vec2 b) {
    return glm::length(b - a);
}
// Shorter vectors count as having no direction.
inline constexpr float normalize_min_length = 1e-5f;
// Unit vector, or zero for a vector too short to have a direction. Inline: the spring bones call it
// for every joint and sphere.
[[nodiscard]] inline Vec3 normalize(Vec3 v) {
    const float len = glm::length(v);
    return len > normalize_min_length ? v / len : Vec3(0.0f);
}
[[nodiscard]] Vec2 normalize(Vec2 v);
[[nodiscard]] Vec3 move_towards(Vec3 current, Vec3 target, float max_distance);
[[nodiscard]] Vec3 project(Vec3 v, Vec3 on_normal);
[[nodiscard]] Vec3 project_on_plane(Vec3 v, Vec3 plane_normal);
[[nodiscard]] Vec3 clamp_magnitude(Vec3 v, float max_length);
// smooth_damp of a point; max_speed limits the length of the step.
[[nodiscard]] Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float dt,
                               float max_speed = std::numeric_limits<float>::infinity());
// Unsigned angle between two directions in degrees, 0..180 (0 when either is zero).
[[nodiscard]] float angle(Vec3 from, Vec3 to);
// Angle from -> to in -180..180, signed so that angle_axis(result, axis) turns from towards to.
[[nodiscard]] float signed_angle(Vec3 from, Vec3 to, Vec3 axis);

// ---- Rotations ----

// Rotation by the Euler angles in degrees: about z, then x, then y (q = qy * qx * qz).
[[nodiscard]] Quat quat_from_euler(Vec3 degrees);
// Euler angles in degrees, each in [0, 360); at the poles (x = 90 or 270) z reads 0.
[[nodiscard]] Vec3 euler_from_quat(Quat q);
[[nodiscard]] Quat angle_axis(float degrees, Vec3 axis);
[[nodiscard]] inline Vec3 rotate(Quat q, Vec3 v) {
    return q * v;
}
[[nodiscard]] inline Quat inverse(Quat q) {
    return glm::inverse(q);
}
[[nodiscard]] inline Quat normalize(Quat q) {
    return glm::normalize(q);
}
// normalize() of each (none of them zero), bit for bit, four at a time.
void normalize_each(std::span<Quat> quaternions);
// Rotation whose +z is forward and whose +y is as close to up as possible; identity for a zero
// forward. When up is parallel to forward the shortest turn from +z is used.
[[nodiscard]] Quat look_rotation(Vec3 forward, Vec3 up = vec3_up);
// Shortest rotation that turns direction from into direction to.
[[nodiscard]] Quat from_to_rotation(Vec3 from, Vec3 to);
// Angle in degrees between two rotations, 0..180.
[[nodiscard]] float angle(Quat a, Quat b);
// Component-wise lerp then normalise; b is negated first when the two lie in opposite hemispheres.
[[nodiscard]] Quat lerp(Quat a, Quat b, float t);
[[nodiscard]] Quat lerp_unclamped(Quat a, Quat b, float t);
// Spherical interpolation along the shortest arc.
[[nodiscard]] Quat slerp(Quat a, Quat b, float t);
[[nodiscard]] Quat slerp_unclamped(Quat a, Quat b, float t);
// Turns from towards to by at most max_degrees.
[[nodiscard]] Quat rotate_towards(Quat from, Quat to, float max_degrees);

// ---- Matrices ----

// Translation * rotation * scale. Inline: every world matrix is made of these.
[[nodiscard]] inline Mat4 trs(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}
// a * b with the same bits as GLM's product (per element ((a0 b0 + a1 b1) + a2 b2) + a3 b3), a
// column at a time in four-wide operations: world matrices and skins are made of these products.
[[nodiscard]] Mat4 multiply(const Mat4& a, const Mat4& b);
// One column of multiply(a, b), bit for bit: a * column.
[[nodiscard]] Vec4 multiply_column(const Mat4& a, Vec4 column);
[[nodiscard]] inline Mat4 inverse(const Mat4& m) {
    return glm::inverse(m);
}
// Inverse of a matrix whose last row is (0, 0, 0, 1), as every chain of trs is: half the work.
[[nodiscard]] Mat4 affine_inverse(const Mat4& m);
// Inverse of trs(position, rotation, scale), exact for a zero-free scale.
[[nodiscard]] Mat4 inverse_trs(Vec3 position, Quat rotation, Vec3 scale);
// A point moves with translation, rotation and scale.
[[nodiscard]] inline Vec3 transform_point(const Mat4& m, Vec3 p) {
    return Vec3(m * Vec4(p, 1.0f));
}
// A vector (offset, velocity) gets rotation and scale but no translation.
[[nodiscard]] inline Vec3 transform_vector(const Mat4& m, Vec3 v) {
    return Vec3(m * Vec4(v, 0.0f));
}

}  // namespace engine
