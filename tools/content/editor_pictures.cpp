#include "tools/content/editor_pictures.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr int kWidth = 160, kHeight = 60;

// Signed distance (in pixels) to a plate with round ends filling the picture.
float plate_distance(vec2 uv) {
    const vec2 p((uv.x - 0.5f) * kWidth, (uv.y - 0.5f) * kHeight);
    const float r = kHeight * 0.5f - 2;
    const vec2 q(std::max(std::abs(p.x) - (kWidth * 0.5f - 2 - r), 0.0f), p.y);
    return std::sqrt(q.x * q.x + q.y * q.y) - r;
}

vec4 plate(vec2 uv, vec4 fill, vec4 rim) {
    const float d = plate_distance(uv);
    vec4 c = mix_colour(rim, fill, coverage(d + 3, 1.2f));
    c.a *= coverage(d, 1.2f);
    return c;
}

}  // namespace

std::vector<NamedPicture> editor_pictures() {
    return {
        {"qmv_ui_0011",
         paint(kWidth, kHeight, [](vec2 uv) { return plate(uv, hex("ffffff"), hex("03b0ca")); })},
        {"qmv_ui_0012", paint(kWidth, kHeight,
                              [](vec2 uv) {
                                  return plate(uv, mix_colour(hex("22c4dc"), hex("03a0b8"), uv.y),
                                               hex("027f92"));
                              })},
        // The pose editor's expression tabs: a pale pill, and a pink one for the chosen tab.
        {"nlfy_001", paint(kWidth, kHeight, [](vec2 uv) { return plate(uv, hex("fff4f7"), hex("f08ca4")); })},
        {"nlfy_002", paint(kWidth, kHeight, [](vec2 uv) {
             return plate(uv, mix_colour(hex("f7a1b6"), hex("ea6f8e"), uv.y), hex("c9506f"));
         })}};
}

}  // namespace content
