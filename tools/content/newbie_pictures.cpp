/*
 * Paints the four overlay pictures from functions that give a colour for each uv. Shapes are
 * signed distances, negative inside, which coverage turns into soft-edged opacity. The hand's
 * outline is a function of its own because both its fill and its drop shadow are drawn from it.
 */
#include "tools/content/newbie_pictures.h"

#include <algorithm>
#include <cmath>

#include "tools/content/shapes.h"

namespace content {

namespace {

// The dim: a plum-tinted dark, lighter in the middle so the room still shows through.
vec4 mask(vec2 uv) {
    const vec2 from_centre = (uv - vec2(0.5f)) * vec2(1.0f, 0.75f);
    const float edge = std::clamp(glm::length(from_centre) / 0.62f, 0.0f, 1.0f);
    // Alpha runs from 0.74 at the centre to 0.90 in the corners, where the scaled distance 0.625
    // passes 0.62 and is clamped.
    return vec4(0.05f, 0.03f, 0.08f, 0.74f + 0.16f * edge * edge);
}

// A white gloved hand pointing up and to the left: the fingertip at (0.12, 0.1).
float hand_shape(vec2 p) {
    const float finger = stroke(p, {0.16f, 0.14f}, {0.42f, 0.44f}, 0.075f);
    const float palm = rounded_box(p, {0.58f, 0.62f}, {0.2f, 0.2f}, 0.1f);
    float folded = 1e9f;
    for (int i = 0; i < 3; ++i) {
        const vec2 knuckle(0.56f + 0.1f * float(i), 0.42f + 0.03f * float(i));
        folded = std::min(folded, circle(p, knuckle, 0.075f));
    }
    const float thumb = stroke(p, {0.4f, 0.66f}, {0.3f, 0.56f}, 0.07f);
    const float cuff = rounded_box(p, {0.76f, 0.82f}, {0.14f, 0.1f}, 0.04f);
    // The glove's pieces melt together through smooth_min, while the cuff joins by a plain min and
    // keeps a crisp edge.
    return std::min(
        {smooth_min(smooth_min(finger, palm, 0.05f), smooth_min(folded, thumb, 0.04f), 0.04f), cuff});
}

vec4 hand(vec2 uv) {
    const float d = hand_shape(uv);
    // The same box as in hand_shape, repeated to choose the colour; change both together.
    const float cuff = rounded_box(uv, {0.76f, 0.82f}, {0.14f, 0.1f}, 0.04f);
    vec4 c = cuff < 0.0f ? hex("f28fb1")
                         : mix_colour(hex("ffffff"), hex("f1e6f0"), std::clamp(uv.y * 1.2f, 0.0f, 1.0f));
    // Creases between the folded fingers.
    for (int i = 0; i < 2; ++i) {
        // Each crease lies midway between two knuckles: 0.61 falls between 0.56 and 0.66.
        const vec2 gap(0.61f + 0.1f * float(i), 0.44f + 0.03f * float(i));
        c = mix_colour(c, hex("b9a7c9"),
                       0.8f * coverage(stroke(uv, gap, gap + vec2(0.0f, 0.07f), 0.006f), 0.006f));
    }
    const vec4 ink = hex("4a3a7a");
    // Inks the strip within about 0.022 of the outline. Alpha is set after all the mixing, so that
    // only the outline decides it.
    c = mix_colour(c, ink, 1 - coverage(d + 0.022f, 0.008f));
    c.a = coverage(d, 0.01f);
    return over(c, drop_shadow(hand_shape, uv, 0.3f));
}

// A soft golden halo, brightest on its rim.
vec4 ring(vec2 uv) {
    const float r = glm::length(uv - vec2(0.5f));
    const float rim = std::exp(-std::pow((r - 0.4f) / 0.045f, 2.0f));
    const float glow = std::clamp(1.0f - r / 0.5f, 0.0f, 1.0f) * 0.25f;
    // The faint glow counts only inside radius 0.4: the centre gets about 0.25, the rim 1, and
    // outside only the rim's falloff remains.
    return vec4(1.0f, 0.86f, 0.42f, std::clamp(rim + glow * (r < 0.4f ? 1.0f : 0.0f), 0.0f, 1.0f));
}

}  // namespace

std::vector<NamedPicture> newbie_pictures() {
    std::vector<NamedPicture> out;
    out.push_back({"mask", paint(128, 72, mask)});
    out.push_back({"hand", paint(128, 128, hand)});
    out.push_back({"ring", paint(128, 128, ring)});
    out.push_back({"tip", paint(400, 116, [](vec2 uv) {
                       return panel(uv, {400, 116}, "fff7fb", "f28fb1");
                   })});
    return out;
}

}  // namespace content
