/*
 * Draws six pictures from distances to simple shapes, in coordinates that run from 0 to 1 with y
 * growing downward. Each drawing function turns one point into one colour: it starts from a
 * backdrop and passes the running colour through inked or over, shape by shape, so a later call
 * covers an earlier one and the order of calls is the stacking order. At the end the functions are
 * handed to paint with a picture size, and the results are filed under the names they are looked
 * up by.
 */
#include "tools/content/chooser_pictures.h"

#include <algorithm>
#include <cmath>

#include "tools/content/shapes.h"

namespace content {

namespace {

const vec4 kInk = hex("4a3a5a");

// A filled shape in a colour with an ink outline, over what lies below.
vec4 inked(vec4 below, float d, vec4 colour) {
    // The outline lies inside the edge, so ink does not make a shape bigger. At d = -0.01 the
    // shifted distance is 0.008, outside the inner shape, and the texel is ink; at d = -0.03 it is
    // -0.012 and the fill shows.
    vec4 c = mix_colour(colour, kInk, 1 - coverage(d + 0.018f, 0.006f));
    c.a = coverage(d, 0.006f);
    return over(c, below);
}

// The handset: two ear pieces joined by a curved grip, tilted, with two sound waves beside it.
float handset(vec2 p) {
    const float grip = stroke(p, {0.36f, 0.36f}, {0.62f, 0.62f}, 0.055f);
    const float ear = rounded_box(p, {0.33f, 0.4f}, {0.06f, 0.11f}, 0.05f);
    const float mouth = rounded_box(p, {0.6f, 0.67f}, {0.11f, 0.06f}, 0.05f);
    // The ear pieces do not touch, so a plain minimum serves for them; the smooth one rounds the
    // corners where the grip runs into them.
    return smooth_min(grip, std::min(ear, mouth), 0.04f);
}

vec4 phone(vec2 uv) {
    const float disc = circle(uv, vec2(0.5f), 0.44f);
    vec4 c = inked(drop_shadow([](vec2 p) { return circle(p, vec2(0.5f), 0.44f); }, uv), disc,
                   mix_colour(hex("7fdc8c"), hex("3fae5c"), uv.y));
    c = inked(c, handset(uv), hex("ffffff"));
    // Sound waves off the handset's back, toward the top right.
    const vec2 from = uv - vec2(0.47f, 0.53f);
    // Keeps a wedge from about 14 to 76 degrees above the horizontal, 0.25 being the slope of both
    // edges. The offset (0.2, -0.2) passes both tests; (0.02, -0.2) is too near the vertical and
    // fails the first.
    if (from.x > -0.25f * from.y && -from.y > 0.25f * from.x) {
        for (float r : {0.22f, 0.3f}) {
            // A band 0.016 to either side of the radius: the inner wave covers distances 0.204 to
            // 0.236, the outer 0.284 to 0.316.
            const float arc = std::abs(glm::length(from) - r) - 0.016f;
            c = over(vec4(1, 1, 1, coverage(arc, 0.006f)), c);
        }
    }
    return c;
}

// A ring centred on the radius: r = 0.14 gives a band from 0.122 to 0.158.
float wheel(vec2 p, vec2 c, float r) {
    return std::abs(circle(p, c, r)) - 0.018f;
}

vec4 card_back(vec2 uv) {
    // The size equals the one the three cards are painted at below; change both together.
    return panel(uv, {220, 160}, "fff7fb", "f28fb1");
}

vec4 bus(vec2 uv) {
    vec4 c = card_back(uv);
    c = inked(c, rounded_box(uv, {0.5f, 0.5f}, {0.34f, 0.2f}, 0.06f), hex("f5b942"));
    // Window centres fall at 0.26, 0.42, 0.58 and 0.74, which leaves 0.05 between neighbours.
    for (int i = 0; i < 4; ++i)
        c = inked(c, rounded_box(uv, {0.26f + 0.16f * float(i), 0.43f}, {0.055f, 0.06f}, 0.015f),
                  hex("bfe6ff"));
    c = inked(c, rounded_box(uv, {0.5f, 0.6f}, {0.34f, 0.018f}, 0.0f), hex("e0783c"));
    for (float x : {0.3f, 0.7f}) c = inked(c, circle(uv, {x, 0.71f}, 0.07f), hex("5a4a6a"));
    return c;
}

vec4 bike(vec2 uv) {
    vec4 c = card_back(uv);
    // The strokes are merged before inking so that one outline runs round the whole frame; inked
    // one by one, each would draw its rim across the joints.
    const float frame = std::min({stroke(uv, {0.3f, 0.64f}, {0.45f, 0.42f}, 0.018f),
                                  stroke(uv, {0.45f, 0.42f}, {0.66f, 0.42f}, 0.018f),
                                  stroke(uv, {0.66f, 0.42f}, {0.7f, 0.64f}, 0.018f),
                                  stroke(uv, {0.3f, 0.64f}, {0.52f, 0.64f}, 0.018f),
                                  stroke(uv, {0.52f, 0.64f}, {0.66f, 0.42f}, 0.018f),
                                  stroke(uv, {0.45f, 0.42f}, {0.42f, 0.34f}, 0.018f),
                                  stroke(uv, {0.66f, 0.42f}, {0.64f, 0.32f}, 0.018f)});
    c = inked(c, std::min(wheel(uv, {0.3f, 0.64f}, 0.14f), wheel(uv, {0.7f, 0.64f}, 0.14f)), hex("5a4a6a"));
    c = inked(c, frame, hex("f26f93"));
    c = inked(c, rounded_box(uv, {0.42f, 0.33f}, {0.05f, 0.02f}, 0.015f), hex("5a4a6a"));
    return c;
}

vec4 taxi(vec2 uv) {
    vec4 c = card_back(uv);
    const float body = smooth_min(rounded_box(uv, {0.5f, 0.56f}, {0.34f, 0.1f}, 0.05f),
                                  rounded_box(uv, {0.5f, 0.42f}, {0.18f, 0.09f}, 0.06f), 0.03f);
    c = inked(c, body, hex("ffd84a"));
    for (float x : {0.42f, 0.58f})
        c = inked(c, rounded_box(uv, {x, 0.43f}, {0.065f, 0.05f}, 0.02f), hex("bfe6ff"));
    c = inked(c, rounded_box(uv, {0.5f, 0.3f}, {0.06f, 0.025f}, 0.01f), hex("f28fb1"));
    for (float x : {0.3f, 0.7f}) c = inked(c, circle(uv, {x, 0.67f}, 0.07f), hex("5a4a6a"));
    return c;
}

// A round face with closed, smiling eyes, and two arrows showing the way the head moves.
vec4 gesture(vec2 uv, bool nod) {
    const vec4 tint = nod ? hex("8fd6a0") : hex("f29aa6");
    // Starts from full transparency, so the corners outside the disc stay clear.
    vec4 c = inked(vec4(0), circle(uv, vec2(0.5f), 0.46f), mix_colour(tint, hex("ffffff"), 0.55f));
    c = inked(c, circle(uv, vec2(0.5f), 0.24f), hex("ffe3d2"));
    for (float x : {0.42f, 0.58f})
        c = over(vec4(kInk.r, kInk.g, kInk.b,
                      coverage(stroke(uv, {x - 0.03f, 0.47f}, {x + 0.03f, 0.47f}, 0.01f), 0.005f)),
                 c);
    c = over(
        vec4(kInk.r, kInk.g, kInk.b, coverage(stroke(uv, {0.46f, 0.57f}, {0.54f, 0.57f}, 0.012f), 0.005f)),
        c);
    // The shaft reaches 0.1 back from the tip and the head 0.05 beyond it. For the upper arrow
    // that is y from 0.22 to 0.07, between the face's edge at 0.26 and the disc's at 0.04.
    const auto arrow = [&](vec2 tip, vec2 dir) {
        const vec2 side(-dir.y, dir.x);
        return std::min(stroke(uv, tip - dir * 0.1f, tip, 0.02f),
                        convex(uv, {tip + dir * 0.05f, tip - dir * 0.02f + side * 0.05f,
                                    tip - dir * 0.02f - side * 0.05f}));
    };
    const float arrows = nod ? std::min(arrow({0.5f, 0.12f}, {0, -1}), arrow({0.5f, 0.88f}, {0, 1}))
                             : std::min(arrow({0.12f, 0.5f}, {-1, 0}), arrow({0.88f, 0.5f}, {1, 0}));
    return inked(c, arrows, tint);
}

}  // namespace

std::vector<NamedPicture> chooser_pictures() {
    std::vector<NamedPicture> out;
    out.push_back({"phone", paint(128, 128, phone)});
    out.push_back({"bus", paint(220, 160, bus)});
    out.push_back({"bike", paint(220, 160, bike)});
    out.push_back({"taxi", paint(220, 160, taxi)});
    out.push_back({"nod", paint(128, 128, [](vec2 uv) { return gesture(uv, true); })});
    out.push_back({"shake", paint(128, 128, [](vec2 uv) { return gesture(uv, false); })});
    return out;
}

}  // namespace content
