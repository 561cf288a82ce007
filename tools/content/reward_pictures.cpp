#include "tools/content/reward_pictures.h"

#include <cmath>
#include <string>

#include "tools/content/shapes.h"

namespace content {

namespace {

constexpr float kRadius = 0.45f;

// A soap-bubble: nearly clear in the middle, tinted towards the rim, with a bright crescent and a
// glint where the light comes from.
vec4 glass(vec2 uv, vec4 tint) {
    const float d = circle(uv, vec2(0.5f), kRadius);
    if (d > 0.02f) return vec4(0);
    const float rim = std::clamp(1 + d / 0.16f, 0.0f, 1.0f);  // 0 in the middle, 1 at the edge
    vec4 c(vec3(tint), 0.12f + 0.5f * rim * rim);
    c = mix_colour(c, vec4(1, 1, 1, c.a), 0.25f * rim);
    const float crescent = std::max(circle(uv, {0.5f, 0.5f}, 0.4f), -circle(uv, {0.56f, 0.56f}, 0.38f));
    c = over(vec4(1, 1, 1, 0.55f * coverage(crescent, 0.015f)), c);
    c = over(vec4(1, 1, 1, 0.9f * coverage(ellipse_distance(uv, {0.33f, 0.27f}, {0.06f, 0.035f}), 0.02f)), c);
    c.a *= coverage(d, 0.01f);
    return c;
}

// The gauge: the liquid below a wave that moves along with the frame.
vec4 ripple(vec2 uv, int frame, const char* top, const char* deep) {
    const float d = circle(uv, vec2(0.5f), kRadius - 0.03f);
    const float phase = float(frame) / 6 * 2 * kPi;
    const float surface = 0.12f + 0.025f * std::sin(uv.x * 4 * kPi + phase);
    if (uv.y < surface || d > 0.01f) return vec4(0);
    vec4 c = mix_colour(hex(top), hex(deep), std::clamp((uv.y - surface) / 0.8f, 0.0f, 1.0f));
    c = over(vec4(1, 1, 1, 0.5f * coverage(std::fabs(uv.y - surface - 0.015f) - 0.008f, 0.006f)), c);
    c.a = 0.85f * coverage(d, 0.01f) * coverage(surface - uv.y, 0.006f);
    return c;
}

vec4 aura(vec2 uv) {
    const float r = glm::length(uv - vec2(0.5f));
    const float glow = std::exp(-std::pow((r - 0.36f) / 0.09f, 2.0f));
    vec4 c = hex("ffe27a", glow);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4;
        const vec2 tip = vec2(0.5f) + 0.47f * vec2(std::cos(a), std::sin(a));
        c = over(hex("fff6c8", 0.8f * coverage(star_shape(uv, tip, 0.035f, 0.012f, 4), 0.006f)), c);
    }
    return c;
}

// The award page's spinning aura, one of six frames: soft rays from the middle whose sparkles at the
// tips grow and shrink in turn as the frames go by.
vec4 award_aura(vec2 uv, int frame) {
    const vec2 p = uv - vec2(0.5f);
    const float r = glm::length(p);
    const float a = std::atan2(p.y, p.x);
    const float rays = std::pow(0.5f + 0.5f * std::cos(a * 12), 6.0f);
    const float fade = std::clamp(1 - r / 0.5f, 0.0f, 1.0f);
    vec4 c = hex("fff0a8", 0.55f * rays * fade * fade + 0.35f * std::exp(-std::pow(r / 0.18f, 2.0f)));
    for (int i = 0; i < 12; ++i) {
        const float at = float(i) * kPi / 6;
        const float size = 0.02f + 0.014f * (0.5f + 0.5f * std::cos(float(i + frame) * kPi / 3));
        const vec2 tip = vec2(0.5f) + 0.4f * vec2(std::cos(at), std::sin(at));
        c = over(hex("ffffff", 0.85f * coverage(star_shape(uv, tip, size, size * 0.35f, 4), 0.006f)), c);
    }
    return c;
}

}  // namespace

std::vector<NamedPicture> reward_pictures() {
    std::vector<NamedPicture> out;
    out.push_back({"bubble_pink", paint(128, 128, [](vec2 uv) { return glass(uv, hex("ff8fb8")); })});
    out.push_back({"bubble_blue", paint(128, 128, [](vec2 uv) { return glass(uv, hex("7cc8ff")); })});
    out.push_back({"bubble_aura", paint(160, 160, aura)});
    for (int frame = 0; frame < 6; ++frame) {
        out.push_back({"ty_pinkyt" + std::to_string(frame),
                       paint(128, 128, [frame](vec2 uv) { return ripple(uv, frame, "ffb3cf", "e8507a"); })});
        out.push_back({"ty_blueyt" + std::to_string(frame),
                       paint(128, 128, [frame](vec2 uv) { return ripple(uv, frame, "a9e1ff", "2f8fe0"); })});
    }
    for (int frame = 1; frame <= 6; ++frame)
        out.push_back({"qmv_uigq_00" + std::to_string(frame),
                       paint(192, 192, [frame](vec2 uv) { return award_aura(uv, frame); })});
    return out;
}

}  // namespace content
