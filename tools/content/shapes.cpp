/*
 * Draws interface pictures from flat signed distances, negative inside, in a space where y points
 * down. Outline functions give the distance at one point, and the shading functions turn it into a
 * colour with soft edges, bevel, highlight and shadow. They work on one texel at a time and keep
 * no state. Each shaded piece sets its alpha from the outline after all paint is laid on, and is
 * put over its shadow last.
 */
#include "tools/content/shapes.h"

#include <algorithm>
#include <cmath>

namespace content {

float circle(vec2 p, vec2 c, float r) {
    return glm::length(p - c) - r;
}

// half includes the rounding, so r should not exceed the smaller half size; when it equals it, the
// ends become half circles.
float rounded_box(vec2 p, vec2 c, vec2 half, float r) {
    const vec2 q = glm::abs(p - c) - half + vec2(r);
    return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// A regular polygon of n corners around c, the first corner at angle `turn` (radians, 0 = right).
float polygon(vec2 p, vec2 c, float r, int n, float turn) {
    const vec2 q = p - c;
    const float sector = 2 * kPi / float(n);
    // The half-sector shift puts the middle of each edge at a multiple of sector, so rounding
    // finds the edge nearest to the point.
    const float a = std::atan2(q.y, q.x) - turn - sector / 2;
    const float nearest = std::floor(a / sector + 0.5f) * sector;
    // Projects the point on that edge's normal and subtracts the centre-to-edge distance. For a
    // square with r = 1 a corner gives 0.707 - 0.707 = 0.
    return std::cos(a - nearest) * glm::length(q) - r * std::cos(kPi / float(n));
}

// A convex outline given clockwise in picture space (y down): the largest distance beyond an edge.
float convex(vec2 p, const std::vector<vec2>& points) {
    float d = -1e9f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const vec2 a = points[i], b = points[(i + 1) % points.size()];
        const vec2 e = glm::normalize(b - a);
        // (e.y, -e.x) points outward for this winding: a top edge running right gives (0, -1),
        // which is up. Equal neighbouring points would make the normalised edge undefined.
        d = std::max(d, glm::dot(p - a, vec2(e.y, -e.x)));
    }
    return d;
}

// k must be above zero, as it divides. The blend dips below the smaller distance by at most k / 4.
float smooth_min(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return glm::mix(b, a, h) - k * h * (1 - h);
}

// The quarter turn puts the first point straight up. Adding 100 sectors keeps the angle positive,
// since fmod keeps the sign of its input. The factor 0.6 tempers the radial gap, which overstates
// the distance beside slanted edges, and leaves the outline where it is.
float star_shape(vec2 p, vec2 c, float outer, float inner, int points) {
    const vec2 q = p - c;
    const float a = std::atan2(q.y, q.x) + kPi / 2;
    const float sector = 2 * kPi / float(points);
    const float f =
        std::fabs(std::fmod(a + 100 * sector, sector) / sector - 0.5f) * 2;  // 1 at a point, 0 between
    const float r = glm::mix(inner, outer, std::pow(f, 1.6f));
    return (glm::length(q) - r) * 0.6f;
}

// Works on a heart of unit size, two circles blended with a triangle, and multiplies by size at
// the end to return to the caller's units.
float heart(vec2 p, vec2 c, float size) {
    const vec2 q = (p - c) / size;
    const float lobes = std::min(circle(q, {-0.5f, -0.25f}, 0.55f), circle(q, {0.5f, -0.25f}, 0.55f));
    const float tip = convex(q, {{-1.0f, 0.05f}, {1.0f, 0.05f}, {0.0f, 1.05f}});
    return smooth_min(lobes, tip, 0.12f) * size;
}

// Gives zero where the field is flat, which the rim lighting in gem() turns into a middle tone.
vec2 gradient(const Sdf& sdf, vec2 p) {
    constexpr float h = 0.002f;
    const vec2 g(sdf(p + vec2(h, 0)) - sdf(p - vec2(h, 0)), sdf(p + vec2(0, h)) - sdf(p - vec2(0, h)));
    const float l = glm::length(g);
    return l > 1e-6f ? g / l : vec2(0);
}

vec4 drop_shadow(const Sdf& sdf, vec2 uv, float strength) {
    // Sampling at a shifted point moves the shadow the opposite way, here right and down.
    return vec4(0, 0, 0, strength * coverage(sdf(uv - vec2(0.018f, 0.03f)), 0.06f));
}

vec4 gem(const Sdf& sdf, vec2 uv, vec4 base) {
    const float d = sdf(uv);
    const vec4 shadow = drop_shadow(sdf, uv);
    // The cut lies a little outside the outline so that its soft edge is still painted.
    if (d > 0.02f) return shadow;
    const float depth = -d;
    const vec2 n = gradient(sdf, uv);
    vec4 c;
    if (depth < 0.085f) {
        const float lit = glm::dot(n, kLight);
        c = mix_colour(base * vec4(vec3(0.55f), 1), mix_colour(base, vec4(1), 0.55f), 0.5f + 0.5f * lit);
    } else {
        c = mix_colour(mix_colour(base, vec4(1), 0.3f), base * vec4(vec3(0.7f), 1), uv.y * 1.1f - 0.05f);
        const vec2 q = uv - vec2(0.5f);
        // Splits the turn into eight wedges: a point directly right of the centre has angle 0 and
        // falls in wedge 4, one of the brighter ones.
        const float facet = std::floor((std::atan2(q.y, q.x) + kPi) / (2 * kPi) * 8);
        c = mix_colour(c, c * vec4(vec3(facet == 1 || facet == 4 || facet == 6 ? 1.12f : 0.94f), 1), 0.8f);
        // A soft line between rim and face.
        c = mix_colour(c, mix_colour(base, vec4(1), 0.6f),
                       coverage(std::fabs(depth - 0.088f) - 0.004f, 0.01f) * 0.5f);
    }
    c = over(vec4(1, 1, 1, 0.6f * coverage(ellipse_distance(uv, {0.37f, 0.3f}, {0.13f, 0.07f}), 0.05f)), c);
    c = over(vec4(1, 1, 1, 0.9f * coverage(ellipse_distance(uv, {0.31f, 0.28f}, {0.035f, 0.03f}), 0.02f)), c);
    c = mix_colour(c, base * vec4(vec3(0.35f), 1), coverage(depth - 0.012f, 0.01f));
    // Replaces the alpha left by the highlights, which cuts them to the outline; it has to come
    // before the shadow is laid under.
    c.a = coverage(d, 0.012f);
    return over(c, shadow);
}

vec4 round_button(vec2 uv, vec4 colour) {
    const Sdf s = [](vec2 p) { return circle(p, vec2(0.5f), 0.44f); };
    return gem(s, uv, colour);
}

// width is half the line's thickness, and the ends are round. a and b must differ, because their
// squared distance divides.
float stroke(vec2 p, vec2 a, vec2 b, float width) {
    const vec2 e = b - a;
    const float t = std::clamp(glm::dot(p - a, e) / glm::dot(e, e), 0.0f, 1.0f);
    return glm::length(p - (a + e * t)) - width;
}

// The mark's alpha comes from the distance alone; the alpha of colour is ignored.
vec4 with_mark(vec4 c, float d, vec4 colour) {
    return over(vec4(vec3(colour), coverage(d, 0.015f)), c);
}

vec4 panel(vec2 uv, vec2 size_px, const char* face, const char* border) {
    // Measures x in picture heights, so corners stay round: 400 by 200 pixels gives x from 0 to 2.
    const float aspect = size_px.x / size_px.y;
    const vec2 p(uv.x * aspect, uv.y);
    const Sdf shape = [=](vec2 q) {
        return rounded_box(q, {aspect / 2, 0.5f}, {aspect / 2 - 0.04f, 0.46f}, 0.09f);
    };
    const float d = shape(p);
    const vec4 shadow(0, 0, 0, 0.35f * coverage(shape(p - vec2(0.0f, 0.02f)), 0.05f));
    vec4 c = mix_colour(hex(face), hex(face) * vec4(vec3(0.94f), 1), uv.y);
    // Paints the border inside the outline, about 0.018 of the height wide, or 3.6 pixels at a
    // height of 200.
    c = mix_colour(c, hex(border), 1 - coverage(d + 0.018f, 0.008f));
    c.a = coverage(d, 0.008f);
    return over(c, shadow);
}

vec4 button(vec2 uv, vec2 size_px, const char* colour) {
    const float aspect = size_px.x / size_px.y;
    const vec2 p(uv.x * aspect, uv.y);
    const Sdf shape = [=](vec2 q) {
        // The radius equals the half height, which gives the button fully round ends.
        return rounded_box(q, {aspect / 2, 0.5f}, {aspect / 2 - 0.06f, 0.38f}, 0.38f);
    };
    const float d = shape(p);
    const vec4 shadow(0, 0, 0, 0.3f * coverage(shape(p - vec2(0.0f, 0.06f)), 0.06f));
    const vec4 base = hex(colour);
    vec4 c = mix_colour(mix_colour(base, vec4(1), 0.15f), base * vec4(vec3(0.82f), 1), uv.y);
    c = over(vec4(1, 1, 1,
                  0.28f * coverage(rounded_box(p, {aspect / 2, 0.32f}, {aspect / 2 - 0.14f, 0.12f}, 0.12f),
                                   0.04f)),
             c);
    // Darkens a rim about 0.025 deep, after the highlight so that it stays visible over it.
    c = mix_colour(c, base * vec4(vec3(0.6f), 1), coverage(-d - 0.025f, 0.015f));
    c.a = coverage(d, 0.015f);
    return over(c, shadow);
}

}  // namespace content
