/*
 * Draws the pantry icons (food, drinks, snacks, cleaning things, decorations and collectables) as
 * flat coloured shapes on tinted tiles. A shape maps a uv position to a signed distance, negative
 * inside, and a colour; the local helpers cut shapes or build new ones, and the group functions
 * pass lists of them to upright_tile(), which returns the finished image. The y coordinate grows
 * upward here, and the lists run from back to front, so a detail stands after the part it lies on.
 * pantry_icons() joins the groups and caches nothing between calls.
 */
#include "tools/content/pantry_pictures.h"

#include <algorithm>
#include <cmath>

#include "tools/content/icon_tiles.h"
#include "tools/content/shapes.h"

namespace content {
namespace {

// A shape cut to the part of it above (or below) a line y = at.
Shape above(Shape s, float at) {
    // The larger of two signed distances is their intersection, so a point is inside only when
    // both the shape and the half plane hold it. With at = 0.54, a point at y = 0.50 gets at least
    // 0.04 and falls outside, whatever s returns. The lambda holds its own copy of s, so it stays
    // valid after this function returns.
    return [=](vec2 uv) {
        auto [d, c] = s(uv);
        return std::pair{std::max(d, at - uv.y), c};
    };
}
Shape below(Shape s, float at) {
    // The line's sign is turned compared with above(). For a disc of radius 0.34 at (0.5, 0.5) cut
    // at 0.5, the point (0.5, 0.6) gives -0.24 for the disc and 0.1 for the line, so 0.1 and
    // outside; (0.5, 0.4) gives -0.24 and -0.1, so -0.1 and inside.
    return [=](vec2 uv) {
        auto [d, c] = s(uv);
        return std::pair{std::max(d, uv.y - at), c};
    };
}
// A glass or cup: a tapering body from `bottom` to `top`.
Shape beaker(float bottom, float top, float half_bottom, float half_top, vec4 colour) {
    // The body is centred on x = 0.5, so a beaker can't be moved sideways. top must be greater
    // than bottom, because their difference is the divisor below. half_top may be the smaller one,
    // which gives a body that narrows upward, as the pudding and the lampshade do.
    return [=](vec2 uv) {
        // The clamp holds the width constant past either end, so the sides don't keep spreading or
        // cross over outside the body.
        const float t = std::clamp((uv.y - bottom) / (top - bottom), 0.0f, 1.0f);
        // For the glass of drink02 at y = 0.47, t is (0.47 - 0.22) / 0.5 = 0.5 and half is 0.14 +
        // 0.05 * 0.5 = 0.165, so the glass covers x from 0.335 to 0.665.
        const float half = half_bottom + (half_top - half_bottom) * t;
        // Intersects the side limit with the bottom and top limits. The side term is measured
        // horizontally, not square to the slanted wall, so it slightly overstates the distance on
        // a taper.
        return std::pair{std::max(std::abs(uv.x - 0.5f) - half, std::max(bottom - uv.y, uv.y - top)), colour};
    };
}
Shape ring(vec2 c, float r, float width, vec4 colour) {
    // abs() folds the inside of the circle onto the outside, leaving a band around its line. width
    // is therefore half the thickness: r = 0.2 with width = 0.11 covers radii from 0.09 to 0.31.
    return [=](vec2 uv) { return std::pair{std::abs(circle(uv, c, r)) - width, colour}; };
}
// Small dots scattered over a region (sprinkles, chocolate chips).
Shape dots(std::vector<vec2> at, float r, vec4 colour) {
    return [=](vec2 uv) {
        // Starts well outside, so an empty list draws nothing.
        float d = 1;
        // The smallest distance is the union of the dots. They share one colour because a shape
        // returns a single colour per point; a second colour needs a second dots() entry, as in
        // snack04.
        for (vec2 p : at) d = std::min(d, circle(uv, p, r));
        return std::pair{d, colour};
    };
}

// Built during static initialisation. hex() reads no global state, so the order in which
// translation units are initialised doesn't matter. Lambdas below can use it without a capture
// because it isn't a local.
const vec4 kWhite = hex("ffffff");

// Each tile is painted while the list is being built, so the returned vector holds finished images
// and no shape outlives this call. In food03 and food06 the bowl is a disc cut at the height of
// its own centre, which puts the flat rim at the widest point. The soup in food03 repeats that
// height, 0.5, and the half width, 0.34, so it meets the rim; change the bowl and the soup
// together.
std::vector<NamedPicture> meals() {
    // The rice ball in food02 spells out the same colour as rice, since its lambda captures
    // nothing; a new shade has to be set in both places.
    const vec4 bowl = hex("f4f4f4"), rice = hex("fffdf6");
    return {
        {"food02",
         upright_tile(
             hex("fff4e4"),
             {[](vec2 uv) {
                  // Subtracting 0.05 from the distance moves the outline out by that much and
                  // rounds the corners of the triangle.
                  return std::pair{polygon(uv, {0.5f, 0.46f}, 0.3f, 3, kPi / 2) - 0.05f, hex("fffdf6")};
              },
              rect({0.5f, 0.3f}, {0.13f, 0.09f}, 0.01f, hex("2a3a2e")),
              disc({0.5f, 0.5f}, 0.05f, hex("d04a5a"))})},
        {"food03", upright_tile(hex("fff0e0"), {below(disc({0.5f, 0.5f}, 0.34f, hex("e05a4a")), 0.5f),
                                                oval({0.5f, 0.5f}, {0.34f, 0.07f}, hex("f0c070")),
                                                rect({0.42f, 0.5f}, {0.12f, 0.012f}, 0.0f, hex("fff4c0")),
                                                disc({0.6f, 0.52f}, 0.07f, kWhite),
                                                disc({0.6f, 0.52f}, 0.035f, hex("f2a020")),
                                                rect({0.68f, 0.66f}, {0.012f, 0.16f}, 0.0f, hex("8a5a3c"))})},
        {"food04",
         upright_tile(hex("fff6e0"),
                      {oval({0.5f, 0.42f}, {0.36f, 0.14f}, bowl), oval({0.4f, 0.46f}, {0.16f, 0.08f}, rice),
                       oval({0.6f, 0.45f}, {0.17f, 0.08f}, hex("d08a2a")),
                       dots({{0.58f, 0.47f}, {0.66f, 0.44f}}, 0.025f, hex("f0a040"))})},
        {"food05", upright_tile(hex("fff8ea"), {oval({0.5f, 0.3f}, {0.32f, 0.07f}, bowl),
                                                oval({0.5f, 0.36f}, {0.26f, 0.07f}, hex("e0a050")),
                                                oval({0.5f, 0.45f}, {0.26f, 0.07f}, hex("e8b060")),
                                                oval({0.5f, 0.54f}, {0.26f, 0.07f}, hex("f0c070")),
                                                rect({0.5f, 0.6f}, {0.06f, 0.03f}, 0.01f, hex("fff0b0")),
                                                oval({0.42f, 0.5f}, {0.05f, 0.08f}, hex("f2b632", 0.8f))})},
        {"food06", upright_tile(hex("f4fff0"), {below(disc({0.5f, 0.46f}, 0.32f, bowl), 0.46f),
                                                disc({0.38f, 0.5f}, 0.1f, hex("6aa040")),
                                                disc({0.56f, 0.52f}, 0.11f, hex("8ac060")),
                                                disc({0.46f, 0.56f}, 0.07f, hex("e0314b")),
                                                disc({0.66f, 0.5f}, 0.06f, hex("e0314b"))})},
    };
}

std::vector<NamedPicture> drinks() {
    return {
        {"drink02", upright_tile(hex("fff6e0"), {beaker(0.22f, 0.72f, 0.14f, 0.19f, hex("e8f4ff", 0.9f)),
                                                 beaker(0.25f, 0.62f, 0.12f, 0.16f, hex("f59a20")),
                                                 ring({0.7f, 0.72f}, 0.08f, 0.03f, hex("f5c040"))})},
        {"drink03", upright_tile(hex("eef8ee"), {rect({0.46f, 0.4f}, {0.2f, 0.16f}, 0.06f, hex("f4f0e8")),
                                                 ring({0.7f, 0.42f}, 0.07f, 0.022f, hex("f4f0e8")),
                                                 oval({0.46f, 0.55f}, {0.19f, 0.04f}, hex("8ab050"))})},
        {"drink04", upright_tile(hex("fff0f4"), {beaker(0.2f, 0.66f, 0.11f, 0.17f, hex("f7a8c0")),
                                                 disc({0.5f, 0.7f}, 0.13f, kWhite),
                                                 disc({0.56f, 0.8f}, 0.05f, hex("e0314b")),
                                                 rect({0.6f, 0.78f}, {0.012f, 0.14f}, 0.0f, hex("f2709d"))})},
        {"drink05",
         upright_tile(hex("fbffe8"), {beaker(0.2f, 0.72f, 0.14f, 0.17f, hex("f6f08a")),
                                      rect({0.44f, 0.5f}, {0.05f, 0.05f}, 0.01f, hex("ffffff", 0.8f)),
                                      rect({0.56f, 0.38f}, {0.05f, 0.05f}, 0.01f, hex("ffffff", 0.8f)),
                                      disc({0.66f, 0.72f}, 0.09f, hex("f4cf2a")),
                                      disc({0.66f, 0.72f}, 0.06f, hex("fff6a0"))})},
        {"drink06",
         upright_tile(
             hex("f6ece4"),
             {rect({0.46f, 0.42f}, {0.2f, 0.17f}, 0.06f, hex("fffdf6")),
              ring({0.7f, 0.44f}, 0.07f, 0.022f, hex("fffdf6")),
              oval({0.46f, 0.58f}, {0.19f, 0.045f}, hex("c08a5a")),
              [](vec2 uv) {
                  // Flipping y mirrors the heart, and its centre has to be given in flipped
                  // coordinates too: 0.425 stands for 1 - 0.425 = 0.575 on the tile, close to the
                  // middle of the coffee surface at 0.58. To move the heart up, make 0.425
                  // smaller.
                  return std::pair{heart({uv.x, 1.0f - uv.y}, {0.46f, 0.425f}, 0.05f), hex("fff4e4")};
              }})},
    };
}

std::vector<NamedPicture> snacks() {
    return {
        {"snack01",
         upright_tile(hex("fff4e4"),
                      {disc({0.4f, 0.42f}, 0.2f, hex("d8a060")), disc({0.62f, 0.58f}, 0.18f, hex("e0b070")),
                       dots({{0.34f, 0.44f}, {0.44f, 0.36f}, {0.42f, 0.5f}, {0.6f, 0.62f}, {0.68f, 0.54f}},
                            0.03f, hex("5a3a2a"))})},
        {"snack02",
         upright_tile(hex("fff0f4"),
                      {[](vec2 uv) {
                           // The top edge falls from 0.62 on the left to 0.52 on the right. At x =
                           // 0.36 it is at about 0.593, and the berry, centred at 0.66 with radius
                           // 0.07, ends at 0.59, so it rests on the slope. Moving the berry
                           // sideways means changing its height as well.
                           return std::pair{
                               convex(uv, {{0.2f, 0.28f}, {0.8f, 0.28f}, {0.8f, 0.52f}, {0.2f, 0.62f}}),
                               hex("fff6e6")};
                       },
                       rect({0.5f, 0.4f}, {0.3f, 0.02f}, 0.0f, hex("f2709d")),
                       disc({0.36f, 0.66f}, 0.07f, hex("e0314b")),
                       oval({0.36f, 0.74f}, {0.04f, 0.02f}, hex("3a8a40"))})},
        {"snack03",
         upright_tile(hex("fff8e6"), {oval({0.5f, 0.26f}, {0.3f, 0.06f}, hex("f4f4f4")),
                                      beaker(0.28f, 0.62f, 0.22f, 0.15f, hex("f6d88a")),
                                      above(beaker(0.28f, 0.62f, 0.22f, 0.15f, hex("9a5a24")), 0.54f),
                                      oval({0.44f, 0.4f}, {0.04f, 0.1f}, hex("fff4c0", 0.7f))})},
        {"snack04",
         upright_tile(hex("fdf0ff"),
                      {ring({0.5f, 0.5f}, 0.2f, 0.11f, hex("e0a060")),
                       ring({0.5f, 0.52f}, 0.19f, 0.08f, hex("f28fb1")),
                       dots({{0.36f, 0.6f}, {0.6f, 0.68f}, {0.68f, 0.48f}, {0.44f, 0.7f}, {0.34f, 0.46f}},
                            0.02f, hex("6fd3ea")),
                       dots({{0.5f, 0.72f}, {0.66f, 0.6f}, {0.32f, 0.54f}}, 0.02f, hex("f4cf2a"))})},
        {"snack05", upright_tile(hex("f4f4ff"), {oval({0.3f, 0.4f}, {0.14f, 0.1f}, hex("f7a8c0")),
                                                 oval({0.5f, 0.62f}, {0.14f, 0.1f}, hex("b8e0a0")),
                                                 oval({0.7f, 0.4f}, {0.14f, 0.1f}, hex("c0a0e0")),
                                                 rect({0.3f, 0.4f}, {0.13f, 0.015f}, 0.0f, hex("fff6ee")),
                                                 rect({0.5f, 0.62f}, {0.13f, 0.015f}, 0.0f, hex("fff6ee")),
                                                 rect({0.7f, 0.4f}, {0.13f, 0.015f}, 0.0f, hex("fff6ee"))})},
        {"snack06",
         upright_tile(hex("eef8ff"), {[](vec2 uv) {
                                          // The cone's flat top at y = 0.56 is 0.28 wide, and the
                                          // first scoop, radius 0.14 around y = 0.58, is nearly as
                                          // wide at that height, so it covers the edge. The scoop
                                          // has to follow the cone in the list. The corners run
                                          // counter-clockwise with y upward, as in snack02.
                                          return std::pair{
                                              convex(uv, {{0.64f, 0.56f}, {0.36f, 0.56f}, {0.5f, 0.12f}}),
                                              hex("e0a860")};
                                      },
                                      disc({0.5f, 0.58f}, 0.14f, hex("fff6e6")),
                                      disc({0.5f, 0.74f}, 0.12f, hex("f7a8c0"))})},
    };
}

// Cuts and overlaps do most of the work here. The snow in coll02 is a disc of radius 0.24 cut at
// 0.4, so it fills the globe from y = 0.28 to 0.4 and stays 0.02 inside the glass. The shells in
// coll04 are discs cut at their own centres, which leaves upper halves with flat bases. The clock
// in deco06 gets its 0.06 wide rim from a white disc of radius 0.26 over a brown one of 0.32, so
// the order of those two matters.
std::vector<NamedPicture> sundries() {
    const vec4 bottle = hex("9ad0f0");
    return {
        {"clean02", upright_tile(hex("f8f0ff"), {rect({0.5f, 0.42f}, {0.16f, 0.24f}, 0.08f, hex("c0a0e0")),
                                         rect({0.5f, 0.72f}, {0.07f, 0.06f}, 0.01f, hex("9070c0")),
                                         disc({0.5f, 0.42f}, 0.07f, kWhite)})},
        {"clean03", upright_tile(hex("eef8ff"), {rect({0.46f, 0.5f}, {0.3f, 0.08f}, 0.05f, kWhite),
                                         rect({0.2f, 0.5f}, {0.05f, 0.06f}, 0.01f, hex("3f8df0")),
                                         rect({0.5f, 0.5f}, {0.2f, 0.025f}, 0.01f, hex("3f8df0"))})},
        {"clean04", upright_tile(hex("eef4ff"), {rect({0.5f, 0.42f}, {0.22f, 0.24f}, 0.05f, bottle),
                                         rect({0.6f, 0.7f}, {0.08f, 0.05f}, 0.01f, hex("3f8df0")),
                                         disc({0.46f, 0.42f}, 0.08f, kWhite)})},
        {"clean05", upright_tile(hex("fff0f4"), {rect({0.5f, 0.44f}, {0.26f, 0.16f}, 0.1f, hex("f7a8c0")),
                                         disc({0.64f, 0.66f}, 0.05f, hex("ffffff", 0.8f)),
                                         disc({0.74f, 0.72f}, 0.03f, hex("ffffff", 0.8f))})},
        {"clean06", upright_tile(hex("fbffe8"), {rect({0.5f, 0.46f}, {0.3f, 0.12f}, 0.04f, hex("f4cf2a")),
                                         rect({0.5f, 0.36f}, {0.3f, 0.04f}, 0.02f, hex("35c26a"))})},
        {"deco02", upright_tile(hex("fff0f4"), {oval({0.5f, 0.4f}, {0.36f, 0.16f}, hex("f2709d")),
                                        oval({0.5f, 0.44f}, {0.3f, 0.1f}, hex("f7a8c0")),
                                        disc({0.5f, 0.45f}, 0.03f, hex("c85a78"))})},
        {"deco03", upright_tile(hex("fff6ee"), {disc({0.32f, 0.74f}, 0.08f, hex("b5783a")), disc({0.68f, 0.74f}, 0.08f, hex("b5783a")),
                                        disc({0.5f, 0.6f}, 0.2f, hex("c98a4a")), oval({0.5f, 0.3f}, {0.22f, 0.16f}, hex("c98a4a")),
                                        oval({0.5f, 0.55f}, {0.08f, 0.06f}, hex("f0d0a0")),
                                        disc({0.42f, 0.64f}, 0.025f, hex("2a2226")), disc({0.58f, 0.64f}, 0.025f, hex("2a2226"))})},
        {"deco04", upright_tile(hex("fff8e6"), {rect({0.5f, 0.2f}, {0.16f, 0.03f}, 0.02f, hex("6c6f7d")),
                                        rect({0.5f, 0.38f}, {0.02f, 0.16f}, 0.0f, hex("6c6f7d")),
                                        beaker(0.52f, 0.76f, 0.22f, 0.12f, hex("ffd36b")),
                                        oval({0.5f, 0.5f}, {0.14f, 0.04f}, hex("fff6c0", 0.8f))})},
        {"deco05", upright_tile(hex("f4fff0"), {beaker(0.18f, 0.36f, 0.13f, 0.17f, hex("d07850")),
                                        rect({0.5f, 0.54f}, {0.08f, 0.18f}, 0.08f, hex("4a9a50")),
                                        rect({0.36f, 0.56f}, {0.05f, 0.1f}, 0.05f, hex("4a9a50")),
                                        rect({0.64f, 0.6f}, {0.05f, 0.09f}, 0.05f, hex("4a9a50")),
                                        disc({0.5f, 0.74f}, 0.04f, hex("f2709d"))})},
        {"deco06", upright_tile(hex("fff6ee"), {disc({0.5f, 0.5f}, 0.32f, hex("b5783a")), disc({0.5f, 0.5f}, 0.26f, kWhite),
                                        [](vec2 uv) {
                                            // Both hands are one shape, joined by the smaller
                                            // distance. They start at the centre and are 0.18 and
                                            // about 0.126 long, so they end inside the white face.
                                            // The red disc comes later and covers the point where
                                            // they meet.
                                            return std::pair{std::min(stroke(uv, {0.5f, 0.5f}, {0.5f, 0.68f}, 0.02f),
                                                                      stroke(uv, {0.5f, 0.5f}, {0.62f, 0.46f}, 0.02f)),
                                                             hex("3a2a4a")};
                                        },
                                        disc({0.5f, 0.5f}, 0.03f, hex("e0314b"))})},
        {"coll01", upright_tile(hex("fdf4ff"), {rect({0.5f, 0.5f}, {0.26f, 0.3f}, 0.03f, hex("c98a4a")),
                                        rect({0.5f, 0.5f}, {0.19f, 0.23f}, 0.01f, hex("bfe9ff")),
                                        disc({0.44f, 0.56f}, 0.07f, hex("f6d4c0")),
                                        below(disc({0.44f, 0.36f}, 0.12f, hex("f2709d")), 0.4f)})},
        {"coll02", upright_tile(hex("eef8ff"), {rect({0.5f, 0.22f}, {0.2f, 0.06f}, 0.03f, hex("b5643a")),
                                        disc({0.5f, 0.52f}, 0.26f, hex("bfe9ff", 0.9f)),
                                        below(disc({0.5f, 0.52f}, 0.24f, kWhite), 0.4f),
                                        rect({0.5f, 0.5f}, {0.04f, 0.09f}, 0.01f, hex("35c26a")),
                                        dots({{0.4f, 0.62f}, {0.58f, 0.66f}, {0.62f, 0.52f}, {0.36f, 0.5f}}, 0.015f,
                                             kWhite)})},
        {"coll03", upright_tile(hex("fff0f4"), {rect({0.5f, 0.34f}, {0.3f, 0.14f}, 0.03f, hex("c85a78")),
                                        rect({0.5f, 0.34f}, {0.3f, 0.015f}, 0.0f, hex("f2c14e")),
                                        rect({0.5f, 0.52f}, {0.015f, 0.06f}, 0.0f, hex("f2c14e")),
                                        disc({0.5f, 0.66f}, 0.09f, hex("f7b8cd")),
                                        [](vec2 uv) {
                                            // As with the heart in drink06, y is flipped and the
                                            // centre with it: 0.34 becomes 1 - 0.34 = 0.66, the
                                            // centre of the pink disc before it.
                                            return std::pair{star_shape({uv.x, 1.0f - uv.y}, {0.5f, 0.34f}, 0.07f, 0.03f, 5),
                                                             hex("f2c14e")};
                                        }})},
        // A jar of seashells with a cork, a pink fan shell and a cream one inside.
        {"coll04", upright_tile(hex("eef8ff"), {beaker(0.2f, 0.7f, 0.2f, 0.17f, hex("cfeefa", 0.9f)),
                                           rect({0.5f, 0.76f}, {0.13f, 0.05f}, 0.02f, hex("c98a4a")),
                                           above(disc({0.4f, 0.3f}, 0.1f, hex("f7a8b8")), 0.3f),
                                           above(disc({0.6f, 0.4f}, 0.09f, hex("fff0d8")), 0.4f),
                                           disc({0.5f, 0.55f}, 0.05f, hex("f6c9a0")),
                                           rect({0.5f, 0.22f}, {0.18f, 0.025f}, 0.01f, hex("f4e2b8"))})},
        // A star lamp: a yellow star glowing on a little wooden stand.
        {"coll05", upright_tile(hex("f6f0fc"), {disc({0.5f, 0.58f}, 0.3f, hex("fff3b0", 0.55f)),
                                           rect({0.5f, 0.2f}, {0.18f, 0.04f}, 0.02f, hex("b5783a")),
                                           rect({0.5f, 0.3f}, {0.025f, 0.08f}, 0.0f, hex("b5783a")),
                                           [](vec2 uv) {
                                               // This star takes uv as it is, so it is mirrored top
                                               // to bottom compared with the one in coll03, and its
                                               // centre is a plain tile position. It shares the
                                               // centre (0.5, 0.58) with the pale disc behind it;
                                               // move both to keep the glow even.
                                               return std::pair{star_shape(uv, {0.5f, 0.58f}, 0.22f, 0.1f, 5),
                                                                hex("f6c94e")};
                                           }})},
        // A white beckoning-cat figurine with a raised paw, a red collar and a golden bell.
        {"coll06", upright_tile(hex("fff4ea"), {oval({0.5f, 0.34f}, {0.2f, 0.17f}, kWhite),
                                           [](vec2 uv) {
                                               // The two triangles mirror each other around x =
                                               // 0.5. Their centres lie about 0.18 from the centre
                                               // of the head, outside its radius of 0.15, so the
                                               // ears stay visible when the head is drawn over
                                               // them.
                                               const float ears = std::min(polygon(uv, {0.38f, 0.76f}, 0.07f, 3, kPi / 2),
                                                                           polygon(uv, {0.62f, 0.76f}, 0.07f, 3, kPi / 2));
                                               // Ears and head are both white, so no seam shows
                                               // where they overlap.
                                               return std::pair{ears, kWhite};
                                           },
                                           disc({0.5f, 0.62f}, 0.15f, kWhite),
                                           oval({0.7f, 0.58f}, {0.05f, 0.09f}, kWhite),
                                           rect({0.5f, 0.48f}, {0.13f, 0.02f}, 0.01f, hex("e0314b")),
                                           disc({0.5f, 0.45f}, 0.03f, hex("f2c14e")),
                                           disc({0.45f, 0.64f}, 0.015f, hex("2a2226")),
                                           disc({0.55f, 0.64f}, 0.015f, hex("2a2226")),
                                           disc({0.5f, 0.6f}, 0.012f, hex("f2709d"))})},
    };
}

}  // namespace

// Returns 32 pictures in a fixed order: meals, drinks, snacks, then sundries. Every call paints
// all of them again, so a caller that needs them more than once should keep the result.
std::vector<NamedPicture> pantry_icons() {
    std::vector<NamedPicture> icons;
    // All four groups are painted before the first pass of the loop. The elements of a braced list
    // are const, so set is taken by value: the move then empties that copy. With a const
    // reference, std::move would quietly copy each image instead.
    for (auto set : {meals(), drinks(), snacks(), sundries()})
        for (auto& picture : set) icons.push_back(std::move(picture));
    return icons;
}

}  // namespace content
