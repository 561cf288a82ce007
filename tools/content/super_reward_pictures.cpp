#include "tools/content/super_reward_pictures.h"

#include <algorithm>
#include <cmath>

#include "tools/content/shapes.h"

namespace content {

namespace {

constexpr float kBallRadius = 0.34f;

float bell(float x, float width) {
    return std::exp(-(x * x) / (width * width));
}

// A four-pointed twinkle at c, `size` across.
float twinkle(vec2 p, vec2 c, float size) {
    const vec2 q = glm::abs(p - c) / size;
    return std::min(1.0f, std::max(std::exp(-(q.x * 3 + q.y * 18)), std::exp(-(q.y * 3 + q.x * 18))) +
                              std::exp(-glm::dot(q, q) * 12));
}

// The ball: a rose sphere lit from the top left with a glow around it, a shining heart in its middle,
// a gloss and a few twinkles, so it reads as a treasure to tap rather than a flat disc.
vec4 ball(vec2 uv) {
    const vec2 q = uv - vec2(0.5f);
    const float r = glm::length(q);
    vec4 c(1, 0.55f, 0.75f,
           0.75f * bell(std::max(0.0f, r - kBallRadius), 0.07f) * (r > kBallRadius ? 1.0f : 0.0f));
    if (r < kBallRadius + 0.01f) {
        // Sphere shading: the surface normal against the light from the top left and a little from the front.
        const vec2 s = q / kBallRadius;
        const float z = std::sqrt(std::max(0.0f, 1 - glm::dot(s, s)));
        const float lit = std::max(
            0.0f, glm::dot(glm::normalize(glm::vec3(s, z)), glm::normalize(glm::vec3(-0.5f, -0.6f, 0.8f))));
        vec4 sphere = mix_colour(hex("c2185b"), hex("ff7eb0"), lit);
        sphere = mix_colour(sphere, hex("ffd1e3"), std::pow(lit, 6.0f) * 0.6f);
        // Light caught inside the far rim, as in glass.
        sphere = over(
            vec4(1, 0.85f, 0.92f, 0.55f * bell(glm::length(s - vec2(0.45f, 0.55f)) - 0.55f, 0.2f) * (1 - z)),
            sphere);
        // The heart glows from within.
        const float h = heart(uv, {0.5f, 0.5f}, 0.15f);
        sphere = over(vec4(1, 0.92f, 0.96f, 0.7f * bell(std::max(0.0f, h), 0.05f)), sphere);
        vec4 core = mix_colour(hex("ffffff"), hex("ffc2da"), std::clamp((uv.y - 0.38f) / 0.26f, 0.0f, 1.0f));
        core.a = coverage(h, 0.006f);
        sphere = over(core, sphere);
        // Gloss.
        sphere =
            over(vec4(1, 1, 1, 0.55f * coverage(ellipse_distance(uv, {0.38f, 0.3f}, {0.11f, 0.055f}), 0.04f)),
                 sphere);
        sphere = over(vec4(1, 1, 1, 0.9f * coverage(circle(uv, {0.33f, 0.3f}, 0.022f), 0.012f)), sphere);
        sphere =
            mix_colour(sphere, hex("8e0f44"), coverage(std::fabs(r - kBallRadius) - 0.006f, 0.006f) * 0.6f);
        sphere.a = coverage(r - kBallRadius, 0.006f);
        c = over(sphere, c);
    }
    for (const auto& [at, size] :
         {std::pair{vec2(0.78f, 0.2f), 0.08f}, std::pair{vec2(0.16f, 0.74f), 0.06f},
          std::pair{vec2(0.86f, 0.7f), 0.05f}, std::pair{vec2(0.24f, 0.14f), 0.045f}})
        c = over(vec4(1, 0.97f, 0.85f, twinkle(uv, at, size)), c);
    return c;
}

// Twelve soft golden rays fading out from the middle.
vec4 rays(vec2 uv) {
    const vec2 q = uv - vec2(0.5f);
    const float r = glm::length(q) * 2;
    const float a = std::atan2(q.y, q.x);
    const float ray = std::pow(0.5f + 0.5f * std::cos(a * 12), 3.0f);
    const float fade = std::clamp(1 - r, 0.0f, 1.0f);
    return vec4(1, 0.86f, 0.45f, std::min(1.0f, ray * fade * fade * 0.9f + bell(r, 0.45f) * 0.5f));
}

vec4 small_heart(vec2 uv) {
    const Sdf s = [](vec2 p) { return heart(p, {0.5f, 0.46f}, 0.34f); };
    const vec4 halo(1, 0.6f, 0.8f, 0.6f * bell(std::max(0.0f, s(uv)), 0.08f));
    vec4 c = gem(s, uv, hex("ff5d8f"));
    return over(c, halo);
}

// The countdown's badge: a white disc in a rose ring.
vec4 badge(vec2 uv) {
    const float r = glm::length(uv - vec2(0.5f));
    vec4 c = mix_colour(hex("ff7eb0"), hex("e0407a"), uv.y);
    c = mix_colour(c, hex("fff6fa"), coverage(r - 0.38f, 0.01f));
    c = over(vec4(1, 1, 1, 0.35f * coverage(ellipse_distance(uv, {0.5f, 0.26f}, {0.26f, 0.08f}), 0.05f)), c);
    c.a = coverage(r - 0.46f, 0.01f);
    return over(c, vec4(0, 0, 0, 0.3f * coverage(r - 0.48f, 0.04f)));
}

}  // namespace

std::vector<NamedPicture> super_reward_pictures() {
    std::vector<NamedPicture> out;
    out.push_back({"ball", paint(320, 320, ball)});
    out.push_back({"rays", paint(256, 256, rays)});
    out.push_back({"heart", paint(64, 64, small_heart)});
    out.push_back({"badge", paint(192, 192, badge)});
    out.push_back({"plate", paint(280, 80, [](vec2 uv) {
                       return panel(uv, {280, 80}, "fff3f8", "f28fb1");
                   })});
    return out;
}

}  // namespace content
