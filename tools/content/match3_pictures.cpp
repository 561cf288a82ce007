/*
 * Paints a match-three game's pictures in code: gems and their specials, blockers, effects, icons,
 * panels and a backdrop. match3_pictures() lists the names and sizes and hands a painter for each
 * to add(), which runs it at once and stores the finished image. Most painters build a signed
 * distance, negative inside the shape, and turn it into colour with shared helpers such as gem(),
 * round_button() and with_mark(), then lay further layers on top. Coordinates run from 0 to 1 with
 * y downwards, so one painter can serve several picture sizes. Nothing is kept between pictures,
 * and the scattered details come from index or position, so results repeat.
 */
#include "tools/content/match3_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/content/shapes.h"

namespace content {

namespace {

// Both strings are literals, so the pointers stay valid after the list that held them is gone.
struct GemKind {
    const char* name;
    const char* colour;
    Sdf shape;
};

// The table drives both the gem pictures and the sprinkles on the colour bomb, so a new entry adds
// four pictures and changes the sprinkle cycle. The shapes capture `m` by value because they
// outlive this call.
std::vector<GemKind> gem_kinds() {
    const vec2 m(0.5f);
    return {
        {"red", "e0314b", [=](vec2 p) { return circle(p, m, 0.4f); }},
        {"orange", "f58a1f", [=](vec2 p) { return polygon(p, m, 0.43f, 6, 0) - 0.01f; }},
        {"yellow", "f4cf2a",
         [=](vec2 p) {
             return convex(p, {{0.5f, 0.07f}, {0.88f, 0.5f}, {0.5f, 0.93f}, {0.12f, 0.5f}});
         }},
        {"green", "2fbf5b", [=](vec2 p) { return polygon(p, m, 0.42f, 8, kPi / 8); }},
        {"blue", "2e7fe8",
         [=](vec2 p) {
             // The triangle's base lies inside the circle: at y = 0.55 the circle is about 0.316
             // wide on either side and the base reaches 0.3. Only the tip shows, and the smooth
             // minimum rounds the join into a drop.
             return smooth_min(circle(p, {0.5f, 0.6f}, 0.32f),
                               convex(p, {{0.5f, 0.07f}, {0.8f, 0.55f}, {0.2f, 0.55f}}), 0.05f);
         }},
        {"purple", "9b4be0",
         [=](vec2 p) {
             // Adding to a distance shrinks the outline, here by 0.01, while the orange gem's
             // subtraction swells it by the same amount.
             return polygon(p, {0.5f, 0.56f}, 0.44f, 3, -kPi / 2) + 0.01f;
         }},
    };
}

// Bright bands across (or down) a gem, the mark of a line tile.
vec4 with_stripes(const Sdf& sdf, vec2 uv, vec4 c, bool horizontal) {
    const float d = sdf(uv);
    // Outside the gem the picture stays as it was, so the bands cannot spill over the outline.
    if (d > 0) return c;
    const float along = horizontal ? uv.y : uv.x;
    float band = 0;
    for (float at : {0.4f, 0.6f}) band = std::max(band, coverage(std::fabs(along - at) - 0.035f, 0.02f));
    // The bands fade out about 0.03 before the edge, which leaves the gem's rim visible.
    const float inside = coverage(d + 0.03f, 0.02f);
    return over(vec4(1, 1, 0.95f, 0.85f * band * inside), c);
}

// A glowing ring and a sparkle around a gem: the mark of a bomb.
vec4 with_halo(vec2 uv, vec4 c) {
    const float r = glm::length(uv - vec2(0.5f));
    // The ring peaks at radius 0.455 with alpha 0.95 and falls to about 0.35 at 0.03 to either
    // side.
    const vec4 glow(1, 0.95f, 0.7f, std::exp(-std::pow((r - 0.455f) / 0.03f, 2.0f)) * 0.95f);
    const vec2 q = glm::abs(uv - vec2(0.5f));
    // Two crossed rays: each fades fast across its width and slowly along its length. At 0.2
    // straight above the centre the vertical ray still gives exp(-1.4), about 0.25, while the
    // horizontal one gives exp(-6), almost nothing.
    const float sparkle = std::max(std::exp(-(q.x * 30 + q.y * 7)), std::exp(-(q.y * 30 + q.x * 7)));
    return over(vec4(1, 1, 1, std::min(1.0f, sparkle * 1.3f)), over(glow, c));
}

vec4 colour_bomb(vec2 uv) {
    const Sdf ball = [](vec2 p) { return circle(p, vec2(0.5f), 0.41f); };
    vec4 c = gem(ball, uv, hex("3a2a4a"));
    // Leaving here keeps the sprinkles and the highlight inside the ball.
    if (ball(uv) > 0) return c;
    // Sprinkles of every gem colour.
    const auto kinds = gem_kinds();
    for (int i = 0; i < 14; ++i) {
        // The square root spreads the dots evenly over the area instead of crowding the centre.
        // The last one, i = 13, sits at radius 0.34, and with its own 0.045 it still ends inside
        // the ball's 0.41.
        const float a = float(i) * 2.39996f, r = 0.08f + 0.27f * std::sqrt(float(i) / 14.0f);
        const vec2 at = vec2(0.5f) + r * vec2(std::cos(a), std::sin(a));
        // Fourteen dots over six kinds: the first two colours appear three times, the others
        // twice.
        const vec4 dot = hex(kinds[std::size_t(i) % kinds.size()].colour);
        c = over(vec4(vec3(dot), coverage(circle(uv, at, 0.045f), 0.015f)), c);
    }
    return over(vec4(1, 1, 1, 0.55f * coverage(ellipse_distance(uv, {0.37f, 0.3f}, {0.13f, 0.07f}), 0.05f)),
                c);
}

// A rounded square filling the picture, with a lighter top edge.
vec4 tile_square(vec2 uv, vec4 colour, float radius = 0.14f, float inset = 0.03f) {
    const float d = rounded_box(uv, vec2(0.5f), vec2(0.5f - inset), radius);
    vec4 c = mix_colour(colour, colour * vec4(vec3(0.85f), 1), uv.y);
    // The alpha comes from the given colour, so a cell made with 0.2 stays that faint, and the
    // inset leaves a clear gap between neighbouring cells.
    c.a = colour.a * coverage(d, 0.02f);
    return c;
}

vec4 ice(vec2 uv, int layers) {
    const float d = rounded_box(uv, vec2(0.5f), vec2(0.46f), 0.12f);
    if (d > 0.02f) return vec4(0);
    const float frost = value_noise(uv * 9.0f) * 0.5f + value_noise(uv * 23.0f) * 0.5f;
    vec4 c = mix_colour(hex("bfe9ff"), hex("ffffff"), frost * 0.6f + (1 - uv.y) * 0.3f);
    // One, two and three layers give alpha 0.48, 0.68 and 0.88; a fourth would pass 1.
    c.a = (0.28f + 0.2f * float(layers)) * coverage(d, 0.02f);
    // Cracks: thin bright lines, more with each layer.
    for (int k = 0; k < layers + 1; ++k) {
        // One to three layers draw two to four cracks. Each start moves right and each end moves
        // left as k grows, so the later cracks cross the earlier ones.
        const vec2 a(0.15f + 0.23f * float(k), 0.1f), b(0.7f - 0.18f * float(k), 0.9f);
        const vec2 e = b - a;
        const float t = std::clamp(glm::dot(uv - a, e) / glm::dot(e, e), 0.0f, 1.0f);
        // `t` is the place of the nearest point along the crack. It also drives the sine, which
        // shifts the line by up to 0.01 and makes it wavy.
        const float line = glm::length(uv - (a + e * t)) + 0.01f * std::sin(t * 40.0f);
        c = over(vec4(1, 1, 1, 0.7f * coverage(line - 0.006f, 0.008f) * coverage(d, 0.02f)), c);
    }
    // A bright rim on top.
    return over(vec4(1, 1, 1, 0.6f * coverage(std::fabs(d + 0.02f) - 0.01f, 0.015f) * (1 - uv.y)), c);
}

vec4 stone(vec2 uv, int layers) {
    const Sdf block = [](vec2 p) { return rounded_box(p, vec2(0.5f), vec2(0.45f), 0.1f); };
    const float d = block(uv);
    const vec4 shadow = drop_shadow(block, uv, 0.4f);
    // Beyond the block's soft edge only the shadow is painted; the block itself is laid over that
    // same shadow at the end.
    if (d > 0.02f) return shadow;
    const float grain = value_noise(uv * 7.0f) * 0.6f + value_noise(uv * 19.0f) * 0.4f;
    const vec4 base = layers >= 3 ? hex("6c6f7d") : layers == 2 ? hex("8a8d99") : hex("a3a5ad");
    vec4 c = mix_colour(base * vec4(vec3(1.15f), 1), base * vec4(vec3(0.75f), 1), uv.y * 0.7f + grain * 0.4f);
    const vec2 n = gradient(block, uv);
    // A bevel 0.06 wide: edges turned towards the light are mixed a quarter to white, the others a
    // quarter to black.
    if (-d < 0.06f) c = mix_colour(c, glm::dot(n, kLight) > 0 ? vec4(1) : vec4(0, 0, 0, 1), 0.25f);
    // Fewer layers left, more cracks.
    for (int k = 0; k < 4 - layers; ++k) {
        // Three, two and one layers give one, two and three cracks. The sine's phase depends on k,
        // so the cracks do not bend alike.
        const vec2 a(0.5f + 0.12f * float(k), 0.08f + 0.1f * float(k)), b(0.3f - 0.05f * float(k), 0.92f);
        const vec2 e = b - a;
        const float t = std::clamp(glm::dot(uv - a, e) / glm::dot(e, e), 0.0f, 1.0f);
        const float line = glm::length(uv - (a + e * t)) + 0.03f * std::sin(t * 25.0f + float(k));
        c = mix_colour(c, hex("2d2e36"), coverage(line - 0.008f, 0.01f));
    }
    if (layers >= 3) {
        for (vec2 bolt : {vec2(0.2f, 0.2f), vec2(0.8f, 0.2f), vec2(0.2f, 0.8f), vec2(0.8f, 0.8f)}) {
            c = mix_colour(c, hex("c9ccd6"), coverage(circle(uv, bolt, 0.045f), 0.015f));
        }
    }
    // The sign is turned round to ink the rim: at d = -0.005 the value is -0.007 and the texel
    // goes dark, at d = -0.05 it is 0.038 and the stone shows. It follows the cracks and bolts so
    // that the outline covers them.
    c = mix_colour(c, hex("2d2e36"), coverage(-d - 0.012f, 0.01f));
    c.a = coverage(d, 0.012f);
    return over(c, shadow);
}

// A soft four-pointed sparkle.
vec4 sparkle(vec2 uv) {
    // Doubling makes q reach 1 at the picture's edges. The light only decays with distance, so
    // coordinates outside 0 to 1 are fine, which dynamite() relies on.
    const vec2 q = glm::abs(uv - vec2(0.5f)) * 2.0f;
    const float rays = std::max(std::exp(-(q.x * 3 + q.y * 16)), std::exp(-(q.y * 3 + q.x * 16)));
    const float core = std::exp(-glm::dot(q, q) * 10.0f);
    return vec4(1, 1, 1, std::min(1.0f, rays + core));
}

vec4 beam(vec2 uv, bool horizontal) {
    const float across = (horizontal ? uv.y : uv.x) - 0.5f;
    const float along = horizontal ? uv.x : uv.y;
    // The beam is clear at both ends and reaches full strength a twelfth of the length in, about
    // 21 of 256 pixels.
    const float fade = std::min(1.0f, std::min(along, 1 - along) * 12.0f);
    const float glow = std::exp(-std::pow(across / 0.22f, 2.0f));
    const float core = std::exp(-std::pow(across / 0.07f, 2.0f));
    vec4 c = mix_colour(hex("ffe27a"), vec4(1), core);
    c.a = std::min(1.0f, glow * 0.8f + core) * fade;
    return c;
}

vec4 ring(vec2 uv) {
    const float r = glm::length(uv - vec2(0.5f));
    // At the middle of a side, radius 0.5, the glow is down to about 0.04, so the border does not
    // cut it visibly.
    return vec4(1, 0.97f, 0.85f, std::exp(-std::pow((r - 0.42f) / 0.045f, 2.0f)));
}

vec4 shard(vec2 uv, vec4 colour) {
    // The corner lists given to convex() in these painters run clockwise on screen; keep that
    // order when changing one.
    const Sdf s = [](vec2 p) { return convex(p, {{0.2f, 0.15f}, {0.85f, 0.4f}, {0.35f, 0.9f}}); };
    return gem(s, uv, colour);
}

vec4 star(vec2 uv, vec4 colour) {
    const Sdf s = [](vec2 p) { return star_shape(p, {0.5f, 0.54f}, 0.46f, 0.22f, 5); };
    return gem(s, uv, colour);
}

// Three small stars in a row, `lit` of them gold.
vec4 star_row(vec2 uv, int lit) {
    for (int i = 0; i < 3; ++i) {
        // Each third of the width is stretched to 0..1: uv.x = 0.5 falls in the second star at
        // local x = 0.5. The picture must be three times as wide as high, as 96 by 32 is, or the
        // stars are distorted.
        const vec2 local((uv.x - float(i) / 3.0f) * 3.0f, uv.y);
        if (local.x < 0 || local.x > 1) continue;
        return star(local, i < lit ? hex("ffc83a") : hex("8c8a9e"));
    }
    return vec4(0);
}

float arrows(vec2 p, bool horizontal) {
    // Swapping the point's coordinates turns the whole arrow upright and leaves the corner lists
    // as they are.
    const vec2 q = horizontal ? p : vec2(p.y, p.x);
    float d = stroke(q, {0.28f, 0.5f}, {0.72f, 0.5f}, 0.035f);
    // The minimum of two distances joins the shapes, so shaft and heads become one mark without
    // seams.
    d = std::min(d, convex(q, {{0.16f, 0.5f}, {0.33f, 0.36f}, {0.33f, 0.64f}}));
    d = std::min(d, convex(q, {{0.84f, 0.5f}, {0.67f, 0.64f}, {0.67f, 0.36f}}));
    return d;
}

vec4 dynamite(vec2 uv) {
    vec4 c = round_button(uv, hex("4a3a7a"));
    const Sdf stick = [](vec2 p) { return rounded_box(p, {0.48f, 0.58f}, {0.12f, 0.22f}, 0.05f); };
    c = over(gem(stick, uv, hex("e0314b")), c);
    c = with_mark(c, rounded_box(uv, {0.48f, 0.58f}, {0.13f, 0.025f}, 0.01f), hex("f4cf2a"));
    c = with_mark(c, stroke(uv, {0.5f, 0.36f}, {0.62f, 0.24f}, 0.014f), hex("e8d6b0"));
    // The spark is shrunk 2.5 times and centred on (0.64, 0.22), by the fuse's end at (0.62,
    // 0.24).
    return over(sparkle((uv - vec2(0.64f, 0.22f)) * 2.5f + vec2(0.5f)), c);
}

vec4 diamond_icon(vec2 uv) {
    const Sdf s = [](vec2 p) {
        return convex(p, {{0.28f, 0.2f}, {0.72f, 0.2f}, {0.92f, 0.4f}, {0.5f, 0.9f}, {0.08f, 0.4f}});
    };
    vec4 c = gem(s, uv, hex("38b8f2"));
    // Without this return the girdle line, which tests only y, would run across the whole picture.
    if (s(uv) > 0) return c;
    // The girdle line and the crown's facets.
    c = mix_colour(c, hex("bff0ff"), coverage(std::fabs(uv.y - 0.4f) - 0.008f, 0.01f) * 0.8f);
    for (float x : {0.36f, 0.64f})
        c = mix_colour(c, hex("1b7fb5"),
                       coverage(stroke(uv, {x, 0.4f}, {0.5f, 0.88f}, 0.006f), 0.01f) * 0.6f);
    return c;
}

vec4 coin(vec2 uv) {
    vec4 c = round_button(uv, hex("f2b632"));
    const float r = glm::length(uv - vec2(0.5f));
    c = mix_colour(c, hex("c98a14"), coverage(std::fabs(r - 0.33f) - 0.012f, 0.012f));
    // Scaling by 2.2 brings the star's outer radius from 0.46 to about 0.21, inside the groove at
    // 0.33. The factor on the result lowers only its alpha.
    if (r < 0.44f)
        c = over(star(vec2(0.5f) + (uv - vec2(0.5f)) * 2.2f, hex("ffe58a")) * vec4(1, 1, 1, 0.9f), c);
    return c;
}

vec4 clock_icon(vec2 uv) {
    vec4 c = round_button(uv, hex("ffffff"));
    c = with_mark(c, std::fabs(glm::length(uv - vec2(0.5f)) - 0.33f) - 0.025f, hex("4a3a7a"));
    c = with_mark(c, stroke(uv, {0.5f, 0.5f}, {0.5f, 0.28f}, 0.03f), hex("4a3a7a"));
    return with_mark(c, stroke(uv, {0.5f, 0.5f}, {0.66f, 0.56f}, 0.03f), hex("e0314b"));
}

vec4 moves_icon(vec2 uv) {
    vec4 c = round_button(uv, hex("ffffff"));
    c = with_mark(c, stroke(uv, {0.26f, 0.42f}, {0.7f, 0.42f}, 0.03f), hex("4a3a7a"));
    c = with_mark(c, convex(uv, {{0.8f, 0.42f}, {0.64f, 0.54f}, {0.64f, 0.3f}}), hex("4a3a7a"));
    c = with_mark(c, stroke(uv, {0.3f, 0.62f}, {0.74f, 0.62f}, 0.03f), hex("e0314b"));
    return with_mark(c, convex(uv, {{0.2f, 0.62f}, {0.36f, 0.5f}, {0.36f, 0.74f}}), hex("e0314b"));
}

vec4 tick(vec2 uv) {
    vec4 c = round_button(uv, hex("2fbf5b"));
    const float d = std::min(stroke(uv, {0.28f, 0.52f}, {0.44f, 0.68f}, 0.05f),
                             stroke(uv, {0.44f, 0.68f}, {0.74f, 0.34f}, 0.05f));
    return with_mark(c, d);
}

vec4 padlock(vec2 uv) {
    vec4 c = round_button(uv, hex("8c8a9e"));
    c = with_mark(c, rounded_box(uv, {0.5f, 0.6f}, {0.18f, 0.14f}, 0.03f), hex("f2f0f7"));
    // The absolute value turns the circle into a band, and adding 1 below y = 0.46 removes its
    // lower part. That is also the top of the body (0.6 - 0.14), so the arch ends exactly there.
    return with_mark(c, std::fabs(circle(uv, {0.5f, 0.44f}, 0.12f)) - 0.03f + (uv.y > 0.46f ? 1.0f : 0.0f),
                     hex("f2f0f7"));
}

vec4 video(vec2 uv) {
    vec4 c = round_button(uv, hex("ff7a59"));
    return with_mark(c, convex(uv, {{0.4f, 0.3f}, {0.72f, 0.5f}, {0.4f, 0.7f}}) - 0.02f);
}

vec4 node(vec2 uv, const char* colour, bool glow) {
    vec4 c = round_button(uv, hex(colour));
    if (glow) {
        const float r = glm::length(uv - vec2(0.5f));
        // The glow goes under the button, so it shows only where the button is not opaque. The
        // halo of a bomb is laid on top instead.
        c = over(c, vec4(1, 0.9f, 0.5f, 0.7f * std::exp(-std::pow((r - 0.46f) / 0.05f, 2.0f))));
    }
    return c;
}

vec4 backdrop(vec2 uv) {
    vec4 c = mix_colour(hex("4b2f7a"), hex("d86a9c"), uv.y * 0.9f + 0.05f);
    // Soft out-of-focus lights.
    for (int i = 0; i < 18; ++i) {
        // Positions and sizes are hashed from the index, which gives every texel the same lights.
        const vec2 at(hash_noise({float(i), 1.7f}), hash_noise({float(i), 9.1f}));
        const float r = 0.02f + 0.05f * hash_noise({float(i), 4.3f});
        // The 16:9 factor keeps the lights round and fits the 427 by 240 picture; another aspect
        // needs another factor.
        const vec2 q((uv.x - at.x) * 16.0f / 9.0f, uv.y - at.y);
        c = over(vec4(1, 0.9f, 0.95f, 0.18f * coverage(glm::length(q) - r, r * 0.6f)), c);
    }
    return c;
}

// The painter runs before this returns, so it need not outlive the call.
void add(std::vector<NamedPicture>& out, std::string name, int w, int h, const Painter& painter) {
    out.push_back({std::move(name), paint(w, h, painter)});
}

}  // namespace

std::vector<NamedPicture> match3_pictures() {
    std::vector<NamedPicture> out;
    constexpr int kGem = 96;
    for (const GemKind& g : gem_kinds()) {
        const std::string name = std::string("gem_") + g.name;
        const vec4 base = hex(g.colour);
        const Sdf shape = g.shape;
        // Specials keep their gem's shape a little smaller inside their mark.
        const Sdf small = [shape](vec2 p) { return shape(vec2(0.5f) + (p - vec2(0.5f)) / 0.84f) * 0.84f; };
        add(out, name, kGem, kGem, [=](vec2 uv) { return gem(shape, uv, base); });
        add(out, name + "_h", kGem, kGem,
            [=](vec2 uv) { return with_stripes(shape, uv, gem(shape, uv, base), true); });
        add(out, name + "_v", kGem, kGem,
            [=](vec2 uv) { return with_stripes(shape, uv, gem(shape, uv, base), false); });
        // `small` samples the shape at a point pushed out by 1/0.84 and scales the distance back
        // by 0.84, so it remains a proper distance. The red gem's radius 0.4 becomes 0.336, which
        // leaves room for the ring at 0.455.
        add(out, name + "_bomb", kGem, kGem, [=](vec2 uv) { return with_halo(uv, gem(small, uv, base)); });
    }
    add(out, "colour_bomb", kGem, kGem, colour_bomb);

    add(out, "cell_light", 96, 96, [](vec2 uv) { return tile_square(uv, vec4(1, 1, 1, 0.2f)); });
    add(out, "cell_dark", 96, 96, [](vec2 uv) { return tile_square(uv, vec4(1, 1, 1, 0.1f)); });
    add(out, "board_frame", 256, 256, [](vec2 uv) {
        const float d = rounded_box(uv, vec2(0.5f), vec2(0.49f), 0.05f);
        vec4 c = mix_colour(hex("2b2350", 0.88f), hex("1c1738", 0.92f), uv.y);
        // The border covers the outermost 0.01, where d + 0.01 is above zero.
        c = mix_colour(c, hex("f28fb1"), 1 - coverage(d + 0.01f, 0.006f));
        // Multiplying, not assigning, keeps the board translucent.
        c.a *= coverage(d, 0.006f);
        return c;
    });
    // The number in the name is the count of layers the painter receives, so the two blockers
    // share the range 1 to 3.
    for (int layers = 1; layers <= 3; ++layers) {
        add(out, "ice" + std::to_string(layers), 96, 96, [layers](vec2 uv) { return ice(uv, layers); });
        add(out, "stone" + std::to_string(layers), 96, 96, [layers](vec2 uv) { return stone(uv, layers); });
    }
    add(out, "selection", 96, 96, [](vec2 uv) {
        const float d = rounded_box(uv, vec2(0.5f), vec2(0.44f), 0.14f);
        // The glow depends on the squared distance, so it fades on both sides of the outline and
        // leaves the middle clear.
        return vec4(1, 0.97f, 0.8f, std::exp(-std::pow(d / 0.025f, 2.0f)));
    });
    add(out, "spark", 48, 48, sparkle);
    // The picture's sides swap together with the flag, so the beam runs along the longer one.
    add(out, "beam_h", 256, 64, [](vec2 uv) { return beam(uv, true); });
    add(out, "beam_v", 64, 256, [](vec2 uv) { return beam(uv, false); });
    add(out, "ring", 128, 128, ring);
    add(out, "shard_ice", 32, 32, [](vec2 uv) { return shard(uv, hex("cdefff")); });
    add(out, "shard_stone", 32, 32, [](vec2 uv) { return shard(uv, hex("9a9ca6")); });

    add(out, "goal_score", 96, 96, [](vec2 uv) { return star(uv, hex("ffc83a")); });
    add(out, "star", 128, 128, [](vec2 uv) { return star(uv, hex("ffc83a")); });
    add(out, "star_off", 128, 128, [](vec2 uv) { return star(uv, hex("77758a")); });
    for (int lit = 0; lit <= 3; ++lit)
        add(out, "stars_" + std::to_string(lit), 96, 32, [lit](vec2 uv) { return star_row(uv, lit); });
    add(out, "diamond", 64, 64, diamond_icon);
    add(out, "heart", 64, 64, [](vec2 uv) {
        const Sdf s = [](vec2 p) { return heart(p, {0.5f, 0.45f}, 0.4f); };
        return gem(s, uv, hex("ff5d8f"));
    });
    add(out, "coin", 64, 64, coin);
    add(out, "clock", 64, 64, clock_icon);
    add(out, "moves", 64, 64, moves_icon);
    add(out, "tick", 48, 48, tick);
    add(out, "padlock", 64, 64, padlock);
    add(out, "video", 64, 64, video);
    add(out, "booster_horizontal", 96, 96,
        [](vec2 uv) { return with_mark(round_button(uv, hex("2e7fe8")), arrows(uv, true)); });
    add(out, "booster_vertical", 96, 96,
        [](vec2 uv) { return with_mark(round_button(uv, hex("2fbf5b")), arrows(uv, false)); });
    add(out, "booster_dynamite", 96, 96, dynamite);
    // This is the colour bomb's own painter, so a change there alters both pictures.
    add(out, "booster_colour", 96, 96, colour_bomb);

    add(out, "node_done", 64, 64, [](vec2 uv) {
        const float d = std::min(stroke(uv, {0.3f, 0.52f}, {0.45f, 0.66f}, 0.05f),
                                 stroke(uv, {0.45f, 0.66f}, {0.72f, 0.36f}, 0.05f));
        return with_mark(node(uv, "2fbf5b", false), d);
    });
    add(out, "node_current", 64, 64, [](vec2 uv) { return node(uv, "ffb12a", true); });
    add(out, "node_locked", 64, 64, [](vec2 uv) { return node(uv, "8c8a9e", false); });

    // The size is written twice, for the picture and for panel(); change both together. The
    // buttons below follow the same rule.
    add(out, "panel", 380, 300, [](vec2 uv) { return panel(uv, {380, 300}, "fff6ee", "f28fb1"); });
    add(out, "panel_small", 300, 190, [](vec2 uv) { return panel(uv, {300, 190}, "fff6ee", "f28fb1"); });
    add(out, "bar", 190, 440, [](vec2 uv) { return panel(uv, {190, 440}, "3a2f66", "9b86e0"); });
    add(out, "card", 160, 120, [](vec2 uv) { return panel(uv, {160, 120}, "fde8ef", "f7b8cd"); });
    for (const auto& [name, colour] :
         {std::pair{"button_green", "35c26a"}, std::pair{"button_pink", "f2709d"},
          std::pair{"button_blue", "3f8df0"}, std::pair{"button_grey", "9a98ad"},
          std::pair{"button_gold", "f3a925"}}) {
        // The init-capture copies the colour because C++17 does not let a lambda capture a
        // structured binding directly.
        add(out, name, 240, 84, [colour = colour](vec2 uv) { return button(uv, {240, 84}, colour); });
    }
    add(out, "close", 72, 72, [](vec2 uv) {
        const float d = std::min(stroke(uv, {0.34f, 0.34f}, {0.66f, 0.66f}, 0.045f),
                                 stroke(uv, {0.66f, 0.34f}, {0.34f, 0.66f}, 0.045f));
        return with_mark(round_button(uv, hex("f2709d")), d);
    });
    add(out, "badge", 48, 48, [](vec2 uv) { return round_button(uv, hex("f2709d")); });
    add(out, "plus", 56, 56, [](vec2 uv) {
        const float d = std::min(stroke(uv, {0.3f, 0.5f}, {0.7f, 0.5f}, 0.06f),
                                 stroke(uv, {0.5f, 0.3f}, {0.5f, 0.7f}, 0.06f));
        return with_mark(round_button(uv, hex("35c26a")), d);
    });
    add(out, "backdrop", 427, 240, backdrop);
    return out;
}

}  // namespace content
