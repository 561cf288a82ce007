#include "tools/content/room_decor.h"

#include <algorithm>
#include <cmath>

#include "tools/content/paint.h"
#include "tools/content/room_shapes.h"
#include "tools/content/sdf.h"
#include "tools/content/templates.h"

namespace content {
namespace {

constexpr float k_pi = 3.14159265f;

// The mat's foam: lavender with a pale band near each end.
const Painter mat_foam = [](vec2 uv) {
    const float v = glm::fract(uv.y);
    vec4 c = hex("b9a4e3");
    if (std::abs(v - 0.08f) < 0.015f || std::abs(v - 0.92f) < 0.015f) c = hex("efe8fb");
    return mix_colour(c, c * vec4(vec3(0.94f), 1), value_noise(uv * 80.0f) * 0.5f);
};

// Rolled up, standing on its end by the foot of the bed (the object's origin is on the floor below
// the roll's middle), with a strap round it.
Model rolled_mat() {
    ShapeBuilder mat;
    const int foam = mat.material("yogamat_foam", vec4(1), &mat_foam, 128);
    const int edge = mat.material("yogamat_edge", hex("9b83cf"));
    const int strap = mat.material("yogamat_strap", hex("f3b7c4"));
    constexpr float r = 0.075f, height = 0.62f;
    mat.add(
        "yogamat01",
        soft([](vec3 p) { return sd_cylinder(p, vec3(0), r, 0.0f, height) - 0.004f; },
             vec3(-r - 0.01f, 0, -r - 0.01f), vec3(r + 0.01f, height + 0.01f, r + 0.01f), 0.008f, 900, 0.6f),
        foam);
    // The spiral of the roll shows on its top.
    mat.add("yogamat01",
            soft(
                [](vec3 p) {
                    const vec2 q(p.x, p.z);
                    const float a = std::atan2(q.y, q.x) / (2 * k_pi) + 0.5f;
                    const float turn = 0.018f;
                    const float ring = std::abs(glm::fract((glm::length(q) - a * turn) / turn) - 0.5f) * turn;
                    return std::max(
                        {ring - 0.002f, glm::length(q) - r + 0.004f, std::abs(p.y - height) - 0.003f});
                },
                vec3(-r, height - 0.01f, -r), vec3(r, height + 0.01f, r), 0.003f, 900),
            edge);
    mat.add("yogamat01",
            soft([](vec3 p) { return sd_cylinder(p, vec3(0), r + 0.008f, 0.38f, 0.42f) - 0.002f; },
                 vec3(-r - 0.02f, 0.36f, -r - 0.02f), vec3(r + 0.02f, 0.44f, r + 0.02f), 0.005f, 500),
            strap);
    Model model = mat.take();
    mirror_across_x(model);
    return model;
}

// Unrolled on the floor where she does her yoga, 0.6 by 1.75 m, a few millimetres over the rug.
Model open_mat() {
    ShapeBuilder mat;
    const int foam = mat.material("yogamat_foam", vec4(1), &mat_foam, 128);
    mat.add(
        "yogamat01_open",
        soft([](vec3 p) { return sd_round_box(p, vec3(0, 0.009f, 0), vec3(0.3f, 0.004f, 0.875f), 0.003f); },
             vec3(-0.31f, 0.0f, -0.89f), vec3(0.31f, 0.02f, 0.89f), 0.01f, 1200, 1.75f),
        foam);
    Model model = mat.take();
    mirror_across_x(model);
    return model;
}

// One object of a few soft parts in their own colours, mirrored as the importer expects.
struct Part {
    Sdf shape;
    vec3 lo, hi;
    vec4 colour;
    float cell = 0.006f;
};

Model soft_object(const std::string& name, const std::vector<Part>& parts) {
    ShapeBuilder object;
    int n = 0;
    for (const Part& part : parts) {
        const int material = object.material(name + "_" + std::to_string(n++), part.colour);
        object.add(name, soft(part.shape, part.lo, part.hi, part.cell, 700), material);
    }
    Model model = object.take();
    mirror_across_x(model);
    return model;
}

// A round floor cushion, peach with a button in its middle (origin on the floor below its centre).
Model cushion() {
    return soft_object("deco02",
                       {{[](vec3 p) { return sd_cylinder(p, vec3(0), 0.2f, 0.03f, 0.09f) - 0.03f; },
                         vec3(-0.25f, 0, -0.25f), vec3(0.25f, 0.13f, 0.25f), hex("f4b18f"), 0.008f},
                        {[](vec3 p) { return sd_sphere(p, vec3(0, 0.12f, 0), 0.018f); },
                         vec3(-0.03f, 0.09f, -0.03f), vec3(0.03f, 0.15f, 0.03f), hex("d9826a"), 0.004f}});
}

// A small brown bear sitting up, facing +z (origin below him).
Model teddy_bear() {
    const vec4 fur = hex("b07a4f"), muzzle = hex("e8c9a4"), eye = hex("2b1d16");
    return soft_object(
        "deco03",
        {{[](vec3 p) {
              float d = sd_ellipsoid(p, vec3(0, 0.09f, 0), vec3(0.075f, 0.09f, 0.065f));
              d = smooth_union(d, sd_sphere(p, vec3(0, 0.22f, 0.01f), 0.065f), 0.02f);
              for (const float side : {-1.0f, 1.0f}) {
                  d = smooth_union(d, sd_sphere(p, vec3(side * 0.05f, 0.28f, 0), 0.025f), 0.01f);
                  d = smooth_union(d,
                                   sd_capsule(p, vec3(side * 0.06f, 0.13f, 0.01f),
                                              vec3(side * 0.09f, 0.07f, 0.05f), 0.025f, 0.022f),
                                   0.01f);
                  d = smooth_union(d,
                                   sd_capsule(p, vec3(side * 0.04f, 0.03f, 0.02f),
                                              vec3(side * 0.05f, 0.025f, 0.09f), 0.028f, 0.026f),
                                   0.01f);
              }
              return d;
          },
          vec3(-0.13f, 0, -0.08f), vec3(0.13f, 0.31f, 0.13f), fur, 0.005f},
         {[](vec3 p) { return sd_ellipsoid(p, vec3(0, 0.205f, 0.068f), vec3(0.03f, 0.022f, 0.015f)); },
          vec3(-0.04f, 0.18f, 0.05f), vec3(0.04f, 0.23f, 0.09f), muzzle, 0.003f},
         {[](vec3 p) {
              return std::min(sd_sphere(p, vec3(-0.024f, 0.235f, 0.062f), 0.009f),
                              sd_sphere(p, vec3(0.024f, 0.235f, 0.062f), 0.009f));
          },
          vec3(-0.04f, 0.22f, 0.05f), vec3(0.04f, 0.25f, 0.075f), eye, 0.003f}});
}

// A table lamp: a round foot, a slim stem and a cream shade (origin below its foot).
Model table_lamp() {
    return soft_object("deco04",
                       {{[](vec3 p) {
                             return std::min(sd_cylinder(p, vec3(0), 0.06f, 0, 0.018f) - 0.004f,
                                             sd_cylinder(p, vec3(0), 0.008f, 0.01f, 0.2f));
                         },
                         vec3(-0.07f, 0, -0.07f), vec3(0.07f, 0.21f, 0.07f), hex("7d8a99"), 0.004f},
                        {[](vec3 p) {
                             const float t = glm::clamp((p.y - 0.17f) / 0.11f, 0.0f, 1.0f);
                             const float r = 0.09f - 0.035f * t;
                             return std::max(std::abs(glm::length(vec2(p.x, p.z)) - r) - 0.004f,
                                             std::abs(p.y - 0.225f) - 0.055f);
                         },
                         vec3(-0.1f, 0.16f, -0.1f), vec3(0.1f, 0.29f, 0.1f), hex("fff1d6"), 0.004f}});
}

// A round cactus in a terracotta pot (origin below the pot).
Model potted_cactus() {
    return soft_object(
        "deco05", {{[](vec3 p) {
                        const float t = glm::clamp(p.y / 0.08f, 0.0f, 1.0f);
                        return sd_cylinder(p, vec3(0), 0.045f + 0.012f * t, 0, 0.08f) - 0.003f;
                    },
                    vec3(-0.065f, 0, -0.065f), vec3(0.065f, 0.085f, 0.065f), hex("c8734e"), 0.004f},
                   {[](vec3 p) {
                        const float ribs = 0.004f * std::cos(10.0f * std::atan2(p.z, p.x));
                        float d = sd_ellipsoid(p, vec3(0, 0.13f, 0), vec3(0.042f, 0.07f, 0.042f)) + ribs;
                        return smooth_union(
                            d, sd_ellipsoid(p, vec3(0.045f, 0.14f, 0), vec3(0.018f, 0.03f, 0.018f)), 0.01f);
                    },
                    vec3(-0.06f, 0.07f, -0.06f), vec3(0.08f, 0.21f, 0.06f), hex("5f9e57"), 0.003f}});
}

// A round wall clock, its face towards +z (origin at its back, in its middle): a pink rim, a white
// face and two dark hands at ten past ten.
Model wall_clock() {
    const auto hand = [](vec3 p, float angle, float length) {
        const vec3 tip(std::sin(angle) * length, std::cos(angle) * length, 0.032f);
        return sd_capsule(p, vec3(0, 0, 0.032f), tip, 0.006f, 0.004f);
    };
    return soft_object("deco06",
                       {{[](vec3 p) { return sd_torus(p, vec3(0, 0, 0.02f), vec3(0, 0, 1), 0.16f, 0.018f); },
                         vec3(-0.2f, -0.2f, 0), vec3(0.2f, 0.2f, 0.045f), hex("ef8fae"), 0.005f},
                        {[](vec3 p) {
                             return std::max(glm::length(vec2(p.x, p.y)) - 0.155f,
                                             std::abs(p.z - 0.015f) - 0.012f);
                         },
                         vec3(-0.17f, -0.17f, 0), vec3(0.17f, 0.17f, 0.03f), hex("fbf7f2"), 0.005f},
                        {[hand](vec3 p) { return std::min(hand(p, -1.05f, 0.08f), hand(p, 0.35f, 0.12f)); },
                         vec3(-0.14f, -0.14f, 0.02f), vec3(0.14f, 0.14f, 0.045f), hex("3a2f3b"), 0.003f}});
}

}  // namespace

const std::vector<DecorModel>& decor_models() {
    static const std::vector<DecorModel> models = {{"yogamat01", rolled_mat}, {"yogamat01_open", open_mat},
                                                   {"deco02", cushion},       {"deco03", teddy_bear},
                                                   {"deco04", table_lamp},    {"deco05", potted_cactus},
                                                   {"deco06", wall_clock}};
    return models;
}

std::vector<std::uint8_t> decor_template(const std::string& name) {
    return TemplateFile(name, "room/decor/models/" + name).bytes();
}

}  // namespace content
