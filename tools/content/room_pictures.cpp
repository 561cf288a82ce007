/*
 * Paints the room screen's flat pictures in code: mood faces, round buttons with white glyphs, the
 * affection bar, the clock and its hand, item frames and heroine cards. A painter turns a picture
 * position, with y running downwards, into a colour; room_pictures passes each one to add, which
 * paints it at a fixed pixel size and appends it to the list under its name. Shapes are signed
 * distances, negative inside: min joins two shapes, max with a negated shape cuts a hole, and
 * coverage or with_mark turns the result into ink. The glyph functions return only a distance, so
 * the button's colour is chosen separately in the kButtons table.
 */
#include "tools/content/room_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/content/hair.h"
#include "tools/content/shapes.h"

namespace content {

namespace {

// The dark ink shared by the mood faces' features, the clock's hour marks and its hand, so they
// match.
constexpr const char* kInk = "4a3a7a";

// Paints at once and stores the finished picture, so the list keeps the order of the calls.
void add(std::vector<NamedPicture>& out, std::string name, int w, int h, const Painter& painter) {
    out.push_back({std::move(name), paint(w, h, painter)});
}

// Distance to a circular band whose centre line has radius r. The width reaches to both sides of
// that line, so 0.018 gives a band 0.036 thick.
float ring(vec2 p, vec2 c, float r, float width) {
    return std::fabs(glm::length(p - c) - r) - width;
}

// A face for mood 1 (sad, blue) to 10 (radiant, gold): the mouth curves from a frown to a wide smile,
// the brows lift, and the happiest get blushing cheeks.
vec4 mood_face(vec2 uv, int mood) {
    // Spreads moods 1 to 10 evenly over 0 to 1: mood 1 gives 0, mood 5 about 0.44 and mood 10
    // gives 1. Colour, mouth and brows all follow this one value.
    const float t = float(mood - 1) / 9.0f;
    const vec4 sad = hex("7fa6e8"), calm = hex("ffd36b"), glad = hex("ff8fb1");
    // Two blends meeting at the calm yellow when t is 0.5, so the colour does not jump between
    // them. Mood 5 lies 0.89 of the way from blue to yellow; mood 10 is fully the pink.
    const vec4 base = t < 0.5f ? mix_colour(sad, calm, t * 2) : mix_colour(calm, glad, t * 2 - 1);
    vec4 c = round_button(uv, base);
    // Outside this circle the plain button is final, which skips the feature work there and keeps
    // every feature off the rim.
    if (circle(uv, vec2(0.5f), 0.4f) > 0) return c;
    const vec4 ink = hex(kInk);
    for (float x : {0.37f, 0.63f}) c = with_mark(c, ellipse_distance(uv, {x, 0.44f}, {0.035f, 0.05f}), ink);
    // The mouth: a parabola through the corners, its bend from -1 (frown) to +1 (smile).
    const float bend = t * 2 - 1;
    float mouth = 1e9f;
    vec2 last(0.36f, 0.64f);
    for (int i = 0; i <= 16; ++i) {
        const float x = 0.36f + 0.28f * float(i) / 16;
        // Runs from -1 at the left corner to +1 at the right, so 1 - s * s is 0 at both corners
        // and 1 in the middle. The corners stay at 0.64 while the middle moves: to 0.57 for mood
        // 1, above the corners and so a frown, and to 0.71 for mood 10.
        const float s = (x - 0.5f) / 0.14f;
        const vec2 at(x, 0.64f + bend * 0.07f * (1 - s * s));
        // Sixteen short strokes joined by min approximate the curve. The first point only starts
        // the line, as it has no earlier point to join to.
        if (i > 0) mouth = std::min(mouth, stroke(uv, last, at, 0.018f));
        last = at;
    }
    c = with_mark(c, mouth, ink);
    // Sad brows lift at the inner ends; glad ones rise level.
    const float worry = std::max(0.0f, 0.5f - t) * 0.06f, rise = std::max(0.0f, t - 0.5f) * 0.04f;
    // At mood 1 the inner end sits at 0.30 and the outer at 0.36, a worried slant; at mood 10 both
    // are at 0.31.
    for (float side : {-1.0f, 1.0f}) {
        const vec2 inner(0.5f + side * 0.07f, 0.33f - worry - rise),
            outer(0.5f + side * 0.19f, 0.33f + worry - rise);
        c = with_mark(c, stroke(uv, inner, outer, 0.012f), ink);
    }
    if (mood >= 8) {
        for (float x : {0.3f, 0.7f})
            c = over(vec4(1, 0.35f, 0.5f,
                          0.45f * coverage(ellipse_distance(uv, {x, 0.56f}, {0.06f, 0.035f}), 0.02f)),
                     c);
    }
    return c;
}

// Glyphs drawn in white over a round button, in picture space.
float bag(vec2 p) {
    const float body = rounded_box(p, {0.5f, 0.58f}, {0.17f, 0.14f}, 0.03f);
    // Adding 1 below the ring's centre makes the distance positive there, so only the upper half
    // is drawn. Several glyphs below open their rings this way; the sum is no longer a true
    // distance, only a way to hide that part.
    const float handle = ring(p, {0.5f, 0.44f}, 0.08f, 0.018f) + (p.y > 0.44f ? 1.0f : 0.0f);
    return std::min(body, handle);
}

float locker(vec2 p) {
    float d = rounded_box(p, {0.5f, 0.52f}, {0.16f, 0.2f}, 0.03f);
    // The slot and the round hole are cut out of the door, so the button's colour shows through
    // them.
    d = std::max(d, -stroke(p, {0.36f, 0.46f}, {0.64f, 0.46f}, 0.012f));
    return std::max(d, -circle(p, {0.5f, 0.6f}, 0.025f));
}

float gift_box(vec2 p) {
    float d = rounded_box(p, {0.5f, 0.6f}, {0.17f, 0.12f}, 0.02f);
    d = std::min(d, rounded_box(p, {0.5f, 0.44f}, {0.2f, 0.045f}, 0.015f));
    // The ribbon is cut before the bow loops are joined on. Cut afterwards, it would also bite
    // into the loops where they meet above the lid.
    d = std::max(d, -stroke(p, {0.5f, 0.4f}, {0.5f, 0.74f}, 0.02f));
    for (float side : {-1.0f, 1.0f}) d = std::min(d, ring(p, {0.5f + side * 0.07f, 0.34f}, 0.05f, 0.016f));
    return d;
}

float list_lines(vec2 p) {
    float d = 1e9f;
    for (float y : {0.38f, 0.5f, 0.62f}) {
        d = std::min(d, circle(p, {0.33f, y}, 0.025f));
        d = std::min(d, stroke(p, {0.42f, y}, {0.68f, y}, 0.022f));
    }
    return d;
}

float calendar_page(vec2 p) {
    float d = rounded_box(p, {0.5f, 0.54f}, {0.18f, 0.17f}, 0.03f);
    // The window has to be cut before the day squares are added, since they lie wholly inside it
    // and would be cut away with it.
    d = std::max(d, -rounded_box(p, {0.5f, 0.58f}, {0.14f, 0.09f}, 0.01f));
    for (float x : {0.4f, 0.6f}) d = std::min(d, stroke(p, {x, 0.31f}, {x, 0.4f}, 0.02f));
    for (float x : {0.42f, 0.5f, 0.58f})
        d = std::min(d, rounded_box(p, {x, 0.58f}, {0.025f, 0.025f}, 0.005f));
    return d;
}

float gem_glyph(vec2 p) {
    // Corners are listed clockwise as seen on screen, the same order as in the other convex calls
    // here.
    return convex(p, {{0.38f, 0.34f}, {0.62f, 0.34f}, {0.72f, 0.46f}, {0.5f, 0.7f}, {0.28f, 0.46f}});
}

float camera_glyph(vec2 p) {
    float d = rounded_box(p, {0.5f, 0.55f}, {0.2f, 0.13f}, 0.03f);
    d = std::min(d, rounded_box(p, {0.43f, 0.4f}, {0.06f, 0.04f}, 0.01f));
    return std::max(d, -ring(p, {0.5f, 0.56f}, 0.065f, 0.018f));
}

float eye(vec2 p) {
    const float lids = std::fabs(ellipse_distance(p, {0.5f, 0.5f}, {0.2f, 0.11f})) - 0.018f;
    return std::min(lids, circle(p, {0.5f, 0.5f}, 0.055f));
}

// A cog wheel: the settings.
float cog(vec2 p) {
    const vec2 q = p - vec2(0.5f);
    // The cosine swings eight times round the circle, one tooth each. The smoothstep flattens its
    // peaks and valleys, giving a rim that steps between radius 0.15 and 0.195 with short slopes.
    const float teeth = 0.5f + 0.5f * std::cos(8.0f * std::atan2(q.y, q.x));
    const float wheel = glm::length(q) - (0.15f + 0.045f * glm::smoothstep(0.35f, 0.65f, teeth));
    return std::max(wheel, -circle(p, {0.5f, 0.5f}, 0.06f));
}

float question(vec2 p) {
    // Only the lower left quarter of the ring is hidden. The stem starts at (0.56, 0.48), which is
    // 0.1 from the ring's centre and so lies on the hook's centre line, leaving no gap.
    const float hook = ring(p, {0.5f, 0.4f}, 0.1f, 0.028f) + ((p.y > 0.42f && p.x < 0.5f) ? 1.0f : 0.0f);
    const float stem = stroke(p, {0.56f, 0.48f}, {0.5f, 0.56f}, 0.028f);
    return std::min({hook, stem, circle(p, {0.5f, 0.67f}, 0.032f)});
}

float menu_lines(vec2 p) {
    float d = 1e9f;
    for (float y : {0.38f, 0.5f, 0.62f}) d = std::min(d, stroke(p, {0.34f, y}, {0.66f, y}, 0.028f));
    return d;
}

float dress(vec2 p) {
    const float hook = ring(p, {0.5f, 0.3f}, 0.04f, 0.012f) + (p.y > 0.31f && p.x < 0.5f ? 1.0f : 0.0f);
    const float top = convex(p, {{0.44f, 0.36f}, {0.56f, 0.36f}, {0.6f, 0.5f}, {0.4f, 0.5f}});
    // The skirt starts at 0.48, a little above the bodice's lower edge at 0.5, so the two overlap
    // without a seam.
    const float skirt = convex(p, {{0.42f, 0.48f}, {0.58f, 0.48f}, {0.7f, 0.72f}, {0.3f, 0.72f}});
    return std::min({hook, top, skirt});
}

float bars(vec2 p) {
    float d = 1e9f;
    const float heights[] = {0.12f, 0.2f, 0.28f};
    for (int i = 0; i < 3; ++i) {
        const float x = 0.36f + 0.14f * float(i);
        // Placing each centre half a height above 0.68 stands all the bars on one line: the middle
        // one, 0.2 high, spans 0.48 to 0.68.
        d = std::min(d, rounded_box(p, {x, 0.68f - heights[i] / 2}, {0.045f, heights[i] / 2}, 0.01f));
    }
    return d;
}

float book(vec2 p) {
    float d = 1e9f;
    // The right page starts from its inner top corner and the left from its outer one, which keeps
    // both clockwise although they mirror each other. The gap from 0.48 to 0.52 is the spine.
    for (float side : {-1.0f, 1.0f})
        d = std::min(
            d,
            convex(p, side < 0
                          ? std::vector<vec2>{{0.3f, 0.36f}, {0.48f, 0.4f}, {0.48f, 0.7f}, {0.3f, 0.66f}}
                          : std::vector<vec2>{{0.52f, 0.4f}, {0.7f, 0.36f}, {0.7f, 0.66f}, {0.52f, 0.7f}}));
    return d;
}

float picture(vec2 p) {
    // Taking the absolute value of a filled box's distance leaves just its outline, here 0.036
    // thick.
    float d = std::fabs(rounded_box(p, {0.5f, 0.52f}, {0.19f, 0.15f}, 0.02f)) - 0.018f;
    d = std::min(d, convex(p, {{0.36f, 0.62f}, {0.46f, 0.48f}, {0.56f, 0.62f}}));
    return std::min(d, circle(p, {0.6f, 0.44f}, 0.035f));
}

float trophy(vec2 p) {
    float d = rounded_box(p, {0.5f, 0.42f}, {0.12f, 0.1f}, 0.06f);
    d = std::min(d, stroke(p, {0.5f, 0.5f}, {0.5f, 0.62f}, 0.025f));
    d = std::min(d, rounded_box(p, {0.5f, 0.66f}, {0.1f, 0.03f}, 0.01f));
    for (float side : {-1.0f, 1.0f}) d = std::min(d, ring(p, {0.5f + side * 0.13f, 0.42f}, 0.05f, 0.014f));
    return d;
}

float star_glyph(vec2 p) {
    return star_shape(p, {0.5f, 0.52f}, 0.22f, 0.1f, 5);
}

float heart_glyph(vec2 p) {
    return heart(p, {0.5f, 0.5f}, 0.2f);
}

float chest(vec2 p) {
    float d = rounded_box(p, {0.5f, 0.58f}, {0.2f, 0.12f}, 0.02f);
    d = std::min(d, rounded_box(p, {0.5f, 0.42f}, {0.2f, 0.06f}, 0.05f));
    // The seam between lid and body and the lock plate are both cut last, so they go through the
    // two joined boxes.
    d = std::max(d, -stroke(p, {0.3f, 0.48f}, {0.7f, 0.48f}, 0.012f));
    return std::max(d, -rounded_box(p, {0.5f, 0.5f}, {0.03f, 0.04f}, 0.01f));
}

float back_arrow(vec2 p) {
    // With the upper left quarter hidden, the arc ends at its leftmost point, x 0.38 and y 0.52.
    // The arrowhead is centred on that x and points down from there.
    const float arc = ring(p, {0.52f, 0.52f}, 0.14f, 0.026f) + (p.x < 0.5f && p.y < 0.52f ? 1.0f : 0.0f);
    return std::min(arc, convex(p, {{0.3f, 0.52f}, {0.46f, 0.52f}, {0.38f, 0.64f}}));
}

// A clipboard with a tick: her requests.
float clipboard(vec2 p) {
    float d = std::fabs(rounded_box(p, {0.5f, 0.54f}, {0.16f, 0.2f}, 0.03f)) - 0.018f;
    d = std::min(d, rounded_box(p, {0.5f, 0.34f}, {0.07f, 0.035f}, 0.015f));
    // The tick's two strokes share the point (0.48, 0.63), so their round ends merge into one
    // corner.
    d = std::min(d, stroke(p, {0.41f, 0.56f}, {0.48f, 0.63f}, 0.022f));
    return std::min(d, stroke(p, {0.48f, 0.63f}, {0.6f, 0.47f}, 0.022f));
}

// One row of the button table: the picture's name, the button's hex colour and a plain function
// giving the glyph's distance.
struct Glyph {
    const char* name;
    const char* colour;
    float (*shape)(vec2);
};

// One round face per button of the room screen, named for what it opens.
const Glyph kButtons[] = {
    {"bt_shop", "f2709d", bag},
    {"bt_lockers", "3f8df0", locker},
    {"bt_grft", "ff7a59", gift_box},
    {"bt_Time", "35c26a", list_lines},
    {"bt_calendar", "f3a925", calendar_page},
    {"bt_Puzzle", "9b4be0", gem_glyph},
    {"bt_SwitchCamera", "3fb6c9", camera_glyph},
    {"bt_hideAndShow", "8a7fd0", eye},
    {"bt_help", "f3a925", question},
    {"bt_setting", "9a98ad", cog},
    {"bt_ment", "8a7fd0", menu_lines},
    {"bt_Dress", "f2709d", dress},
    {"bt_status", "35c26a", bars},
    {"bt_mystrcal", "9b4be0", star_glyph},
    {"memories_gui", "f2709d", book},
    {"album_gui", "3f8df0", picture},
    {"showroom_gui", "f3a925", trophy},
    {"gift_gui", "ff7a59", heart_glyph},
    {"bt_Reward", "f3a925", chest},
    {"CloseMenu", "9a98ad", back_arrow},
    {"bt_mission", "ff7a59", clipboard},
};

// The affection bar's trough and fill, sliced at their round ends.
vec4 bar_face(vec2 uv, vec2 size, const char* top, const char* bottom) {
    // Stretches x by the picture's proportions so that the ends come out as true half circles. At
    // 64 by 32 the aspect is 2, and the box is 1.92 wide and 0.84 high with a corner radius of
    // half its height.
    const float aspect = size.x / size.y;
    const vec2 p(uv.x * aspect, uv.y);
    const float d = rounded_box(p, {aspect / 2, 0.5f}, {aspect / 2 - 0.04f, 0.42f}, 0.42f);
    vec4 c = mix_colour(hex(top), hex(bottom), uv.y);
    c = over(
        vec4(1, 1, 1,
             0.3f * coverage(rounded_box(p, {aspect / 2, 0.3f}, {aspect / 2 - 0.2f, 0.08f}, 0.08f), 0.04f)),
        c);
    // Alpha is replaced after the highlight is blended in, so the bar's outline alone decides what
    // is transparent.
    c.a = coverage(d, 0.02f);
    return c;
}

// What a heroine's card shows of her, as she comes to the room: her hair, eyes and lips (the starting
// look the heroine choice gives her, from the item table).
struct CardLook {
    const char* hair;
    const char* ground;
    bool bob;
    const char* iris;
    const char* lips;
};

// A heroine's portrait for the first start: head and shoulders over a soft ground.
vec4 portrait(vec2 uv, const CardLook& look) {
    vec4 c = mix_colour(hex(look.ground), hex("ffffff"), 0.4f + 0.4f * uv.y);
    // The card is taller than wide, so the drawing space runs 0 to 1 across and 0 to 1.4 down. The
    // layers that follow are painted from back to front, and their order decides what hides what.
    const vec2 p(uv.x, uv.y * 1.4f);
    const float back_hair = look.bob ? rounded_box(p, {0.5f, 0.5f}, {0.26f, 0.22f}, 0.2f)
                                     : rounded_box(p, {0.5f, 0.72f}, {0.27f, 0.42f}, 0.22f);
    c = over(vec4(vec3(hex(look.hair)), coverage(back_hair, 0.01f)), c);
    // Centred on the bottom edge of the card, so only the upper half of the ellipse shows.
    const float shoulders = ellipse_distance(p, {0.5f, 1.4f}, {0.36f, 0.3f});
    c = over(vec4(vec3(hex("fbe3ec")), coverage(shoulders, 0.01f)), c);
    c = over(vec4(vec3(hex("f6d4c0")), coverage(rounded_box(p, {0.5f, 1.02f}, {0.06f, 0.1f}, 0.03f), 0.01f)),
             c);
    const float face = ellipse_distance(p, {0.5f, 0.62f}, {0.19f, 0.24f});
    c = over(vec4(vec3(hex("fde7da")), coverage(face, 0.01f)), c);
    // A cap of hair cut off by a wavy hem between 0.49 and 0.55. The irises start at 0.61, so the
    // fringe stays clear of them.
    const float fringe = std::max(ellipse_distance(p, {0.5f, 0.44f}, {0.23f, 0.17f}),
                                  p.y - (0.52f + 0.03f * std::sin(uv.x * 40)));
    c = over(vec4(vec3(hex(look.hair)), coverage(fringe, 0.01f)), c);
    for (float x : {0.42f, 0.58f}) {
        c = over(
            vec4(vec3(hex(look.iris)), coverage(ellipse_distance(p, {x, 0.66f}, {0.035f, 0.05f}), 0.008f)),
            c);
        c = over(vec4(vec3(hex("2a1e2e")), coverage(circle(p, {x, 0.67f}, 0.016f), 0.006f)), c);
        // The glint is shifted left in both eyes, not mirrored, so the light seems to come from
        // one side.
        c = over(vec4(1, 1, 1, coverage(circle(p, {x - 0.01f, 0.645f}, 0.012f), 0.006f)), c);
        c = over(vec4(1, 0.5f, 0.6f,
                      0.35f * coverage(ellipse_distance(p, {x + (x < 0.5f ? -0.04f : 0.04f), 0.74f},
                                                        {0.04f, 0.02f}),
                                       0.02f)),
                 c);
    }
    // Keeps just the bottom of a small ring, from 0.75 down, as a shallow smile.
    const float smile = ring(p, {0.5f, 0.72f}, 0.05f, 0.01f) + (p.y < 0.75f ? 1.0f : 0.0f);
    c = over(vec4(vec3(hex(look.lips)), coverage(smile, 0.006f)), c);
    // Rounds the card's corners, measured in uv instead of the stretched space so that it fits the
    // whole picture. It must come last because it overwrites the alpha left by the layers.
    c.a = coverage(rounded_box(uv, vec2(0.5f), vec2(0.48f), 0.06f), 0.01f);
    return c;
}

}  // namespace

std::vector<NamedPicture> room_pictures() {
    std::vector<NamedPicture> out;
    // The number is appended without padding, so the names run from xqzs_ic001 to xqzs_ic0010.
    for (int mood = 1; mood <= 10; ++mood)
        add(out, "xqzs_ic00" + std::to_string(mood), 96, 96, [mood](vec2 uv) { return mood_face(uv, mood); });
    for (const Glyph& g : kButtons) {
        add(out, g.name, 96, 96,
            [g](vec2 uv) { return with_mark(round_button(uv, hex(g.colour)), g.shape(uv)); });
    }
    add(out, "bar_back", 64, 32, [](vec2 uv) { return bar_face(uv, {64, 32}, "3a2f66", "574a8a"); });
    add(out, "bar_fill", 64, 32, [](vec2 uv) { return bar_face(uv, {64, 32}, "ff9cbc", "f2507f"); });
    add(out, "clock_face", 96, 96, [](vec2 uv) {
        vec4 c = round_button(uv, hex("ffffff"));
        for (int i = 0; i < 12; ++i) {
            const float a = float(i) * kPi / 6;
            // Sine and negated cosine start at the top and go clockwise, because y points down:
            // mark 0 is straight up and mark 3, at 90 degrees, points right.
            const vec2 dir(std::sin(a), -std::cos(a));
            // Every third mark starts nearer the centre, making it 0.08 long against 0.04 for the
            // others.
            const float inner = i % 3 == 0 ? 0.26f : 0.3f;
            c = with_mark(c, stroke(uv, vec2(0.5f) + dir * inner, vec2(0.5f) + dir * 0.34f, 0.012f),
                          hex(kInk));
        }
        return c;
    });
    // One colour throughout, with alpha alone forming the rounded bar. It is a picture apart from
    // the clock face, which has no hands of its own.
    add(out, "hand", 8, 64, [](vec2 uv) {
        return vec4(vec3(hex(kInk)), coverage(rounded_box(uv, {0.5f, 0.5f}, {0.4f, 0.48f}, 0.3f), 0.05f));
    });
    // The collection box's frame behind an item: rose when it is collected, grey while locked.
    add(out, "qmv_ui_001", 96, 96, [](vec2 uv) { return panel(uv, {96, 96}, "fde8ef", "f28fb1"); });
    add(out, "qmv_ui_047", 96, 96, [](vec2 uv) { return panel(uv, {96, 96}, "d9d6e4", "8c8a9e"); });
    // Mirel: her long black hair, amber eyes and cherry lips; Varra: her chestnut
    // bob, sky-blue eyes and coral lips.
    add(out, "role_Mirel", 256, 320, [](vec2 uv) {
        return portrait(uv, {k_long_hair_colour, "ffd1df", false, "6b3f2a", "d8283c"});
    });
    add(out, "role_Varra", 256, 320, [](vec2 uv) {
        return portrait(uv, {k_role_two_hair_colour, "d6e4ff", true, "2f6fb5", "ff6f61"});
    });
    return out;
}

}  // namespace content
