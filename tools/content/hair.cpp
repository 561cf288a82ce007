#include "tools/content/hair.h"

#include <algorithm>
#include <cmath>

#include "tools/content/figure.h"
#include "tools/content/paint.h"

namespace content {
namespace {

float angle_of(vec3 p) {
    return std::atan2(p.x, p.z);
}

// The shell over the scalp: everything of the offset head above the hairline, sides and back down to
// `lowest`.
float cap_field(vec3 p, float thickness, float lowest) {
    const float shell = head_field(p) - thickness;
    const float a = std::abs(angle_of(p));
    // The hairline: high over the forehead, down in front of the ears, low at the nape.
    const float front = 1.545f;
    const float line =
        a < 1.05f ? front : front + (lowest - front) * std::clamp((a - 1.05f) / 0.35f, 0.0f, 1.0f);
    return std::max(shell, line - p.y);
}

// Bangs: a layer in front of the forehead whose lower edge is cut in points.
float bangs_field(vec3 p, float length) {
    const float a = angle_of(p);
    if (std::abs(a) > 1.25f) return 1.0f;
    const float layer = std::abs(head_field(p) - 0.0085f) - 0.0055f;
    const float points = 0.006f * std::abs(std::sin(a * 11.0f)) + 0.012f * a * a;
    const float edge = 1.51f + length + points;
    return std::max(layer, edge - p.y);
}

// Grey strands and a ring of shine across the crown; the material's colour gives the hair its colour,
// so a hair-colour item tints it by setting that colour alone.
engine::Image hair_picture() {
    const Band band{1.64f, 0.98f, 0.0f};
    const vec4 base(vec3(0.85f), 1), dark(vec3(0.6f), 1), shine(1);
    return paint(256, 256, [&](vec2 uv) {
        const vec2 ah = band_angle_height(uv, band);
        const float streak = value_noise({ah.x * 40.0f, ah.y * 3.0f});
        vec4 c = mix_colour(base, dark, streak * 0.7f);
        const float ring =
            std::exp(-std::pow((ah.y - 1.575f - 0.01f * std::sin(ah.x * 3.0f)) / 0.012f, 2.0f));
        return mix_colour(c, shine, ring * (0.55f + 0.3f * streak));
    });
}

void finish(Hair& hair, const std::function<std::vector<std::string>(vec3)>& allowed) {
    std::vector<Bone> bones = heroine_bones();
    bones.insert(bones.end(), hair.chains.begin(), hair.chains.end());
    const Band band{1.64f, 0.98f, 0.0f};
    for (std::size_t v = 0; v < hair.mesh.positions.size(); ++v)
        hair.mesh.uvs[v] = band_uv(hair.mesh.positions[v], band);
    skin_mesh(hair.mesh, bones, allowed);
}

}  // namespace

std::vector<Bone> long_hair_chains() {
    std::vector<Bone> chains;
    // Three strands of the curtain and a lock either side, four links each.
    for (float x : {-0.07f, 0.0f, 0.07f}) {
        const std::string name = x < 0 ? "hair13_BR" : x > 0 ? "hair13_BL" : "hair13_B";
        auto c = chain(name, "Bip01 Head", {x, 1.47f, -0.12f}, {x * 0.5f, -1, -0.12f}, 0.115f, 4);
        chains.insert(chains.end(), c.begin(), c.end());
    }
    for (float s : {1.0f, -1.0f}) {
        auto c = chain(s > 0 ? "hair13_L" : "hair13_R", "Bip01 Head", {s * 0.092f, 1.45f, 0.02f},
                       {s * 0.1f, -1, 0.12f}, 0.07f, 4);
        chains.insert(chains.end(), c.begin(), c.end());
    }
    return chains;
}

Hair long_straight_hair() {
    Hair hair;
    hair.name = "hair13";
    hair.chains = long_hair_chains();
    auto field = [](vec3 p) {
        float d = cap_field(p, 0.012f, 1.36f);
        d = smooth_union(d, bangs_field(p, 0.0f), 0.004f);
        // The curtain: a thick, rounded sheet behind the shoulders, slightly wider toward the ends.
        const float t = std::clamp((1.45f - p.y) / 0.42f, 0.0f, 1.0f);
        const float centre_z = -0.085f - 0.045f * std::sqrt(t);
        const float half_width = 0.092f + 0.05f * std::sqrt(t);
        const float half_depth = 0.03f - 0.012f * t;
        const vec2 q(std::abs(p.x) - half_width, std::abs(p.z - centre_z) - half_depth);
        float sheet = std::min(std::max(q.x, q.y), 0.0f) + glm::length(glm::max(q, vec2(0))) - 0.012f;
        const float ends = 1.03f + 0.025f * std::abs(std::sin(p.x * 60.0f));
        sheet = std::max(sheet, std::max(ends - p.y, p.y - 1.47f));
        d = smooth_union(d, sheet, 0.05f);
        // Locks in front of the shoulders.
        for (float s : {1.0f, -1.0f}) {
            // Flattened against the body: wider across than deep.
            const vec3 q(p.x, p.y, 0.03f + (p.z - 0.03f) * 1.8f);
            const float lock =
                sd_capsule(q, {s * 0.09f, 1.47f, 0.03f}, {s * 0.115f, 1.2f, 0.075f}, 0.018f, 0.011f);
            d = smooth_union(d, lock, 0.012f);
        }
        // Keep the face and the body clear.
        d = std::max(d, -(head_field(p) - 0.002f));
        return d;
    };
    hair.mesh = polygonise(field, {{-0.2f, 0.98f, -0.22f}, {0.2f, 1.64f, 0.15f}}, 0.0055f, 5200);
    finish(hair, [](vec3 p) -> std::vector<std::string> {
        if (p.y > 1.47f || (p.z > -0.07f && std::abs(p.x) < 0.08f)) return {"Bip01 Head"};
        if (p.z > -0.03f) {
            const std::string side = p.x > 0 ? "hair13_L" : "hair13_R";
            return {"Bip01 Head", side + "_1", side + "_2", side + "_3"};
        }
        return {"Bip01 Head", "hair13_BL_1", "hair13_BL_2", "hair13_BL_3", "hair13_B_1",
                "hair13_B_2", "hair13_B_3",  "hair13_BR_1", "hair13_BR_2", "hair13_BR_3"};
    });
    hair.picture = hair_picture();
    hair.colour = hex(k_long_hair_colour);
    return hair;
}

Hair short_bob_hair() {
    Hair hair;
    hair.name = "hair21";
    auto field = [](vec3 p) {
        // A rounded helmet of hair to the jaw line, opened in front for the face, with bangs.
        float d = sd_ellipsoid(p, {0, 1.485f, -0.012f}, {0.118f, 0.135f, 0.128f});
        d = std::max(d, 1.385f + 0.012f * std::max(0.0f, -p.z) / 0.12f - p.y);
        d = smooth_subtract(d, sd_round_box(p, {0, 1.405f, 0.13f}, {0.082f, 0.105f, 0.13f}, 0.03f), 0.01f);
        d = smooth_union(d, bangs_field(p, 0.004f), 0.005f);
        return std::max(d, -(head_field(p) - 0.002f));
    };
    hair.mesh = polygonise(field, {{-0.16f, 1.34f, -0.16f}, {0.16f, 1.65f, 0.15f}}, 0.005f, 3600);
    finish(hair, [](vec3) -> std::vector<std::string> { return {"Bip01 Head"}; });
    hair.picture = hair_picture();
    hair.colour = hex("8f573b");
    return hair;
}

Hair role_two_hair() {
    Hair hair = short_bob_hair();
    hair.name = "varra_hair";
    hair.colour = hex(k_role_two_hair_colour);
    return hair;
}

Hair short_boy_hair() {
    Hair hair;
    hair.name = "player_m_hair";
    auto field = [](vec3 p) {
        // Short all round, a little fuller on top, with a fringe above the brows.
        float d = cap_field(p, 0.016f, 1.43f);
        d = smooth_union(d, sd_ellipsoid(p, {0, 1.55f, -0.01f}, {0.1f, 0.07f, 0.11f}), 0.02f);
        d = smooth_union(d, bangs_field(p, 0.018f), 0.005f);
        return std::max(d, -(head_field(p) - 0.002f));
    };
    hair.mesh = polygonise(field, {{-0.15f, 1.38f, -0.15f}, {0.15f, 1.66f, 0.15f}}, 0.006f, 2400);
    finish(hair, [](vec3) -> std::vector<std::string> { return {"Bip01 Head"}; });
    hair.picture = hair_picture();
    hair.colour = hex("3a2a22");
    return hair;
}

}  // namespace content
