/*
 * Paints the pictures one point at a time: a scene function takes a position, starts from a
 * vertical gradient and lays shape after shape over it, so the order of the calls decides what
 * stands in front. A shape is a signed distance, negative inside, which fill turns into a
 * soft-edged layer of one colour. Irregular details such as stars, roofs and confetti take their
 * variation from hash_noise of a cell or index, so no state passes between points. The heroine is
 * one shared figure, placed by her feet and height. The public functions at the end scale x by the
 * picture's aspect and hand the scenes to paint.
 */
#include "tools/content/chapter_pictures.h"

#include <algorithm>
#include <cmath>

#include "tools/content/shapes.h"

namespace content {

namespace {

constexpr int kWidth = 384, kHeight = 240;
// 384 / 240 = 1.6, so p.x runs from 0 to 1.6. The scenes write this out as plain numbers: 0.8 is
// the middle and a box with centre 0.8 and half width 0.8 spans the picture. A new ratio here
// means placing their shapes again.
constexpr float kAspect = float(kWidth) / float(kHeight);
constexpr float kSoft = 0.004f;  // about a texel of the picture's height

// The scenes are drawn in p = (x × aspect, y), so circles stay round; y runs down from 0 to 1.
using Scene = vec4 (*)(vec2 p);

// Only the rgb of `colour` is used; the opacity comes from `alpha` and the distance. Scenes that
// have already tested whether the point belongs to a shape pass d = -1, far inside, to colour it
// outright.
vec4 fill(vec4 c, float d, const char* colour, float alpha = 1.0f) {
    return over(vec4(vec3(hex(colour)), alpha * coverage(d, kSoft)), c);
}

vec4 vertical(vec2 p, const char* top, const char* bottom) {
    return mix_colour(hex(top), hex(bottom), p.y);
}

// `width` is measured to each side of the circle line, so 0.008 draws a band 0.016 thick.
float ring(vec2 p, vec2 centre, float r, float width) {
    return std::fabs(glm::length(p - centre) - r) - width;
}

// `half` holds half extents: a centre y of 0.9 with 0.12 covers 0.78 to 1.02. Floors run past 1
// like this so that their soft lower edge falls outside the picture.
float box(vec2 p, vec2 centre, vec2 half) {
    return rounded_box(p, centre, half, 0.0f);
}

// A soft round light: 1 at the centre fading to 0 at `radius`.
float glow(vec2 p, vec2 centre, float radius) {
    // The clamp has to come before the square: past the radius the value is negative, and squaring
    // it would make the light grow again. Halfway out the result is 0.5 * 0.5 = 0.25.
    const float t = std::clamp(1.0f - glm::length(p - centre) / radius, 0.0f, 1.0f);
    return t * t;
}

// Sparse stars: a bright dot in some cells of a grid `cells` to the unit.
float stars(vec2 p, float cells, float share) {
    const vec2 cell = glm::floor(p * cells);
    // `share` is a threshold on the cell's noise, so raising it leaves fewer cells empty.
    if (hash_noise(cell) > share) return 0.0f;
    // The dot's centre lies 0.25 to 0.75 across its cell for noise between 0 and 1, and its radius
    // is 0.18 of a cell. It therefore stays inside the cell, which matters because a point looks
    // only at its own cell and a dot crossing the border would be cut off.
    const vec2 at =
        (cell + vec2(0.25f) + 0.5f * vec2(hash_noise(cell + vec2(7, 3)), hash_noise(cell + vec2(2, 9)))) /
        cells;
    return coverage(glm::length(p - at) - 0.18f / cells, 0.004f);
}

// A firework burst: rays of light dots around `centre`, fading outwards.
vec4 burst(vec4 c, vec2 p, vec2 centre, float radius, const char* colour) {
    const vec2 d = p - centre;
    const float r = glm::length(d) / radius;
    if (r > 1.0f || r < 0.25f) return c;
    // The angle is counted in rays, 14 to the full turn, and `along` is the distance to the
    // nearest ray, at most 0.5. The count must be whole: atan2 jumps from +pi to -pi on the left,
    // where a goes from 7 to -7, and only a whole count makes the rays meet there.
    const float a = std::atan2(d.y, d.x) / (2 * kPi) * 14.0f;
    const float along = std::fabs(a - std::round(a));
    // The ray's half width, in ray spacings, shrinks from 0.102 at r = 0.25 to 0.012 at r = 1, so
    // the rays taper outwards. Their opacity falls to 0.3 at the rim.
    const float ray = coverage(along - 0.12f * (1.1f - r), 0.05f);
    return over(vec4(vec3(hex(colour)), ray * (1.0f - r * 0.7f)), c);
}

float rain(vec2 p) {
    const vec2 q(p.x + p.y * 0.25f, p.y);  // slanted by the wind
    const float column = std::floor(q.x * 45.0f);
    // Streaks repeat every 1 / 2.5 = 0.4 down a column, and 0.22 of that, 0.088, is drawn. The
    // noise shifts each column by its own amount; without it the streaks would line up in rows.
    const float y = q.y * 2.5f + hash_noise(vec2(column, 1.0f));
    const float across = std::fabs(q.x * 45.0f - column - 0.5f);
    return (y - std::floor(y)) < 0.22f && across < 0.08f ? 0.55f : 0.0f;
}

// The heroine standing with her feet at `feet`, `h` tall, in a dress of `dress`, her long dark hair
// behind her; whatever stands before her (a desk, a sill) is drawn over her afterwards.
vec4 heroine(vec4 c, vec2 p, vec2 feet, float h, const char* dress, const char* hair = "2a2430") {
    const char* skin = "fde7da";
    // The measures below are fractions of h, so the figure scales as a whole. The head's centre is
    // 0.84 h above the feet; with h = 0.62 that is 0.52. Callers that add clothes or props rely on
    // these fractions.
    const vec2 head = feet - vec2(0, 0.84f * h);
    const float r = 0.11f * h;
    // The long hair goes first so that limbs, dress and face cover it. It hangs from 0.92 h down
    // to 0.48 h above the feet.
    c = fill(c, rounded_box(p, head + vec2(0, 0.14f * h), vec2(0.14f * h, 0.22f * h), 0.12f * h), hair);
    // Legs and arms come before the dress, which hides their upper ends: the legs start at 0.3 h,
    // just above the hem at 0.28 h, and the arms at 0.64 h, below the shoulder line at 0.7 h.
    for (float side : {-1.0f, 1.0f}) {
        c = fill(c,
                 stroke(p, feet - vec2(side * 0.05f * h, 0.3f * h), feet - vec2(side * 0.05f * h, 0.01f * h),
                        0.022f * h),
                 skin);
        c = fill(c,
                 stroke(p, feet - vec2(side * 0.09f * h, 0.64f * h), feet - vec2(side * 0.16f * h, 0.4f * h),
                        0.022f * h),
                 skin);
    }
    c = fill(c,
             convex(p, {feet - vec2(0.08f * h, 0.7f * h), feet - vec2(-0.08f * h, 0.7f * h),
                        feet - vec2(-0.17f * h, 0.28f * h), feet - vec2(0.17f * h, 0.28f * h)}),
             dress);
    c = fill(c, box(p, head + vec2(0, 0.12f * h), vec2(0.025f * h, 0.04f * h)), skin);
    c = fill(c, circle(p, head, r), skin);
    c = fill(c, std::max(circle(p, head - vec2(0, 0.02f * h), r * 1.04f), p.y - (head.y - 0.03f * h)), hair);
    for (float side : {-1.0f, 1.0f}) {
        c = fill(c,
                 ellipse_distance(p, head + vec2(side * 0.045f * h, 0.015f * h), vec2(0.014f * h, 0.02f * h)),
                 "3a2a4a");
        // The cheeks use over directly because fill has a fixed edge softness; 0.01 instead of
        // kSoft makes them blush without an outline.
        c = over(vec4(1, 0.5f, 0.6f,
                      0.4f * coverage(ellipse_distance(p, head + vec2(side * 0.07f * h, 0.05f * h),
                                                       vec2(0.022f * h, 0.011f * h)),
                                      0.01f)),
                 c);
    }
    return fill(
        c, std::max(ring(p, head + vec2(0, 0.035f * h), 0.025f * h, 0.005f * h), head.y + 0.045f * h - p.y),
        "c0506a");
}

vec4 moving_in(vec2 p) {
    vec4 c = vertical(p, "5b4f8a", "3f3866");
    // The window on the street's lights.
    const vec2 window(1.08f, 0.36f);
    c = fill(c, box(p, window, {0.36f, 0.26f}), "f5efe6");
    c = fill(c, box(p, window, {0.33f, 0.23f}), "1d2350");
    // The test keeps houses and moon on the glass, as the houses have no lower edge of their own
    // and would otherwise run down the wall.
    if (box(p, window, {0.33f, 0.23f}) < 0) {
        // A lot is 1/9 wide and its points share one noise value, which gives a flat roof at a y
        // between 0.36 and 0.52. The moon's lower edge, 0.22 + 0.045 = 0.265, stays above the
        // highest roof.
        const float lot = std::floor(p.x * 9.0f);
        const float top = 0.36f + 0.16f * hash_noise(vec2(lot, 4.0f));
        if (p.y > top) {
            c = fill(c, -1.0f, "2a2d52");
            const vec2 lit = glm::floor(p * vec2(60.0f, 40.0f));
            const vec2 in = p * vec2(60.0f, 40.0f) - lit;
            if (hash_noise(lit) > 0.55f && in.x > 0.25f && in.x < 0.75f && in.y > 0.25f && in.y < 0.75f)
                c = fill(c, -1.0f, "ffd36b");
        }
        c = fill(c, circle(p, {1.28f, 0.22f}, 0.045f), "fff6d8");
    }
    c = fill(c, stroke(p, {window.x, 0.13f}, {window.x, 0.59f}, 0.012f), "f5efe6");
    c = fill(c, box(p, {0.8f, 0.9f}, {0.8f, 0.12f}), "c9a27e");
    // Moving boxes, one open.
    c = fill(c, box(p, {1.12f, 0.8f}, {0.15f, 0.1f}), "d9a066");
    c = fill(c, box(p, {1.12f, 0.8f}, {0.02f, 0.1f}), "b57f45");
    c = fill(c, box(p, {1.34f, 0.85f}, {0.11f, 0.07f}), "e4b47c");
    c = fill(c, convex(p, {{1.23f, 0.78f}, {1.45f, 0.78f}, {1.5f, 0.72f}, {1.18f, 0.72f}}), "c98f55");
    return heroine(c, p, {0.5f, 0.93f}, 0.62f, "ffb3c7");
}

vec4 rainy_day(vec2 p) {
    vec4 c = vertical(p, "8d9cb8", "cfd8e6");
    c = fill(c, box(p, {0.8f, 0.88f}, {0.8f, 0.13f}), "7d8aa3");
    for (const vec2 puddle : {vec2(0.35f, 0.9f), vec2(1.25f, 0.86f), vec2(0.95f, 0.95f)})
        c = fill(c, ellipse_distance(p, puddle, {0.13f, 0.025f}), "a9b8d4");
    // The rain goes over the street before the heroine is drawn, so no streak crosses her or the
    // umbrella.
    c = over(vec4(1, 1, 1, rain(p)), c);
    const vec2 feet(0.8f, 0.92f);
    c = heroine(c, p, feet, 0.6f, "ffe28a");
    // Her umbrella: a pink dome with a scalloped rim and its handle in her hand.
    const vec2 top = feet - vec2(0, 0.58f);
    // The lower end is her hand: heroine ends the arm at 0.16 h and 0.4 h from the feet, and with
    // h = 0.6 that is 0.096 and 0.24. The upper end disappears under the dome drawn next. A change
    // of her height has to be followed here.
    c = fill(c, stroke(p, top - vec2(0, 0.16f), feet - vec2(-0.1f, 0.24f), 0.008f), "6b4a5a");
    // The maximum with p.y - top.y keeps the upper half of the circle, and each maximum with a
    // negated circle cuts a bite from the rim. The bites sit 0.108 apart with radius 0.055, so
    // they just meet, and the outer ones reach 0.216 + 0.055 = 0.271, past the dome's 0.27.
    float dome = std::max(circle(p, top, 0.27f), p.y - top.y);
    for (int i = 0; i < 5; ++i)
        dome = std::max(dome, -circle(p, top + vec2(-0.216f + 0.108f * float(i), 0.03f), 0.055f));
    c = fill(c, dome, "ff8fb1");
    // Adding 0.01 to the dome's distance shrinks it by that much, which ends the middle rib short
    // of the rim.
    return fill(c, std::max(dome + 0.01f, std::fabs(p.x - top.x) - 0.006f), "e06a92");
}

// The festival street at night: fireworks, a string of lanterns, the stalls.
vec4 festival_street(vec2 p) {
    // The street holds no figure, because summer_festival adds the heroine and chapter_backdrops
    // paints it alone.
    vec4 c = vertical(p, "1b1f4a", "3b2a6b");
    if (p.y < 0.6f) c = over(vec4(1, 1, 1, 0.6f * stars(p, 70.0f, 0.06f)), c);
    c = burst(c, p, {0.3f, 0.25f}, 0.2f, "ffd36b");
    c = burst(c, p, {1.25f, 0.2f}, 0.16f, "ff8fb1");
    c = burst(c, p, {0.95f, 0.38f}, 0.12f, "8fe0ff");
    c = burst(c, p, {0.62f, 0.14f}, 0.08f, "b8f28a");
    c = burst(c, p, {1.5f, 0.42f}, 0.07f, "ffe9a8");
    // The shrine's gate on the hill far behind the stalls.
    c = fill(c, box(p, {1.02f, 0.5f}, {0.13f, 0.012f}), "4a2a55");
    c = fill(c, box(p, {1.02f, 0.53f}, {0.1f, 0.008f}), "4a2a55");
    for (float side : {-1.0f, 1.0f})
        c = fill(c, box(p, {1.02f + side * 0.075f, 0.58f}, {0.009f, 0.08f}), "4a2a55");
    // A string of red lanterns sagging across the street.
    const float string = 0.07f + 0.06f * std::sin(p.x / kAspect * kPi);
    c = fill(c, std::fabs(p.y - string) - 0.004f, "2a2040");
    for (int i = 0; i < 7; ++i) {
        const float x = 0.12f + 0.225f * float(i);
        // The same curve as `string`, but taken at the lantern's own x and not at the point's. The
        // centre is 0.05 lower and the half height 0.04, so the lantern hangs 0.01 below the line.
        // Change both curves together.
        const vec2 at(x, 0.07f + 0.06f * std::sin(x / kAspect * kPi) + 0.05f);
        c = over(vec4(1, 0.6f, 0.3f, 0.5f * glow(p, at, 0.08f)), c);
        c = fill(c, ellipse_distance(p, at, {0.03f, 0.04f}), "e8503a");
    }
    // Stalls along the street, their counters lit, each with a lantern under its awning.
    for (int i = 0; i < 4; ++i) {
        const float x = 0.2f + 0.4f * float(i);
        c = fill(c, box(p, {x, 0.83f}, {0.16f, 0.12f}), "2a1f45");
        c = over(vec4(1, 0.8f, 0.45f, 0.35f * glow(p, {x, 0.8f}, 0.16f)), c);
        c = fill(c, box(p, {x, 0.86f}, {0.14f, 0.018f}), "c98f55");
        c = fill(c, box(p, {x, 0.71f}, {0.18f, 0.025f}), i % 2 ? "f2c14e" : "e8503a");
        c = fill(c, ellipse_distance(p, {x - 0.1f, 0.76f}, {0.018f, 0.025f}), "ffb05a");
    }
    return c;
}

// The heroine in her yukata, its sash over the waist.
vec4 in_yukata(vec4 c, vec2 p, vec2 feet, float h) {
    c = heroine(c, p, feet, h, "6fa8dc");
    // The dress is about 0.11 h wide to each side at this height, so a sash of 0.12 h covers it
    // from edge to edge.
    return fill(c, box(p, feet - vec2(0, 0.56f * h), {0.12f * h, 0.03f * h}), "ff8fb1");
}

vec4 summer_festival(vec2 p) {
    return in_yukata(festival_street(p), p, {0.8f, 0.95f}, 0.62f);
}

vec4 starry_night(vec2 p) {
    vec4 c = vertical(p, "20233d", "2c2f52");
    const vec2 window(0.8f, 0.42f);
    c = fill(c, box(p, window, {0.62f, 0.36f}), "3a3f63");
    const float pane = box(p, window, {0.58f, 0.32f});
    c = fill(c, pane, "0d1030");
    // Stars and glows are limited to the glass here; the noise grid itself covers the whole
    // picture.
    if (pane < 0) {
        c = over(vec4(1, 1, 1, stars(p, 28.0f, 0.22f)), c);
        // The three stars of the belt in a row, with the shoulders and feet of the hunter.
        for (const vec2 star : {vec2(0.95f, 0.33f), vec2(1.02f, 0.31f), vec2(1.09f, 0.29f), vec2(0.9f, 0.15f),
                                vec2(1.16f, 0.13f), vec2(0.88f, 0.5f), vec2(1.18f, 0.47f)}) {
            c = over(vec4(0.8f, 0.9f, 1, 0.5f * glow(p, star, 0.04f)), c);
            c = fill(c, star_shape(p, star, 0.018f, 0.007f, 4), "ffffff");
        }
    }
    c = fill(c, stroke(p, {window.x, 0.1f}, {window.x, 0.74f}, 0.01f), "3a3f63");
    // Her feet lie below the picture, at 1.08. The sill drawn afterwards begins at y = 0.72 and
    // hides her up to about 0.58 h, so she must come before it.
    c = heroine(c, p, {0.55f, 1.08f}, 0.62f, "c7b8ff");
    // The sill she leans on, and the candle of the power cut.
    c = fill(c, box(p, {0.8f, 0.86f}, {0.7f, 0.14f}), "4a4f78");
    c = fill(c, box(p, {0.8f, 0.74f}, {0.72f, 0.02f}), "5d6391");
    const vec2 flame(1.3f, 0.6f);
    c = over(vec4(1, 0.8f, 0.4f, 0.6f * glow(p, flame, 0.2f)), c);
    c = fill(c, box(p, {1.3f, 0.67f}, {0.025f, 0.055f}), "fff3e0");
    return fill(c, ellipse_distance(p, flame, {0.015f, 0.03f}), "ffcf5a");
}

vec4 new_year(vec2 p) {
    vec4 c = vertical(p, "101b3d", "2b1f5c");
    c = burst(c, p, {0.22f, 0.3f}, 0.18f, "ffd36b");
    c = burst(c, p, {1.38f, 0.32f}, 0.17f, "ffe9a8");
    // The countdown clock a minute before midnight.
    const vec2 clock(0.8f, 0.26f);
    c = over(vec4(1, 0.9f, 0.6f, 0.4f * glow(p, clock, 0.3f)), c);
    c = fill(c, circle(p, clock, 0.18f), "c99a3a");
    c = fill(c, circle(p, clock, 0.16f), "fff6e0");
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * kPi / 6;
        // Angle 0 points up and grows clockwise, since y runs down: i = 3 gives (1, 0), the mark
        // at three o'clock.
        const vec2 dir(std::sin(a), -std::cos(a));
        c = fill(c, stroke(p, clock + dir * 0.12f, clock + dir * 0.145f, 0.006f), "4a3a7a");
    }
    c = fill(c, stroke(p, clock, clock + vec2(0, -0.1f), 0.009f), "4a3a7a");
    // One minute is 2 pi / 60 = 0.105 radians, so -0.1 puts the long hand about one minute before
    // the top.
    c = fill(c, stroke(p, clock, clock + vec2(std::sin(-0.1f), -std::cos(-0.1f)) * 0.14f, 0.005f), "e8503a");
    // Confetti falling.
    const vec2 cell = glm::floor(p * vec2(20.0f, 14.0f));
    // The offset gives presence a noise value separate from the colour's. With the same value,
    // only cells above 0.8 would be left and 0.8 * 4 = 3.2 would give them all the last colour.
    // The distance test keeps the paper off the clock, whose radius is 0.18.
    if (hash_noise(cell + vec2(5, 5)) > 0.8f && glm::length(p - clock) > 0.2f) {
        const vec2 in = p * vec2(20.0f, 14.0f) - cell;
        const char* colours[] = {"ff8fb1", "ffd36b", "8fe0ff", "b8f28a"};
        if (in.x > 0.4f && in.x < 0.6f && in.y > 0.3f && in.y < 0.55f)
            c = fill(c, -1.0f, colours[int(hash_noise(cell) * 4) % 4]);
    }
    c = fill(c, box(p, {0.8f, 0.95f}, {0.8f, 0.06f}), "3a2d6b");
    // The feet and h are named because the scarf uses them too: at 0.71 h it lies over the neck
    // and the dress's upper edge at 0.7 h.
    const vec2 feet(0.8f, 0.96f);
    const float h = 0.5f;
    c = heroine(c, p, feet, h, "e8503a");
    // Her white scarf.
    return fill(c, rounded_box(p, feet - vec2(0, 0.71f * h), {0.14f * h, 0.036f * h}, 0.03f * h), "ffffff");
}

vec4 first_cooking(vec2 p) {
    vec4 c = vertical(p, "ffe9c7", "ffdcae");
    // Tiles behind the stove.
    const vec2 tile = p * 12.0f - glm::floor(p * 12.0f);
    if (p.y < 0.62f && (tile.x < 0.05f || tile.y < 0.05f)) c = fill(c, -1.0f, "f2cf9a");
    c = fill(c, box(p, {0.8f, 0.82f}, {0.8f, 0.2f}), "e0a96d");
    c = fill(c, box(p, {0.8f, 0.63f}, {0.8f, 0.02f}), "c98f55");
    // She stands in front of the counter in her apron.
    const vec2 feet(0.42f, 0.98f);
    const float h = 0.74f;
    c = heroine(c, p, feet, h, "8fd3c1");
    c = fill(c, rounded_box(p, feet - vec2(0, 0.46f * h), {0.1f * h, 0.2f * h}, 0.03f * h), "ffffff");
    c = fill(c, stroke(p, feet - vec2(0.1f * h, 0.6f * h), feet - vec2(-0.1f * h, 0.6f * h), 0.01f * h),
             "f07f9c");
    // The stove with a pot steaming and an egg in the pan.
    c = fill(c, box(p, {1.12f, 0.6f}, {0.3f, 0.02f}), "8d99ae");
    c = fill(c, rounded_box(p, {0.96f, 0.49f}, {0.1f, 0.09f}, 0.02f), "b0b6c4");
    c = fill(c, box(p, {0.96f, 0.4f}, {0.12f, 0.012f}), "8d99ae");
    for (float x : {0.92f, 1.0f}) {
        // The steam's middle line swings 0.015 to each side with a wavelength of 2 pi / 40 =
        // 0.157. The maximum on the next line cuts it to y 0.17 to 0.37, just above the lid.
        const float wave = std::fabs(p.x - (x + 0.015f * std::sin(p.y * 40.0f))) - 0.006f;
        c = fill(c, std::max(wave, std::fabs(p.y - 0.27f) - 0.1f), "ffffff", 0.75f);
    }
    c = fill(c, ellipse_distance(p, {1.28f, 0.56f}, {0.12f, 0.035f}), "4a4f5e");
    c = fill(c, stroke(p, {1.4f, 0.56f}, {1.55f, 0.52f}, 0.01f), "4a4f5e");
    c = fill(c, ellipse_distance(p, {1.28f, 0.55f}, {0.06f, 0.02f}), "ffffff");
    return fill(c, ellipse_distance(p, {1.29f, 0.548f}, {0.02f, 0.01f}), "ffb62e");
}

vec4 before_the_exam(vec2 p) {
    vec4 c = vertical(p, "2f3560", "3d4475");
    // The window with a crescent moon.
    c = fill(c, box(p, {0.4f, 0.3f}, {0.22f, 0.18f}), "4d5589");
    c = fill(c, box(p, {0.4f, 0.3f}, {0.2f, 0.16f}), "151a3d");
    // A circle less a second one shifted right and up leaves a crescent on the lower left.
    c = fill(c, std::max(circle(p, {0.46f, 0.24f}, 0.06f), -circle(p, {0.49f, 0.22f}, 0.05f)), "fff3c2");
    c = heroine(c, p, {0.8f, 1.1f}, 0.7f, "9fb4ff");
    // The lamp's light on the desk.
    const vec2 shade(1.25f, 0.42f);
    // The beam is laid over the heroine but before the desk. Its wide, soft lower edge at 0.72 is
    // then covered by the desk top, which starts at 0.715.
    const float cone =
        convex(p, {shade + vec2(-0.06f, 0.04f), shade + vec2(0.06f, 0.04f), {1.5f, 0.72f}, {0.9f, 0.72f}});
    c = over(vec4(1, 0.95f, 0.7f, 0.25f * coverage(cone, 0.03f)), c);
    c = fill(c, box(p, {0.8f, 0.86f}, {0.8f, 0.14f}), "b07a4f");
    c = fill(c, box(p, {0.8f, 0.73f}, {0.8f, 0.015f}), "c98f5f");
    c = fill(c, stroke(p, {1.36f, 0.72f}, {1.32f, 0.5f}, 0.008f), "4a4f5e");
    c = fill(c, stroke(p, {1.32f, 0.5f}, shade, 0.008f), "4a4f5e");
    c = fill(c,
             convex(p, {shade + vec2(-0.03f, -0.05f), shade + vec2(0.03f, -0.05f), shade + vec2(0.07f, 0.04f),
                        shade + vec2(-0.07f, 0.04f)}),
             "ffd36b");
    // Her books in a stack and an open notebook.
    const char* spines[] = {"e8503a", "6fa8dc", "8ac060", "f2c14e"};
    // Drawn from the lowest book up, 0.04 apart and 0.036 thick, so a thin gap shows between them.
    // Every second one is shifted by 0.01 to make the stack uneven.
    for (int i = 0; i < 4; ++i)
        c = fill(c, box(p, {0.3f + 0.01f * float(i % 2), 0.7f - 0.04f * float(i)}, {0.14f, 0.018f}),
                 spines[i]);
    c = fill(c, convex(p, {{0.62f, 0.69f}, {0.98f, 0.69f}, {1.02f, 0.75f}, {0.58f, 0.75f}}), "fdfbf5");
    // The fold down the notebook's middle. Outside the page's height, y 0.69 to 0.75, adding 1
    // pushes the distance far out and nothing is painted.
    return fill(c, std::fabs(p.x - 0.8f) - 0.003f + (p.y < 0.69f || p.y > 0.75f ? 1.0f : 0.0f), "c9c2b5");
}

vec4 wardrobe_secret(vec2 p) {
    vec4 c = vertical(p, "f3e3f0", "e9d2e6");
    c = fill(c, box(p, {0.8f, 0.93f}, {0.8f, 0.07f}), "d8b894");
    // The wardrobe, doors open, clothes on the rail.
    const vec2 wardrobe(1.05f, 0.46f);
    c = fill(c, box(p, wardrobe, {0.3f, 0.42f}), "b98a66");
    c = fill(c, box(p, wardrobe + vec2(0, 0.02f), {0.26f, 0.37f}), "5a3e2f");
    c = fill(c, stroke(p, {0.82f, 0.18f}, {1.28f, 0.18f}, 0.006f), "c9c2b5");
    const char* cloth[] = {"ffb3c7", "9fb4ff", "ffe28a", "8fd3c1"};
    // The clothes hang 0.11 apart and are 0.1 wide at the hem, so neighbours stay 0.01 clear of
    // each other.
    for (int i = 0; i < 4; ++i) {
        const float x = 0.88f + 0.11f * float(i);
        c = fill(c, convex(p, {{x - 0.03f, 0.2f}, {x + 0.03f, 0.2f}, {x + 0.05f, 0.5f}, {x - 0.05f, 0.5f}}),
                 cloth[i]);
    }
    // Each door is 0.84 tall where it meets the wardrobe and 0.8 at its outer edge, which makes it
    // look swung open. Both arms of the conditional name the vector type because a bare braced
    // list cannot stand there.
    for (float side : {-1.0f, 1.0f})
        c = fill(
            c,
            convex(p,
                   side < 0
                       ? std::vector<vec2>{{0.63f, 0.06f}, {0.75f, 0.04f}, {0.75f, 0.88f}, {0.63f, 0.86f}}
                       : std::vector<vec2>{{1.35f, 0.04f}, {1.47f, 0.06f}, {1.47f, 0.86f}, {1.35f, 0.88f}}),
            "a57653");
    // The old box she found, glowing with its secret.
    const vec2 found(1.05f, 0.76f);
    // The glow comes after the wardrobe and clothes, which it lights, and before the box, which
    // keeps its own colours.
    c = over(vec4(1, 0.95f, 0.6f, 0.6f * glow(p, found, 0.22f)), c);
    c = fill(c, box(p, found, {0.11f, 0.06f}), "c7a27a");
    c = fill(c, box(p, found - vec2(0, 0.065f), {0.12f, 0.015f}), "d9b48a");
    c = fill(c, box(p, found, {0.012f, 0.08f}), "ff8fb1");
    c = fill(c, box(p, found + vec2(0, 0.005f), {0.11f, 0.01f}), "ff8fb1");
    for (const vec2 sparkle : {vec2(0.92f, 0.6f), vec2(1.2f, 0.62f), vec2(1.08f, 0.55f)})
        c = fill(c, star_shape(p, sparkle, 0.022f, 0.007f, 4), "fff3a0");
    return heroine(c, p, {0.4f, 0.96f}, 0.62f, "ffd1df");
}

// The album's moments, each drawn for a hair colour (the two heroines).
vec4 first_day(vec2 p, const char* hair) {
    vec4 c = vertical(p, "fce9d8", "f6d3c4");
    const vec2 window(0.5f, 0.34f);
    c = fill(c, box(p, window, {0.28f, 0.2f}), "ffffff");
    c = fill(c, box(p, window, {0.25f, 0.17f}), "bfe3f7");
    c = fill(c, circle(p, window + vec2(0.12f, -0.06f), 0.05f), "fff2b0");
    c = fill(c, stroke(p, {window.x, 0.17f}, {window.x, 0.51f}, 0.01f), "ffffff");
    c = fill(c, box(p, {0.8f, 0.9f}, {0.8f, 0.12f}), "d8b48e");
    // Her suitcase beside her, its handle up.
    c = fill(c, rounded_box(p, {1.2f, 0.78f}, {0.12f, 0.09f}, 0.02f), "e8758f");
    c = fill(c, box(p, {1.2f, 0.78f}, {0.12f, 0.012f}), "c45a74");
    // The ring's centre is on the suitcase's upper edge, 0.78 - 0.09 = 0.69, so half of it stands
    // out as the handle.
    c = fill(c, ring(p, {1.2f, 0.69f}, 0.04f, 0.008f), "6b4a5a");
    return heroine(c, p, {0.95f, 0.93f}, 0.64f, "9fd3f5", hair);
}

vec4 breakfast(vec2 p, const char* hair) {
    vec4 c = vertical(p, "fff4d6", "ffe2b8");
    c = fill(c, circle(p, {1.35f, 0.18f}, 0.09f), "ffd36b");
    // The figure comes before the table, whose top edge at y = 0.7 hides her below about 0.43 h.
    c = heroine(c, p, {0.8f, 1.0f}, 0.7f, "ffb3c7", hair);
    // The table before her: a plate of toast and egg, and a cup of tea.
    c = fill(c, box(p, {0.8f, 0.86f}, {0.75f, 0.15f}), "c98f55");
    c = fill(c, box(p, {0.8f, 0.72f}, {0.75f, 0.02f}), "e4b47c");
    c = fill(c, ellipse_distance(p, {0.62f, 0.7f}, {0.16f, 0.035f}), "ffffff");
    c = fill(c, rounded_box(p, {0.58f, 0.665f}, {0.06f, 0.03f}, 0.012f), "e8b060");
    c = fill(c, ellipse_distance(p, {0.69f, 0.675f}, {0.04f, 0.018f}), "fffaf0");
    c = fill(c, circle(p, {0.69f, 0.675f}, 0.014f), "ffc02e");
    c = fill(c, rounded_box(p, {1.02f, 0.655f}, {0.04f, 0.045f}, 0.01f), "8fd0c8");
    // The handle's ring overlaps the cup's side at x = 1.06 and has the same colour, so the two
    // merge.
    c = fill(c, ring(p, {1.075f, 0.65f}, 0.02f, 0.006f), "8fd0c8");
    return c;
}

vec4 rose_gift(vec2 p, const char* hair) {
    vec4 c = vertical(p, "ffd6e2", "f7b8cc");
    for (int i = 0; i < 9; ++i) {
        // The hearts are evenly spaced across, and the noise of the index sets only their height,
        // between 0.15 and 0.65.
        const vec2 at(0.15f + 0.17f * float(i), 0.15f + 0.5f * hash_noise(vec2(float(i), 3.0f)));
        c = over(vec4(1, 1, 1, 0.5f * coverage(heart(p, at, 0.035f), 0.004f)), c);
    }
    const vec2 feet(0.8f, 0.97f);
    c = heroine(c, p, feet, 0.68f, "ffffff", hair);
    // The rose held up before her chest.
    const vec2 bloom = feet - vec2(-0.08f, 0.44f);
    c = fill(c, stroke(p, bloom, bloom + vec2(0.02f, 0.2f), 0.007f), "3f8a4a");
    c = fill(c, ellipse_distance(p, bloom + vec2(0.04f, 0.1f), {0.03f, 0.012f}), "4fa35a");
    c = fill(c, circle(p, bloom, 0.045f), "d9284f");
    c = fill(c, ring(p, bloom, 0.022f, 0.006f), "a3163a");
    return fill(c, circle(p, bloom, 0.008f), "a3163a");
}

// A row pairs the name its picture is returned under with the function that paints it. Scene is a
// plain function pointer, which lets the table be constexpr.
struct Chapter {
    const char* icon;
    Scene scene;
};

constexpr Chapter kChapters[] = {
    {"memory_01", moving_in},        {"memory_02", rainy_day},        {"memory_03", summer_festival},
    {"memory_04", starry_night},     {"memory_05", new_year},         {"memory_a01", first_cooking},
    {"memory_a02", before_the_exam}, {"memory_a03", wardrobe_secret},
};

}  // namespace

