#include "tools/content/effect_pictures.h"

#include <algorithm>
#include <cmath>

namespace content {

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
            {"ripple_ring", paint(64, 64, [](vec2 uv) {
                 const float r = std::hypot(uv.x - 0.5f, uv.y - 0.5f) * 2.0f;
                 const float outer = coverage(std::abs(r - 0.86f) - 0.05f, 0.04f);
                 const float inner = 0.45f * coverage(std::abs(r - 0.6f) - 0.03f, 0.04f);
                 return hex("ffffff", std::max(outer, inner));
             })}};
}

}  // namespace content
