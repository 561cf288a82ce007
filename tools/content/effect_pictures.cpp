#include "tools/content/effect_pictures.h"

#include <algorithm>
#include <cmath>

#include "tools/content/shapes.h"

namespace content {

namespace {

// The heroine's ground shadow: a dark blob, densest under her feet, fading to nothing at its rim so
// it lies softly on any floor.
vec4 ground_shadow(vec2 uv) {
    const float fade = std::clamp(1.0f - std::hypot(uv.x - 0.5f, uv.y - 0.5f) * 2.0f, 0.0f, 1.0f);
    return hex("1a1014", 0.55f * fade * fade);
}

// The room's photo frame, laid over each photo: a cream border with rounded inner corners and a pink
// line inside it, clear in the middle so the photo shows. 16:9 like the screen the photo is taken of.
vec4 photo_frame(vec2 uv) {
    constexpr float kWidth = 512, kHeight = 288, kBorder = 18, kCorner = 16;
    const vec2 p{uv.x * kWidth, uv.y * kHeight};
    // Signed distance to the rounded opening, negative inside it.
    const float qx = std::abs(p.x - kWidth / 2) - (kWidth / 2 - kBorder - kCorner);
    const float qy = std::abs(p.y - kHeight / 2) - (kHeight / 2 - kBorder - kCorner);
    const float d =
        std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - kCorner;
    const vec4 border = hex("fff4f0", 0.96f * coverage(-d, 1.0f));
    const vec4 line = hex("f07aa0", coverage(std::abs(d + 4.0f) - 1.5f, 1.0f));
    return over(line, border);
}

}  // namespace

std::vector<NamedPicture> effect_pictures() {
    // Four bands down the picture, soft at their edges, over a deep teal; whole periods only, so
    // the texture wraps without a seam.
    return {{"flow_stripes", paint(64, 64,
                                   [](vec2 uv) {
                                       const float band = 0.5f + 0.5f * std::cos(uv.y * 4.0f * 6.2831853f);
                                       const float glow = band * band * band;
                                       const float sparkle = 0.5f + 0.5f * std::cos(uv.x * 2.0f * 6.2831853f);
                                       return mix_colour(hex("0d3b4f"), hex("8ff2ff"),
                                                         glow * (0.75f + 0.25f * sparkle));
                                   })},
            // A ripple: a thin white ring with a fainter one inside, clear elsewhere.
            {"ripple_ring", paint(64, 64,
                                  [](vec2 uv) {
                                      const float r = std::hypot(uv.x - 0.5f, uv.y - 0.5f) * 2.0f;
                                      const float outer = coverage(std::abs(r - 0.86f) - 0.05f, 0.04f);
                                      const float inner = 0.45f * coverage(std::abs(r - 0.6f) - 0.03f, 0.04f);
                                      return hex("ffffff", std::max(outer, inner));
                                  })},
            {"ground_shadow", paint(64, 64, ground_shadow)},
            {"photo_frame", paint(512, 288, photo_frame)},
            // The AR view's placing spot: four cells side by side, a ring that widens and fades, for
            // a frame animator that cuts the sheet into 4 columns and 1 row.
            {"spot_pulse", paint(256, 64,
                                 [](vec2 uv) {
                                     const float cell = std::min(std::floor(uv.x * 4.0f), 3.0f);
                                     const float r =
                                         std::hypot(uv.x * 4.0f - cell - 0.5f, uv.y - 0.5f) * 2.0f;
                                     const float radius = 0.45f + 0.15f * cell;
                                     const float ring =
                                         coverage(std::abs(r - radius) - 0.06f, 0.04f) * (1.0f - 0.2f * cell);
                                     const float dot = coverage(r - 0.12f, 0.04f);
                                     return hex("ffffff", std::max(ring, dot));
                                 })},
            // A five-pointed golden star in a soft glow, clear elsewhere: the card that always turns
            // its face to the camera.
            {"billboard_star", paint(128, 128, [](vec2 uv) {
                 const float star = star_shape(uv, {0.5f, 0.52f}, 0.42f, 0.18f, 5);
                 const float glow = std::max(0.0f, 1.0f - std::hypot(uv.x - 0.5f, uv.y - 0.52f) / 0.5f);
                 const vec4 halo = hex("fff3b0", 0.6f * glow * glow);
                 return over(hex("f6c94e", coverage(star, 0.012f)), halo);
             })}};
}

}  // namespace content
