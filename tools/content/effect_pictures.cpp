#include "tools/content/effect_pictures.h"

#include <cmath>

namespace content {

std::vector<NamedPicture> effect_pictures() {
    // Four bands down the picture, soft at their edges, over a deep teal; whole periods only, so
    // the texture wraps without a seam.
    return {{"flow_stripes", paint(64, 64, [](vec2 uv) {
                 const float band = 0.5f + 0.5f * std::cos(uv.y * 4.0f * 6.2831853f);
                 const float glow = band * band * band;
                 const float sparkle = 0.5f + 0.5f * std::cos(uv.x * 2.0f * 6.2831853f);
                 return mix_colour(hex("0d3b4f"), hex("8ff2ff"), glow * (0.75f + 0.25f * sparkle));
             })}};
}

}  // namespace content
