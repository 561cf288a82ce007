/*
 * Builds the furnished room as one model out of boxes, flat panels and a disc, with meshes made
 * from distance functions for the soft and rounded things. room_model registers the materials,
 * some painted by small functions of uv, adds each piece with the index of its material, places
 * the lights and takes the finished model out of the builder. The whole model is mirrored as the
 * last step, so pieces are added before that, in unmirrored numbers.
 */
#include "tools/content/room.h"

#include <algorithm>
#include <cmath>

#include "tools/content/paint.h"
#include "tools/content/room_shapes.h"
#include "tools/content/sdf.h"

namespace content {
namespace {

constexpr float k_wall_height = 2.7f;
// Inner faces of the room, 4.8 wide and 4.6 deep. Much of the furniture below is placed by
// absolute numbers, so changing these bounds moves the walls but not the furniture.
const vec3 k_room_lo(-2.4f, 0.0f, -2.6f), k_room_hi(2.4f, k_wall_height, 2.0f);

}  // namespace

Model room_model() {
    ShapeBuilder room;
    const Painter planks = [](vec2 uv) {
        const float row = std::floor(uv.y * 6);
        // Each plank gets one shade, and plank ends shift by half a plank from row to row: in row
        // 0 they fall at uv.x = 0.5, in row 1 at 0.25 and 0.75.
        const float shade = 0.9f + 0.12f * hash_noise({row, std::floor(uv.x * 2 + row * 0.5f)});
        vec4 c = hex("d9a877") * vec4(vec3(shade), 1);
        c = mix_colour(c, hex("b98a5e"), value_noise({uv.x * 40, uv.y * 6 * 8}) * 0.35f);
        if (glm::fract(uv.y * 6) < 0.04f) c = hex("9c7050");
        return c;
    };
    const Painter wallpaper = [](vec2 uv) {
        vec4 c = hex("fbe9df");
        const vec2 cellp = glm::fract(uv * 10.0f) - vec2(0.5f);
        c = mix_colour(c, hex("f4c9c9"), coverage(glm::length(cellp) - 0.08f, 0.06f));
        if (std::abs(glm::fract(uv.x * 10.0f) - 0.5f) < 0.01f) c = mix_colour(c, hex("f6dcd2"), 1);
        return c;
    };
    const Painter rug = [](vec2 uv) {
        const float r = glm::length(uv - vec2(0.5f)) * 2;
        vec4 c = hex("f6f0e4");
        // The rings must be tested from the outside in, as a radius of 0.9 would pass all three
        // tests.
        if (r > 0.86f)
            c = hex("e79aa8");
        else if (r > 0.8f)
            c = hex("f6f0e4");
        else if (r > 0.72f)
            c = hex("9cc7d9");
        return mix_colour(c, c * vec4(vec3(0.92f), 1), value_noise(uv * 60.0f));
    };
    const Painter quilt = [](vec2 uv) {
        const vec2 cellp = glm::fract(uv * 6.0f);
        // Counts cells in both directions: at uv (0.2, 0.4) the cells are 1 and 2, their sum 3 is
        // odd and the patch is pink.
        const bool odd = (int(std::floor(uv.x * 6)) + int(std::floor(uv.y * 6))) % 2;
        vec4 c = odd ? hex("ffd3dc") : hex("fff3f5");
        if (cellp.x < 0.05f || cellp.y < 0.05f) c = hex("f1a7b8");
        return c;
    };
    const Painter tiles = [](vec2 uv) {
        const vec2 f = glm::fract(uv * 8.0f);
        return f.x < 0.06f || f.y < 0.06f ? hex("c9d6dc") : hex("eef5f7");
    };
    // Painted materials use plain white as their colour so as not to tint the picture. The
    // painters are passed by address and are locals of this function, so they stay alive until the
    // model is taken.
    const int floor_mat = room.material("room_floor", vec4(1), &planks, 512);
    const int wall_mat = room.material("room_wall", vec4(1), &wallpaper, 256);
    const int white = room.material("room_white", hex("fbfaf6"));
    const int wood = room.material("room_wood", hex("c89a6c"));
    const int dark_wood = room.material("room_wood_dark", hex("8a5f44"));
    const int sheet = room.material("room_sheet", hex("fdfdff"));
    const int quilt_mat = room.material("room_blanket", vec4(1), &quilt, 256);
    const int pillow = room.material("room_pillow", hex("cfe6f5"));
    const int curtain = room.material("room_curtain", hex("f7b6c2"));
    const int glass_mat = room.material("room_glass", hex("bfe3ff", 0.45f), nullptr, 0, true);
    const int tub = room.material("room_tub", hex("fdfdfd"));
    const int tile_mat = room.material("room_tile", vec4(1), &tiles, 256);
    const int rug_mat = room.material("room_rug", vec4(1), &rug, 256);
    const int metal = room.material("room_metal", hex("c8ccd2"));
    const int leaf = room.material("room_plant", hex("5fa86a"));
    const int pot = room.material("room_pot", hex("e08a5c"));
    const int lamp_shade = room.material("room_lamp", hex("fff2c4"));
    const int book_a = room.material("room_book_a", hex("6f8fd6"));
    const int book_b = room.material("room_book_b", hex("f0b64c"));
    const int book_c = room.material("room_book_c", hex("e46f7d"));

    // Shell.
    room.add("floor", box({k_room_lo.x, -0.05f, k_room_lo.z}, {k_room_hi.x, 0.0f, k_room_hi.z}, 1.2f),
             floor_mat);
    // The vector points into the room on every wall and on the ceiling, and the 5 cm of depth lie
    // outside the bounds, so the inner space keeps its size.
    room.add("wall_back",
             panel({k_room_lo.x, 0, k_room_lo.z - 0.05f}, {k_room_hi.x, k_wall_height, k_room_lo.z},
                   {0, 0, 1}, 1.6f),
             wall_mat);
    room.add("wall_front",
             panel({k_room_lo.x, 0, k_room_hi.z}, {k_room_hi.x, k_wall_height, k_room_hi.z + 0.05f},
                   {0, 0, -1}, 1.6f),
             wall_mat);
    room.add("wall_left",
             panel({k_room_lo.x - 0.05f, 0, k_room_lo.z}, {k_room_lo.x, k_wall_height, k_room_hi.z},
                   {1, 0, 0}, 1.6f),
             wall_mat);
    room.add("wall_right",
             panel({k_room_hi.x, 0, k_room_lo.z}, {k_room_hi.x + 0.05f, k_wall_height, k_room_hi.z},
                   {-1, 0, 0}, 1.6f),
             wall_mat);
    room.add("ceiling",
             panel({k_room_lo.x, k_wall_height, k_room_lo.z},
                   {k_room_hi.x, k_wall_height + 0.05f, k_room_hi.z}, {0, -1, 0}, 2.0f),
             white);
    // Skirting boards.
    room.add("wall_back", box({k_room_lo.x, 0, k_room_lo.z}, {k_room_hi.x, 0.1f, k_room_lo.z + 0.02f}),
             white);
    room.add("wall_left", box({k_room_lo.x, 0, k_room_lo.z}, {k_room_lo.x + 0.02f, 0.1f, k_room_hi.z}),
             white);
    room.add("wall_right", box({k_room_hi.x - 0.02f, 0, k_room_lo.z}, {k_room_hi.x, 0.1f, k_room_hi.z}),
             white);

    // Window in the back wall, with curtains either side.
    const float wx = 0.2f, wz = k_room_lo.z + 0.01f;
    room.add("window", box({wx - 0.65f, 0.95f, wz}, {wx + 0.65f, 1.0f, wz + 0.12f}), white);
    room.add("window", box({wx - 0.65f, 2.1f, wz}, {wx + 0.65f, 2.15f, wz + 0.05f}), white);
    for (float x : {wx - 0.65f, wx - 0.02f, wx + 0.6f})
        room.add("window", box({x, 1.0f, wz}, {x + 0.05f, 2.1f, wz + 0.05f}), white);
    room.add("window", box({wx - 0.6f, 1.0f, wz - 0.005f}, {wx + 0.6f, 2.1f, wz + 0.005f}), glass_mat);
    room.add("window", box({wx - 0.75f, 2.2f, wz + 0.08f}, {wx + 0.75f, 2.22f, wz + 0.1f}), metal);
    for (float side : {-1.0f, 1.0f}) {
        const float cx = wx + side * 0.72f;
        // A sheet 2.4 cm thick that follows a sine wave in z; taking the maximum with the x and y
        // limits cuts it to 0.4 wide and to heights 0.75 to 2.2. One wave is 2 pi / 38, about
        // 0.165, so a curtain shows between two and three folds.
        auto folds = [cx](vec3 p) {
            const float wave = 0.025f * std::sin((p.x - cx) * 38.0f);
            return std::max(std::abs(p.z - (k_room_lo.z + 0.16f + wave)) - 0.012f,
                            std::max(std::abs(p.x - cx) - 0.2f, std::max(0.75f - p.y, p.y - 2.2f)));
        };
        // The box given with the shape must enclose it, or the cloth would be cut off. In z the
        // cloth reaches 0.037 from its middle plane and the box 0.06.
        room.add(side < 0 ? "curtain_L" : "curtain_R",
                 soft(folds, {cx - 0.22f, 0.72f, k_room_lo.z + 0.1f},
                      {cx + 0.22f, 2.22f, k_room_lo.z + 0.22f}, 0.012f, 900),
                 curtain, "window");
    }

    // Bed in the back corner at -x, head against the back wall.
    const vec3 bed_lo(-2.35f, 0.0f, -2.55f), bed_hi(-0.95f, 0.3f, -0.5f);
    room.add("bed", box(bed_lo, bed_hi), wood);
    room.add("bed", box({bed_lo.x, 0, bed_lo.z}, {bed_hi.x, 0.95f, bed_lo.z + 0.06f}), wood);
    room.add("bed", box({bed_lo.x, 0, bed_hi.z - 0.05f}, {bed_hi.x, 0.45f, bed_hi.z}), wood);
    // Centre 0.41 and half height 0.11 span 0.30 to 0.52, so the mattress rests on the frame,
    // whose top is at 0.3.
    auto mattress = [&](vec3 p) {
        return sd_round_box(p, {(bed_lo.x + bed_hi.x) / 2, 0.41f, (bed_lo.z + bed_hi.z) / 2 + 0.02f},
                            {0.68f, 0.11f, 0.98f}, 0.05f);
    };
    room.add(
        "mattress",
        soft(mattress, {bed_lo.x, 0.29f, bed_lo.z + 0.05f}, {bed_hi.x, 0.53f, bed_hi.z - 0.03f}, 0.02f, 1200),
        sheet, "bed");
    auto pillow_shape = [&](vec3 p) {
        return sd_ellipsoid(p, {(bed_lo.x + bed_hi.x) / 2, 0.57f, bed_lo.z + 0.32f}, {0.4f, 0.07f, 0.2f});
    };
    room.add("pillow",
             soft(pillow_shape, {bed_lo.x + 0.2f, 0.49f, bed_lo.z + 0.1f},
                  {bed_hi.x - 0.2f, 0.66f, bed_lo.z + 0.55f}, 0.012f, 900),
             pillow, "bed");
    // A half width of 0.72 lets it hang 4 cm over each side of the mattress. The wave moves it by
    // 1.5 cm at most, so its underside stays at 0.47 or higher, above the foot board at 0.45.
    auto blanket = [&](vec3 p) {
        const float drape = 0.015f * std::sin(p.z * 9.0f);
        return sd_round_box(p, {(bed_lo.x + bed_hi.x) / 2, 0.52f + drape, -1.2f}, {0.72f, 0.035f, 0.72f},
                            0.03f);
    };
    room.add("blanket",
             soft(blanket, {bed_lo.x - 0.05f, 0.44f, -1.95f}, {bed_hi.x + 0.05f, 0.6f, -0.45f}, 0.015f, 1400,
                  0.6f),
             quilt_mat, "bed");

    // Desk and chair in the back corner at +x, shelf above.
    const vec3 desk_lo(1.2f, 0.72f, -2.55f), desk_hi(2.35f, 0.76f, -1.85f);
    room.add("desk", box(desk_lo, desk_hi), wood);
    for (float x : {desk_lo.x + 0.03f, desk_hi.x - 0.07f})
        for (float z : {desk_lo.z + 0.03f, desk_hi.z - 0.07f})
            room.add("desk", box({x, 0, z}, {x + 0.04f, 0.72f, z + 0.04f}), wood);
    room.add("desk", box({desk_lo.x + 0.1f, 0.76f, -2.45f}, {desk_lo.x + 0.4f, 0.8f, -2.2f}), book_a);
    room.add("desk", box({desk_lo.x + 0.12f, 0.8f, -2.43f}, {desk_lo.x + 0.38f, 0.83f, -2.22f}), book_c);
    room.add("desk_lamp", box({2.05f, 0.76f, -2.45f}, {2.2f, 0.78f, -2.3f}), metal, "desk");
    room.add("desk_lamp", box({2.115f, 0.78f, -2.39f}, {2.135f, 1.1f, -2.37f}), metal, "desk");
    room.add("desk_lamp",
             soft(
                 [](vec3 p) {
                     return std::max(sd_sphere(p, {2.125f, 1.08f, -2.3f}, 0.1f), 0.97f - p.y);
                 },
                 {2.0f, 0.96f, -2.42f}, {2.25f, 1.2f, -2.18f}, 0.01f, 500),
             lamp_shade, "desk");
    // Her place at the desk is (1.75, -1.5); the seat stands a little behind it and its back is open
    // below, so her hair and skirt hang in front of the back and through the gap, never through it.
    const vec3 seat(1.75f, 0.45f, -1.44f);
    room.add("chair", box(seat + vec3(-0.22f, 0, -0.22f), seat + vec3(0.22f, 0.04f, 0.22f)), dark_wood);
    // The back spans 0.67 to 0.93 and the seat board ends at 0.49; the two posts added next bridge
    // the 18 cm gap.
    room.add("chair", box(seat + vec3(-0.22f, 0.22f, 0.18f), seat + vec3(0.22f, 0.48f, 0.22f)), dark_wood);
    for (float x : {-0.22f, 0.18f})
        room.add("chair", box(seat + vec3(x, 0.04f, 0.18f), seat + vec3(x + 0.04f, 0.22f, 0.22f)), dark_wood);
    // The leg length repeats the seat height of 0.45, so the two must change together for the feet
    // to stay on the floor.
    for (float x : {-0.2f, 0.16f})
        for (float z : {-0.2f, 0.16f})
            room.add("chair", box(seat + vec3(x, -0.45f, z), seat + vec3(x + 0.04f, 0, z + 0.04f)),
                     dark_wood);
    room.add("chair",
             soft(
                 [&](vec3 p) {
                     return sd_round_box(p, seat + vec3(0, 0.065f, 0), {0.2f, 0.025f, 0.2f}, 0.02f);
                 },
                 seat + vec3(-0.21f, 0.03f, -0.21f), seat + vec3(0.21f, 0.1f, 0.21f), 0.01f, 400),
             pillow);
    room.add("shelf", box({1.1f, 1.5f, -2.6f}, {2.3f, 1.53f, -2.35f}), white);
    float bx = 1.15f;
    for (int i = 0; i < 9; ++i) {
        const float w = 0.04f + 0.02f * hash_noise({float(i), 3}),
                    h = 0.18f + 0.08f * hash_noise({float(i), 7});
        room.add("shelf", box({bx, 1.53f, -2.58f}, {bx + w, 1.53f + h, -2.4f}),
                 i % 3 == 0   ? book_a
                 : i % 3 == 1 ? book_b
                              : book_c);
        bx += w + 0.01f;
    }

    // Wardrobe on the +x wall toward the front.
    const vec3 wd_lo(1.82f, 0.0f, -0.9f), wd_hi(2.38f, 2.0f, 0.5f);
    room.add("wardrobe", box(wd_lo, wd_hi), white);
    room.add("wardrobe", box({wd_lo.x - 0.01f, 0.08f, -0.01f}, {wd_lo.x, 1.95f, 0.01f}), wood);
    for (float z : {-0.08f, 0.06f})
        room.add("wardrobe", box({wd_lo.x - 0.035f, 0.95f, z}, {wd_lo.x - 0.01f, 1.15f, z + 0.02f}), metal);
    // Overhangs by 2 cm at the front and both ends, but not on the wall side, where the wardrobe
    // already stands 2 cm from the wall.
    room.add("wardrobe", box({wd_lo.x - 0.02f, 1.95f, wd_lo.z - 0.02f}, {wd_hi.x, 2.02f, wd_hi.z + 0.02f}),
             wood);

    // Bath corner at the front, at -x: tiles, a tub, a rail.
    room.add("bath_floor", box({k_room_lo.x, 0.0f, 0.45f}, {-1.1f, 0.006f, k_room_hi.z}, 0.8f), tile_mat, "");
    auto tub_shape = [](vec3 p) {
        const float outer = sd_round_box(p, {-1.78f, 0.28f, 1.25f}, {0.55f, 0.28f, 0.7f}, 0.1f);
        // The hollow spans 0.12 to 0.72 while the tub ends at 0.56, so it breaks through the top
        // and leaves a 12 cm base. The sides keep 0.55 - 0.48 = 7 cm.
        const float inner = sd_round_box(p, {-1.78f, 0.42f, 1.25f}, {0.48f, 0.3f, 0.63f}, 0.12f);
        return smooth_subtract(outer, inner, 0.02f);
    };
    room.add("bath", soft(tub_shape, {-2.35f, 0.0f, 0.53f}, {-1.21f, 0.58f, 1.97f}, 0.02f, 2000), tub);
    room.add("bath", box({-2.38f, 2.0f, 0.5f}, {-1.1f, 2.02f, 0.52f}), metal);
    room.add("bath", box({-1.12f, 2.0f, 0.5f}, {-1.1f, 2.02f, 1.98f}), metal);

    // Rug where she stands, a plant by the window, the ceiling light.
    room.add("rug", disc({0, 0, -0.3f}, 1.0f, 0.004f), rug_mat);
    const vec3 plant(-0.75f, 0.0f, -2.3f);
    room.add("plant",
             soft([&](vec3 p) { return sd_cylinder(p, plant, 0.13f, 0.0f, 0.32f) - 0.01f; },
                  plant - vec3(0.15f, 0, 0.15f), plant + vec3(0.15f, 0.34f, 0.15f), 0.01f, 400),
             pot);
    // The y of the vector subtracted for the lower corner is negative, so the box starts 0.28
    // above the floor, just under the height of 0.32 where the stems begin.
    room.add("plant",
             soft(
                 [&](vec3 p) {
                     float d = 1e9f;
                     for (int i = 0; i < 7; ++i) {
                         // Seven steps of 0.9 make 6.3, almost exactly a full turn of 6.28, so the
                         // stems spread evenly around the pot.
                         const float a = float(i) * 0.9f;
                         const vec3 tip =
                             plant + vec3(0.22f * std::cos(a), 0.62f + 0.12f * hash_noise({float(i), 1}),
                                          0.22f * std::sin(a));
                         d = smooth_union(d, sd_capsule(p, plant + vec3(0, 0.32f, 0), tip, 0.012f, 0.04f),
                                          0.03f);
                     }
                     return d;
                 },
                 plant - vec3(0.3f, -0.28f, 0.3f), plant + vec3(0.3f, 0.8f, 0.3f), 0.012f, 1200),
             leaf);
    // The ellipsoid is centred on the ceiling plane and the maximum keeps its lower half, a dome
    // that hangs 10 cm into the room.
    room.add("ceiling_light",
             soft(
                 [](vec3 p) {
                     return std::max(sd_ellipsoid(p, {0, k_wall_height, -0.4f}, {0.32f, 0.1f, 0.32f}),
                                     p.y - k_wall_height);
                 },
                 {-0.34f, k_wall_height - 0.12f, -0.74f}, {0.34f, k_wall_height, -0.06f}, 0.012f, 500),
             lamp_shade);

    room.light("Light", {1.0f, 2.5f, 1.0f},
               glm::angleAxis(glm::radians(-50.0f), glm::normalize(vec3(1, 0.3f, 0))));
    // Sits 15 cm below the ceiling, which puts it 5 cm under the dome, at the same x and z.
    room.light("lamp_light", {0, k_wall_height - 0.15f, -0.4f}, quat(1, 0, 0, 0));
    // Laid out above in the game's own numbers, the ones the story scripts place her by: the file holds
    // glTF's mirror of it, which the game's import mirrors back.
    Model model = room.take();
    // Flips x for everything built so far: the bed, at -2.35 to -0.95 here, ends up at 0.95 to
    // 2.35.
    mirror_across_x(model);
    return model;
}

}  // namespace content
