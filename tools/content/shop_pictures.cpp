/*
 * Builds the shop's item icons, category cards and tab buttons as named images, in three functions
 * that each return a fresh list. Clothes and shoes are 3D renders: one heroine model is paired
 * with each part in turn and passed to the preview renderer. The drawn icons are stacks of layers,
 * functions from a picture position to a signed distance and a colour, which tile or upright_tile
 * turns into an image; the pupils and the tabs go straight to paint. Layers are listed back to
 * front, so reordering them changes what covers what. Two icons copy the entry just before them,
 * so the order of the list matters there as well.
 */
#include "tools/content/shop_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/content/face.h"
#include "tools/content/heroine.h"
#include "tools/content/icon_tiles.h"
#include "tools/content/outfits.h"
#include "tools/content/preview.h"
#include "tools/content/shapes.h"

namespace content {
namespace {

// Scales channels of 0 to 255 down to 0..1 with full alpha: rgb(255, 200, 120) gives about (1,
// 0.78, 0.47, 1). Nothing is clamped, so a larger number leaves a component above 1.
vec4 rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// Three ovals of one colour overlap into a mouth: a wide one centred at y 0.44 and two small ones
// at 0.56, each 0.12 from the middle. The dark line where they meet comes last, or the ovals would
// cover it. Multiplying the whole vec4 by 0.7 lowers its alpha along with its colour.
engine::Image lips(vec4 colour) {
    return tile(
        hex("fff1f3"),
        {oval({0.5f, 0.44f}, {0.3f, 0.1f}, colour), oval({0.38f, 0.56f}, {0.14f, 0.08f}, colour),
         oval({0.62f, 0.56f}, {0.14f, 0.08f}, colour), oval({0.5f, 0.47f}, {0.22f, 0.015f}, colour * 0.7f)});
}
// The arch is the height of the curve in tile units, so 0 would give a straight tapering bar and a
// negative value would bend it the other way.
engine::Image brow(vec4 colour, float arch) {
    return tile(hex("fff6ee"), {[=](vec2 uv) {
                    // Half a sine wave spans x 0.2 to 0.8. With arch 0.05 the centre line runs
                    // from 0.5 at either end to 0.55 at x 0.5.
                    const float y = 0.5f + arch * std::sin((uv.x - 0.2f) / 0.6f * 3.14159f);
                    // The distance is measured straight up and down, which is close enough to a
                    // true one while the arch is shallow. The half thickness tapers from 0.045 in
                    // the middle to about 0.031 at the ends.
                    const float d = std::abs(uv.y - y) - 0.045f * (1.0f - std::abs(uv.x - 0.5f));
                    // Taking the larger distance intersects the band with the strip x 0.18 to
                    // 0.82; without it the sine would carry on across the whole tile.
                    return std::pair{std::max(d, std::abs(uv.x - 0.5f) - 0.32f), colour};
                }});
}
// The two discs span x 0.21 to 0.47 and 0.53 to 0.79, so they leave a gap of 0.06 between them and
// a margin inside the pan behind them. A bigger radius would soon make the two shades touch.
engine::Image shadow(vec4 a, vec4 b) {
    return tile(hex("f8f2ff"), {rect({0.5f, 0.5f}, {0.36f, 0.26f}, 0.06f, hex("e8e0ee")),
                                disc({0.34f, 0.5f}, 0.13f, a), disc({0.66f, 0.5f}, 0.13f, b)});
}
// The half transparent white oval is a highlight: it lets the colour show through, so one layout
// serves dark and light shades.
engine::Image swatch(vec4 colour) {
    return tile(hex("f6f2ee"),
                {disc({0.5f, 0.5f}, 0.3f, colour), oval({0.42f, 0.6f}, {0.1f, 0.05f}, vec4(1, 1, 1, 0.5f))});
}

// The heroine dancing: her skirt flaring out as she turns and her arms as the dance holds them, in a
// pool of light with a note beside her.
struct Arm {
    // Both ends are in the tile's 0..1 coordinates, where a larger y is higher on the figure: a
    // hand at 0.78 with its shoulder at 0.62 is a raised arm.
    vec2 shoulder, hand;
};
// The layers go from the pool of light through skirt, legs and arms to the head, with the hair
// after the head so that it covers the crown. Body, legs and head stay fixed, and the dances
// differ just in the colours and arms passed in, so shoulders have to be placed to suit this one
// body.
engine::Image dancer(vec4 ground, vec4 light, vec4 dress, Arm left, Arm right) {
    const vec4 skin = hex("f6d6c2"), note = hex("8a70c0");
    // Turns an arm into a layer. The inner lambda outlives the call that makes it, so it must hold
    // its own copies of the ends and the skin colour; capturing by reference would leave it
    // reading a parameter that is gone.
    const auto arm = [=](Arm a) {
        return [=](vec2 uv) { return std::pair{stroke(uv, a.shoulder, a.hand, 0.02f), skin}; };
    };
    return upright_tile(
        ground, {oval({0.5f, 0.18f}, {0.3f, 0.07f}, light),
                 [=](vec2 uv) {
                     // The half width grows as y falls: 0.06 at the waist (y 0.6) and 0.06 + 0.3 *
                     // 0.55 = 0.225 at the hem (y 0.3).
                     const float half = 0.06f + (0.6f - uv.y) * 0.55f;
                     // The larger of the two distances keeps what lies both within the slanted
                     // sides and within y 0.3 to 0.6; without the second term the cone would run
                     // on to the bottom of the tile.
                     const float d = std::max(std::abs(uv.x - 0.5f) - half, std::abs(uv.y - 0.45f) - 0.15f);
                     return std::pair{d, dress};
                 },
                 rect({0.46f, 0.24f}, {0.018f, 0.06f}, 0.01f, skin),
                 rect({0.54f, 0.24f}, {0.018f, 0.06f}, 0.01f, skin), arm(left), arm(right),
                 disc({0.5f, 0.7f}, 0.075f, skin), oval({0.5f, 0.75f}, {0.09f, 0.06f}, hex("2a2226")),
                 disc({0.8f, 0.55f}, 0.045f, note), rect({0.84f, 0.65f}, {0.01f, 0.1f}, 0.0f, note)});
}

// The heroine in a part, framed on it, at icon size.
engine::Image worn(const Model& girl, const std::string& part, bool shoes) {
    // The items below point at this model and at the caller's, so both have to stay alive until
    // render_preview returns.
    const Model piece = part_model(part);
    // Heroine and part share the same zero offset, so a part has to be modelled in the heroine's
    // own space to sit on her.
    std::vector<PreviewItem> items{
        {&girl, "", 0, {"girl04_head", "hair21", "varra_hair", "xuankuang"}, {}, vec3(0)},
        {&piece, "", 0, {}, {}, vec3(0)}};
    PreviewCamera cam;
    // Square, and the same size as the pupil icons painted further down.
    cam.width = cam.height = kIconSize;
    cam.background = hex("fde9ef");
    if (shoes) {
        // The shoe camera stands to one side, a little under 1 unit away, and aims at y 0.06,
        // between the heights heroine_bones gives for the foot (0.075) and the toes (0.022).
        cam.eye = {0.35f, 0.35f, 0.9f};
        cam.target = {0.0f, 0.06f, 0.05f};
    } else {
        // The clothes camera looks from straight ahead, about 1.75 units away, and aims just above
        // the hips, so a garment sits in the middle of the frame.
        cam.eye = {0.0f, 1.0f, 1.75f};
        cam.target = {0.0f, 0.92f, 0.0f};
    }
    return render_preview(items, cam);
}

}  // namespace

// Each entry pairs an icon name with its finished picture. The names are the keys the item table
// uses, so renaming one here breaks the match with its item. For clothes and shoes the same string
// also picks the part to render, so there icon name and part name cannot differ.
std::vector<NamedPicture> item_icons() {
    std::vector<NamedPicture> icons;
    // Built once and reused by reference for all 25 renders below, 19 garments and 6 pairs of
    // shoes.
    const Model girl = heroine_model();
    for (const char* part :
         {"body33", "body34", "body35", "body36", "body37", "body38", "body00", "body13", "body14", "body15",
          "body16", "body17", "body18", "body32", "body51", "body52", "body53", "body54", "body55"})
        icons.push_back({part, worn(girl, part, false)});
    for (const char* part : {"shoes27", "shoes28", "shoes29", "shoes30", "shoes10", "shoes00"})
        icons.push_back({part, worn(girl, part, true)});

    // In both hair icons the face is painted after the hair, so the hair shows as a rim around it.
    // The long style adds a box of the same black that reaches past the chin; the short one is a
    // single oval.
    const vec4 black = hex("2a2226"), chestnut = hex("8a5a3c");
    icons.push_back({"hair13", tile(hex("f4eef2"), {oval({0.5f, 0.5f}, {0.28f, 0.34f}, black),
                                                    rect({0.5f, 0.28f}, {0.28f, 0.14f}, 0.05f, black),
                                                    oval({0.5f, 0.55f}, {0.17f, 0.2f}, hex("f6d6c2"))})});
    icons.push_back({"hair21", tile(hex("f4eef2"), {oval({0.5f, 0.48f}, {0.3f, 0.26f}, chestnut),
                                                    oval({0.5f, 0.56f}, {0.17f, 0.2f}, hex("f6d6c2"))})});
    icons.push_back({"ACC00", tile(hex("fff0f4"), {oval({0.34f, 0.5f}, {0.16f, 0.12f}, hex("e8507a")),
                                                   oval({0.66f, 0.5f}, {0.16f, 0.12f}, hex("e8507a")),
                                                   disc({0.5f, 0.5f}, 0.07f, hex("c03060"))})});
    icons.push_back(
        {"ACC01", tile(hex("eef6fc"), {[](vec2 uv) {
                                           // The minimum of several distances is their union, so
                                           // the heart of the flower and its petals form one shape
                                           // in one layer.
                                           float d = circle(uv, {0.5f, 0.5f}, 0.1f);
                                           for (int i = 0; i < 5; ++i) {
                                               // Five petals, 72 degrees apart. The first sits at
                                               // (0.5, 0.33), the second at about (0.66, 0.45).
                                               const float a = float(i) * 2.0f * 3.14159265f / 5.0f;
                                               const vec2 at =
                                                   vec2(0.5f) + 0.17f * vec2(std::sin(a), -std::cos(a));
                                               // A petal of radius 0.13 set 0.17 from the middle
                                               // overlaps its neighbours and the centre circle,
                                               // which leaves no holes between them.
                                               d = std::min(d, circle(uv, at, 0.13f));
                                           }
                                           return std::pair{d, hex("8fc4ee")};
                                       },
                                       disc({0.5f, 0.5f}, 0.08f, hex("ffd75e"))})});
    icons.push_back({"ACC12", tile(hex("f0ecfa"), {rect({0.5f, 0.62f}, {0.36f, 0.05f}, 0.03f, hex("4a3a6a")),
                                                   rect({0.5f, 0.45f}, {0.18f, 0.17f}, 0.05f, hex("5a4a7a")),
                                                   disc({0.5f, 0.4f}, 0.05f, hex("f2c14e"))})});
    icons.push_back({"glass00", tile(hex("eef4fa"), {[](vec2 uv) {
                                         // The absolute value turns each filled lens into its
                                         // outline, with a distance of 0 on the circle itself.
                                         const float d = std::min(std::abs(circle(uv, {0.33f, 0.5f}, 0.13f)),
                                                                  std::abs(circle(uv, {0.67f, 0.5f}, 0.13f)));
                                         // The bridge reaches from x 0.45 to 0.55, while the rims
                                         // end at 0.478 and begin again at 0.522, so it overlaps
                                         // both and the frame looks like one piece.
                                         const float bridge = box(uv, {0.5f, 0.52f}, {0.05f, 0.012f}, 0.0f);
                                         // Subtracting 0.018 gives the outlines their thickness, a
                                         // band from radius 0.112 to 0.148. The bridge is already
                                         // a solid bar and is left as it is.
                                         return std::pair{std::min(d - 0.018f, bridge), hex("3a3a44")};
                                     }})});
    icons.push_back({"haircolor01", swatch(rgb(255, 200, 120))});
    icons.push_back({"haircolor02", swatch(rgb(32, 30, 38))});
    icons.push_back({"haircolor03", swatch(rgb(246, 168, 196))});
    icons.push_back({"lip01", lips(hex("e0506a"))});
    icons.push_back({"lip02", lips(hex("f08a9a"))});
    icons.push_back({"lip03", lips(hex("b02a48"))});
    icons.push_back({"eyebrow01", brow(hex("4a3428"), 0.05f)});
    icons.push_back({"eyebrow02", brow(hex("6a4a34"), 0.02f)});
    icons.push_back({"eyebrow03", brow(hex("2a2220"), 0.08f)});
    icons.push_back({"eyeshadow01", shadow(hex("f0a0b8"), hex("d07090"))});
    icons.push_back({"eyeshadow02", shadow(hex("c0a0e0"), hex("9070c0"))});
    icons.push_back({"eyeshadow03", shadow(hex("f0c080"), hex("c08040"))});
    for (const auto& pupil : pupil_pictures()) {
        // The paint lambda holds this by reference, which works because the picture is painted
        // within the same turn of the loop, while the pupil list still exists.
        const engine::Image& iris = pupil.image;
        icons.push_back({pupil.name, paint(kIconSize, kIconSize, [&iris](vec2 uv) {
                             const float d = box(uv, {0.5f, 0.5f}, {0.46f, 0.46f}, 0.12f);
                             vec4 c = hex("f4f0f6");
                             // Fades the card out across its rounded edge, so the corners of the
                             // icon end up transparent.
                             c.a = coverage(d, 0.01f);
                             // Nearest pixel lookup. At uv.x = 1 the product equals the width, one
                             // past the last column, so the clamp brings it back in range.
                             const int x = std::clamp(int(uv.x * float(iris.width())), 0, iris.width() - 1);
                             const int y =
                                 std::clamp(int((1.0f - uv.y) * float(iris.height())), 0, iris.height() - 1);
                             // The y flip above makes uv.y = 0 read the last row of the source and
                             // uv.y = 1 the first. The bytes become 0..1 floats and the iris is
                             // laid over the card, which shows wherever the iris is transparent.
                             const auto p = iris.get_pixel(x, y);
                             return over(vec4(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f), c);
                         })});
    }
    // The bowls are painted after the rice and hide half of it: the rice spans y 0.38 to 0.62 and
    // the bowl ends at 0.5. The two food icons share this layout and differ in the colour of the
    // bowl.
    const vec4 bowl = hex("f4f4f4"), rice = hex("fffdf6");
    icons.push_back(
        {"food01", tile(hex("fff4e4"), {oval({0.5f, 0.5f}, {0.26f, 0.12f}, rice),
                                        rect({0.5f, 0.38f}, {0.3f, 0.12f}, 0.1f, hex("d05a4a"))})});
    icons.push_back({"food00", tile(hex("fff4e4"), {oval({0.5f, 0.5f}, {0.26f, 0.12f}, rice),
                                                    rect({0.5f, 0.38f}, {0.3f, 0.12f}, 0.1f, bowl * 0.8f)})});
    // Both drinks use the same glass and rim, so a change to the shape of one belongs in the other
    // too.
    icons.push_back(
        {"drink01", tile(hex("eaf6ff"), {rect({0.5f, 0.45f}, {0.16f, 0.24f}, 0.04f, hex("f0a040")),
                                         rect({0.5f, 0.72f}, {0.17f, 0.03f}, 0.01f, hex("ffffff"))})});
    icons.push_back(
        {"drink00", tile(hex("eaf6ff"), {rect({0.5f, 0.45f}, {0.16f, 0.24f}, 0.04f, hex("9ad0f0")),
                                         rect({0.5f, 0.72f}, {0.17f, 0.03f}, 0.01f, hex("ffffff"))})});
    icons.push_back(
        // The rose she makes: a bloom of layered petals on a leafy stem.
        {"gift01", upright_tile(hex("fff0f4"), {rect({0.5f, 0.34f}, {0.022f, 0.2f}, 0.02f, hex("4f9a4a")),
                                                oval({0.4f, 0.34f}, {0.09f, 0.04f}, hex("6ab860")),
                                                oval({0.6f, 0.44f}, {0.09f, 0.04f}, hex("6ab860")),
                                                disc({0.5f, 0.66f}, 0.16f, hex("c8304c")),
                                                disc({0.46f, 0.69f}, 0.1f, hex("e04862")),
                                                disc({0.54f, 0.64f}, 0.08f, hex("e8507a")),
                                                disc({0.5f, 0.67f}, 0.04f, hex("b82842"))})});
    icons.push_back({"clean01", upright_tile(hex("eef8f4"),
                                             {rect({0.5f, 0.42f}, {0.14f, 0.24f}, 0.06f, hex("6ac0a0")),
                                              rect({0.5f, 0.72f}, {0.05f, 0.06f}, 0.01f, hex("3a8a70"))})});
    icons.push_back({"dia01", tile(hex("eef8ff"), {[](vec2 uv) {
                                       // Folding the point into one quarter around the centre lets
                                       // a single edge formula draw all four sides.
                                       const vec2 p = glm::abs(uv - vec2(0.5f, 0.5f));
                                       // The value is 0 on a diamond whose tips lie 0.3 from the
                                       // centre, and -1 in the middle. It is no true distance, as
                                       // it changes about 4.7 times as fast, so a border or a soft
                                       // edge measured in it comes out thinner than on the other
                                       // shapes.
                                       return std::pair{p.x / 0.3f + p.y / 0.3f - 1.0f, hex("6fd3ea")};
                                   }})});
    // Copies the diamond added just above. An icon inserted between the two lines would be copied
    // instead. The new entry is complete before push_back can move the list's storage, so reading
    // from back() here is valid.
    icons.push_back({"90001", icons.back().image});
    icons.push_back({"gold01", tile(hex("fff8e6"), {disc({0.5f, 0.5f}, 0.3f, hex("f2c14e")),
                                                    disc({0.5f, 0.5f}, 0.2f, hex("e0a830"))})});
    icons.push_back(
        {"qmv_ic_003",
         tile(hex("fff0f4"), {disc({0.4f, 0.56f}, 0.14f, hex("e8507a")),
                              disc({0.6f, 0.56f}, 0.14f, hex("e8507a")), [](vec2 uv) {
                                  const vec2 p = uv - vec2(0.5f, 0.5f);
                                  return std::pair{std::abs(p.x) + (0.1f - p.y) * 0.9f - 0.2f, hex("e8507a")};
                              }})});
    icons.push_back({"pose01", upright_tile(hex("fdf4ff"),
                                            {disc({0.5f, 0.7f}, 0.09f, hex("f6d6c2")),
                                             rect({0.5f, 0.45f}, {0.07f, 0.16f}, 0.05f, hex("c070c0")),
                                             rect({0.36f, 0.55f}, {0.14f, 0.03f}, 0.02f, hex("c070c0")),
                                             rect({0.64f, 0.62f}, {0.14f, 0.03f}, 0.02f, hex("c070c0"))})});
    icons.push_back(
        {"film01", tile(hex("f0f0f4"), {rect({0.5f, 0.5f}, {0.32f, 0.22f}, 0.02f, hex("3a3a44")),
                                        rect({0.5f, 0.5f}, {0.2f, 0.14f}, 0.01f, hex("9ad0f0"))})});
    // Also a copy of the entry before it, so it has to stay directly after film01.
    icons.push_back({"film02", icons.back().image});
    icons.push_back(
        {"yogamat01", tile(hex("f4fff0"), {rect({0.5f, 0.4f}, {0.32f, 0.08f}, 0.04f, hex("8ac060")),
                                           disc({0.78f, 0.52f}, 0.12f, hex("6aa040"))})});
    // Her dances, each in its own dress and light, her arms as the dance holds them.
    struct Dance {
        const char* icon;
        // Hex colours passed to dancer: the tile's ground, the pool of light and the dress.
        const char *ground, *light, *dress;
        Arm left, right;
    };
    for (const Dance& d : {
             Dance{"dance01",
                   "f6f0fc",
                   "f6e6a8",
                   "f07f9c",
                   {{0.38f, 0.62f}, {0.38f, 0.78f}},
                   {{0.62f, 0.62f}, {0.62f, 0.78f}}},  // arms up as she spins
             Dance{"dance02",
                   "eef6ff",
                   "d6ecff",
                   "6fa8e8",
                   {{0.45f, 0.62f}, {0.3f, 0.66f}},
                   {{0.55f, 0.62f}, {0.7f, 0.66f}}},  // arms out in a twirl
             Dance{"dance03",
                   "fff6e8",
                   "ffe2a8",
                   "f2a040",
                   {{0.45f, 0.63f}, {0.36f, 0.8f}},
                   {{0.55f, 0.62f}, {0.7f, 0.58f}}},  // a hop, one arm thrown up
             Dance{"dance04",
                   "fff0f6",
                   "fcd2e2",
                   "c070c0",
                   {{0.45f, 0.63f}, {0.36f, 0.84f}},
                   {{0.55f, 0.6f}, {0.62f, 0.5f}}},  // waving high
             Dance{"dance05",
                   "f0fbf4",
                   "d2f2de",
                   "5ab88a",
                   {{0.45f, 0.62f}, {0.38f, 0.52f}},
                   {{0.55f, 0.62f}, {0.62f, 0.52f}}},  // a shy sway, hands at her waist
             Dance{"dance06",
                   "f4f0ff",
                   "fff3b0",
                   "e0314b",
                   {{0.45f, 0.63f}, {0.3f, 0.82f}},
                   {{0.55f, 0.63f}, {0.7f, 0.82f}}},  // the finale, arms wide
         })
        icons.push_back({d.icon, dancer(hex(d.ground), hex(d.light), hex(d.dress), d.left, d.right)});
    // More gifts, poses and the compositions' pictures ("ui/icon/<composition id>").
    const vec4 fur = hex("c08a5a"), pose = hex("c070c0"), skin = hex("f6d6c2");
    // The bear is built from discs of one fur colour that merge where they overlap; the muzzle
    // comes last to lie on the head.
    icons.push_back(
        {"gift02",
         upright_tile(hex("fff4ea"), {disc({0.5f, 0.42f}, 0.2f, fur), disc({0.5f, 0.7f}, 0.14f, fur),
                                      disc({0.38f, 0.82f}, 0.06f, fur), disc({0.62f, 0.82f}, 0.06f, fur),
                                      oval({0.5f, 0.66f}, {0.05f, 0.035f}, hex("6a4028"))})});
    icons.push_back({"gift03", tile(hex("f6f0fc"), {rect({0.5f, 0.4f}, {0.28f, 0.16f}, 0.03f, hex("8a5ab0")),
                                                    rect({0.5f, 0.6f}, {0.3f, 0.05f}, 0.02f, hex("b08ad0")),
                                                    disc({0.5f, 0.4f}, 0.06f, hex("f2c14e"))})});
    // The pose icons keep the same ground, skin and clothing colours, and the placement of head,
    // body and limb alone tells them apart.
    icons.push_back(
        {"pose02", upright_tile(hex("fdf4ff"), {disc({0.5f, 0.7f}, 0.09f, skin),
                                                rect({0.5f, 0.45f}, {0.07f, 0.16f}, 0.05f, pose),
                                                rect({0.66f, 0.7f}, {0.03f, 0.14f}, 0.02f, pose)})});
    icons.push_back(
        {"pose03", upright_tile(hex("fdf4ff"), {disc({0.48f, 0.68f}, 0.09f, skin),
                                                rect({0.5f, 0.42f}, {0.08f, 0.16f}, 0.05f, pose),
                                                rect({0.56f, 0.58f}, {0.03f, 0.09f}, 0.02f, pose)})});
    icons.push_back(
        {"pose04", upright_tile(hex("fdf4ff"), {disc({0.42f, 0.62f}, 0.09f, skin),
                                                rect({0.5f, 0.36f}, {0.18f, 0.08f}, 0.05f, pose),
                                                rect({0.42f, 0.46f}, {0.06f, 0.1f}, 0.04f, pose)})});
    icons.push_back({"1", tile(hex("fff4e4"), {oval({0.5f, 0.5f}, {0.28f, 0.12f}, hex("fffdf6")),
                                               disc({0.42f, 0.52f}, 0.07f, hex("f2c14e")),
                                               rect({0.64f, 0.5f}, {0.06f, 0.1f}, 0.02f, hex("f0f0f0"))})});
    icons.push_back({"2", tile(hex("fff0f4"), {disc({0.4f, 0.62f}, 0.1f, hex("e8507a")),
                                               disc({0.6f, 0.62f}, 0.1f, hex("f07f9c")),
                                               disc({0.5f, 0.72f}, 0.1f, hex("d04060")),
                                               rect({0.5f, 0.36f}, {0.04f, 0.16f}, 0.02f, hex("6ac060"))})});
    icons.push_back(
        {"3", upright_tile(hex("fff4f6"), {rect({0.5f, 0.4f}, {0.26f, 0.14f}, 0.04f, hex("fff0e0")),
                                           rect({0.5f, 0.52f}, {0.26f, 0.04f}, 0.02f, hex("f07f9c")),
                                           disc({0.5f, 0.64f}, 0.06f, hex("e0304a"))})});
    icons.push_back({"4", upright_tile(hex("fff0f4"), {[](vec2 uv) {
                                                           // Distance to a circle line of radius 0.24; with
                                                           // 0.035 taken off below it becomes a band from 0.205
                                                           // to 0.275. The disc that follows is centred at y
                                                           // 0.74, which is 0.5 + 0.24, so it sits on the band.
                                                           const float d =
                                                               std::abs(glm::length(uv - vec2(0.5f)) - 0.24f);
                                                           return std::pair{d - 0.035f, hex("e8507a")};
                                                       },
                                                       disc({0.5f, 0.74f}, 0.07f, hex("d04060"))})});
    icons.push_back(
        {"5", upright_tile(hex("fff4ea"), {disc({0.5f, 0.46f}, 0.17f, fur), disc({0.5f, 0.7f}, 0.12f, fur),
                                           disc({0.34f, 0.4f}, 0.07f, hex("e8507a")),
                                           disc({0.66f, 0.4f}, 0.07f, hex("f07f9c"))})});
    // The picture of something not collected yet: a padlock.
    icons.push_back(
        {"Lock", upright_tile(hex("eeeaf2"),
                              {[](vec2 uv) {
                                   // Scaling y by 0.9 before measuring stretches the ring upwards:
                                   // its middle line is 0.13 from the centre sideways and about
                                   // 0.144 vertically.
                                   const float ring =
                                       std::abs(glm::length((uv - vec2(0.5f, 0.6f)) * vec2(1.0f, 0.9f)) -
                                                0.13f) -
                                       0.035f;
                                   // Keeps the part of the ring above y 0.6, which makes the
                                   // shackle; the body and the keyhole follow as separate layers.
                                   return std::pair{std::max(ring, 0.6f - uv.y), hex("9a98ad")};
                               },
                               rect({0.5f, 0.42f}, {0.2f, 0.15f}, 0.04f, hex("b0aec2")),
                               disc({0.5f, 0.44f}, 0.04f, hex("6a687d"))})});
    return icons;
}

// Some cards repeat the drawing of an item icon, such as the rice bowl of food01 and the diamond
// of dia01. The shapes are written out again here, so a change to one does not reach the other.
std::vector<NamedPicture> shop_card_pictures() {
    return {{"qmv_ui_sdtb01", tile(hex("fde9ef"), {rect({0.5f, 0.62f}, {0.12f, 0.12f}, 0.04f, hex("f07f9c")),
                                                   [](vec2 uv) {
                                                       // a skirt widening downwards
                                                       const float half = 0.12f + (0.5f - uv.y) * 0.5f;
                                                       // The skirt covers y 0.18 to 0.5. At 0.5 its half
                                                       // width is 0.12, the same as the bodice, so the two
                                                       // join without a step; at 0.18 it has grown to 0.28.
                                                       return std::pair{
                                                           std::max(std::abs(uv.x - 0.5f) - half,
                                                                    std::max(uv.y - 0.5f, 0.18f - uv.y)),
                                                           hex("f07f9c")};
                                                   }})},
            {"qmv_ui_sdtb02", tile(hex("fff4e4"), {oval({0.5f, 0.5f}, {0.26f, 0.12f}, hex("fffdf6")),
                                                   rect({0.5f, 0.38f}, {0.3f, 0.12f}, 0.1f, hex("d05a4a"))})},
            {"qmv_ui_sdtb04", tile(hex("f4fff0"), {rect({0.5f, 0.42f}, {0.26f, 0.2f}, 0.04f, hex("8ac060")),
                                                   disc({0.5f, 0.68f}, 0.1f, hex("f2c14e"))})},
            {"qmv_ui_sdtb05", tile(hex("eef8ff"), {[](vec2 uv) {
                                       const vec2 p = glm::abs(uv - vec2(0.5f, 0.5f));
                                       return std::pair{p.x / 0.3f + p.y / 0.3f - 1.0f, hex("6fd3ea")};
                                   }})},
            {"qmv_ui_sdtb06", tile(hex("fff0f4"), {rect({0.5f, 0.5f}, {0.3f, 0.2f}, 0.04f, hex("f07f9c"))})},
            {"bag_empty",
             tile(hex("fff0f4"), {[](vec2 uv) {
                                      // A ring of radius 0.14 whose band reaches 0.03 to either
                                      // side of the line.
                                      const float ring = std::abs(circle(uv, {0.5f, 0.34f}, 0.14f)) - 0.03f;
                                      // Cuts the ring at y 0.34 and keeps the half with smaller y,
                                      // which leaves an arch for the handle.
                                      return std::pair{std::max(ring, uv.y - 0.34f), hex("c85a78")};
                                  },
                                  rect({0.5f, 0.58f}, {0.28f, 0.22f}, 0.07f, hex("f07f9c")),
                                  rect({0.5f, 0.5f}, {0.28f, 0.02f}, 0.0f, hex("c85a78")),
                                  disc({0.5f, 0.5f}, 0.05f, hex("f2c14e"))})}};
}

std::vector<NamedPicture> shop_tab_pictures() {
    // The kit's pill buttons: rose for the chosen tab, blush for the others.
    const auto pill = [](const char* colour) {
        // The size appears twice, once for the image and once for button, which needs it in
        // pixels; the two must be changed together. The lambda copies just the colour's pointer,
        // which stays valid because the callers pass string literals.
        return paint(170, 64, [=](vec2 uv) { return button(uv, {170, 64}, colour); });
    };
    return {{"qmv_ui_026", pill("f2709d")}, {"qmv_ui_027", pill("f7c6d6")}};
}

}  // namespace content