std::vector<NamedPicture> chapter_pictures() {
    std::vector<NamedPicture> out;
    for (const Chapter& chapter : kChapters) {
        out.push_back({chapter.icon, paint(kWidth, kHeight, [scene = chapter.scene](vec2 uv) {
                           vec4 c = scene(vec2(uv.x * kAspect, uv.y));
                           // This replaces the scene's alpha with a card that has rounded corners
                           // and clear margins. It works in uv and not in p, so the margin of 0.01
                           // is 3.84 pixels at the sides but 2.4 above and below, and the corners
                           // are slightly oval.
                           c.a = coverage(rounded_box(uv, vec2(0.5f), vec2(0.49f), 0.04f), 0.005f);
                           return c;
                       })});
    }
    return out;
}

std::vector<NamedPicture> album_pictures(const char* hair) {
    using AlbumScene = vec4 (*)(vec2, const char*);
    const std::pair<const char*, AlbumScene> scenes[] = {
        {"album_01", first_day}, {"album_02", breakfast}, {"album_03", rose_gift}};
    std::vector<NamedPicture> out;
    for (const auto& [name, scene_of] : scenes) {
        // clang cannot capture a structured binding: copy it out first.
        const AlbumScene scene = scene_of;
        // The lambda keeps the `hair` pointer and not its text, so the string must stay valid
        // while the picture is painted. Unlike the chapter pictures, these get no rounded mask and
        // fill their rectangle.
        out.push_back({name, paint(kWidth, kHeight, [scene, hair](vec2 uv) {
                           return scene(vec2(uv.x * kAspect, uv.y), hair);
                       })});
    }
    return out;
}

// 1024 / 640 is 1.6 again, as kAspect requires; another ratio would stretch the lanterns and
// bursts.
std::vector<NamedPicture> chapter_backdrops() {
    // The chapter camera sees 16:9; the backdrop, at the picture's aspect, overlaps its edges.
    return {{"festival_night",
             paint(1024, 640, [](vec2 uv) { return festival_street(vec2(uv.x * kAspect, uv.y)); })}};
}

std::vector<NamedPicture> chapter_girl_pictures() {
    // Her whole figure on a clear ground, twice as tall as wide.
    return {{"girl_festival", paint(160, 320, [](vec2 uv) {
                 // The picture is 160 / 320 = 0.5 wide in units of its height, hence the factor
                 // 0.5 and the middle at 0.25. The arms reach 0.182 * 0.92 = 0.167 to each side,
                 // which fits. Starting from a zero colour leaves the ground around her clear.
                 return in_yukata(vec4(0.0f), vec2(uv.x * 0.5f, uv.y), {0.25f, 0.98f}, 0.92f);
             })}};
}

}  // namespace content
