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

}  // namespace

const std::vector<DecorModel>& decor_models() {
    static const std::vector<DecorModel> models = {{"yogamat01", rolled_mat}, {"yogamat01_open", open_mat}};
    return models;
}

std::vector<std::uint8_t> decor_template(const std::string& name) {
    return TemplateFile(name, "room/decor/models/" + name).bytes();
}

}  // namespace content
