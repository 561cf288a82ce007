/*
 * Describes clothes, shoes and accessories as signed distance fields around the figure's body,
 * each with a colour pattern over angle and height, and turns a named one into a model. A table
 * pairs every part's description with a factory, and the public functions all read that table.
 * part_model runs the factory, polygonises the field and paints the pattern into a picture. It
 * then either skins the mesh to the body's bones plus the part's own chains, or shifts it to the
 * head of a single bone. Mesh uvs and picture must be made with the same band, or the print slides
 * off the cloth.
 */
#include "tools/content/outfits.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "tools/content/figure.h"
#include "tools/content/paint.h"
#include "tools/content/skeleton.h"

namespace content {
namespace {

constexpr float k_pi = 3.14159265358979f;
// Top and bottom height of the picture that skinned parts are painted in. It has to reach above
// the highest cloth, which the tops cut off at 1.34.
const Band k_body_band{1.45f, 0.0f, 0.0f};

// (angle around her, height) -> colour.
using Pattern = std::function<vec4(float angle, float y)>;
using Allowed = std::function<std::vector<std::string>(vec3)>;

// What a garment factory hands to part_model. The box has to enclose the whole surface, since the
// field is only polygonised within it, and a thin feature needs a small enough cell to be caught.
struct SkinnedPart {
    Sdf field;
    Bounds box;
    float cell;
    std::size_t triangles;
    Pattern pattern;
    std::vector<Bone> chains;
    Allowed allowed;         // empty: every bone
    int picture_size = 256;  // fine prints need more texels
};

// A part that follows one bone as a whole, so it has no chains and no list of allowed bones.
struct StaticPart {
    Sdf field;  // in model space at rest
    Bounds box;
    float cell;
    std::size_t triangles;
    Pattern pattern;
};

// Negative between the two heights and positive outside, so taking the max with it trims a field.
// For 0.95 to 1.34, y = 1.0 gives -0.05 and y = 0.9 gives 0.05.
float slab(vec3 p, float lo, float hi) {
    return std::max(lo - p.y, p.y - hi);
}

// The neck opening: a scoop cut out of a top.
float neckline(vec3 p, float depth) {
    // The ellipsoid is negated so that a max removes it. Depth 0 still cuts down to 1.29 - 0.035 =
    // 1.255; a depth of 0.035 reaches 1.22.
    return -sd_ellipsoid(p, {0, 1.29f, 0.02f}, {0.075f, 0.035f + depth, 0.085f});
}

// Moves the surface outward by the thickness. The result is a solid that still contains the body,
// not a hollow layer.
float shell(float body, float thickness) {
    return body - thickness;
}

// The torso is trimmed to its heights before the sleeves are joined, so the bottom edge never cuts
// an arm. A sleeve of 0 leaves the top sleeveless; larger values run further along the arm.
float top_field(vec3 p, float thickness, float bottom, float sleeve, float scoop) {
    float d = std::max(shell(torso_field(p), thickness), slab(p, bottom, 1.34f));
    for (float s : {1.0f, -1.0f})
        if (sleeve > 0) d = smooth_union(d, shell(arm_field(p, s, 0, sleeve), thickness * 1.2f), 0.01f);
    // The neck is cut last, because blending in the sleeves afterwards could fill part of the
    // opening again.
    return std::max(d, neckline(p, scoop));
}

float pants_field(vec3 p, float thickness, float length, float top) {
    // Only the torso piece is trimmed at 0.76 and at the top. The legs are joined afterwards and
    // run as far as length says: 0.1 for briefs, 0.36 for shorts, 1.95 for jeans.
    float d = std::max(shell(torso_field(p), thickness), slab(p, 0.76f, top));
    for (float s : {1.0f, -1.0f}) d = smooth_union(d, shell(leg_field(p, s, 0, length), thickness), 0.02f);
    return d;
}

// A skirt flaring from the waist to the hem, a little flatter front to back.
float skirt_field(vec3 p, float waist_y, float hem_y, float hem_radius) {
    // Scaling z makes the skirt shallower by 1.2, so a hem radius of 0.25 is about 0.21 deep. The
    // 0.01 moves its axis to z = -0.008, the line skirt_chains also uses.
    const vec3 q(p.x, p.y, p.z * 1.2f + 0.01f);
    const float cone = sd_capsule(q, {0, waist_y, 0}, {0, hem_y, 0}, 0.11f, hem_radius);
    // Keeps only a wall 0.018 thick, from the cone's surface inward, so the skirt is hollow. The
    // slab then removes the capsule's round ends and leaves waist and hem open.
    return std::max(std::abs(cone + 0.009f) - 0.009f, slab(p, hem_y, waist_y));
}

// Hangs eight chains from the pelvis, 45 degrees apart, with k = 0 at the front and k = 2 on the
// +x side. They follow the skirt's flare, so hem and radius must be the ones given to skirt_field.
// At least two links are needed, as the spacing divides by links - 1.
std::vector<Bone> skirt_chains(const std::string& part, float top, float hem, float hem_radius, int links) {
    std::vector<Bone> out;
    for (int k = 0; k < 8; ++k) {
        const float a = 2 * k_pi * float(k) / 8.0f;
        const vec3 dir(std::sin(a), 0, std::cos(a) / 1.2f);
        const vec3 start = vec3(0, top, -0.008f) + dir * 0.12f;
        const vec3 end = vec3(0, hem, -0.008f) + dir * hem_radius;
        // Three links make two steps: with top 0.99, hem 0.56 and radius 0.25, the chain at the
        // side is about 0.45 long and steps 0.22 at a time.
        auto c = chain(part + "_skirt" + std::to_string(k), "Bip01 Pelvis", start, end - start,
                       glm::length(end - start) / float(links - 1), links);
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

// Above skirt_top the cloth follows the body's usual bones. Below it only the skirt chains and the
// pelvis may pull, so a raised thigh does not drag the skirt's vertices along with it.
Allowed skirt_weights(const std::vector<Bone>& chains, float skirt_top) {
    std::vector<std::string> names;
    for (const auto& b : chains) names.push_back(b.name);
    // Captures the names by value, since the function is kept in the part and outlives this call.
    return [names, skirt_top](vec3 p) -> std::vector<std::string> {
        if (p.y > skirt_top) return body_bones_at(p);
        std::vector<std::string> allowed = names;
        allowed.push_back("Bip01 Pelvis");
        return allowed;
    };
}

// The width is measured to each side of the centre: centre 0.585 and width 0.008 colour the
// heights 0.577 to 0.593. Elsewhere the base shows, so calls can be chained.
vec4 stripes(float y, float centre, float width, vec4 colour, vec4 base) {
    return mix_colour(base, colour, coverage(std::abs(y - centre) - width, 0.002f));
}

// Goes from texel to angle and height, the reverse of the band_uv step in part_model, and asks the
// pattern for the colour there.
engine::Image paint_band(const Pattern& pattern, int size) {
    return paint(size, size, [&](vec2 uv) {
        const vec2 ah = band_angle_height(uv, k_body_band);
        return pattern(ah.x, ah.y);
    });
}

SkinnedPart dress_everyday() {
    SkinnedPart part;
    // Field, chains, box, pattern and weights all use these two heights, so moving one here keeps
    // them in step.
    const float top = 0.99f, hem = 0.56f;
    part.chains = skirt_chains("body33", top, hem, 0.25f, 3);
    part.field = [=](vec3 p) {
        float d = top_field(p, 0.006f, 0.95f, 0.32f, 0.0f);
        // The skirt starts at 1.01 while the bodice reaches down to 0.95; the overlap gives the
        // blend something to join.
        return smooth_union(d, skirt_field(p, top + 0.02f, hem, 0.25f), 0.02f);
    };
    part.box = {{-0.32f, hem - 0.03f, -0.3f}, {0.32f, 1.36f, 0.3f}};
    part.cell = 0.0075f;
    part.triangles = 6000;
    const vec4 blue = hex("8cc4ee"), white = hex("fbfbff"), red = hex("e0485c");
    part.pattern = [=](float a, float y) {
        vec4 c = blue;
        // Angle 0 is her front and the sides lie near 1.57, so this collar covers the front half.
        // Later rules paint over earlier ones, which makes their order matter throughout the
        // patterns.
        if (y > 1.235f && std::abs(a) < 1.6f) c = white;  // collar
        c = stripes(y, hem + 0.025f, 0.008f, white, c);   // hem band
        c = stripes(y, hem + 0.05f, 0.003f, white, c);
        if (std::abs(a) < 0.22f && y > 1.19f && y < 1.235f) c = red;       // bow at the collar
        if (y > 0.95f && y < 0.985f) c = mix_colour(c, hex("5f9fd4"), 1);  // waist band
        return c;
    };
    // The change from body bones to skirt chains lies at 0.98, just below the top of the chains.
    part.allowed = skirt_weights(part.chains, top - 0.01f);
    return part;
}

SkinnedPart dress_summer() {
    SkinnedPart part;
    const float top = 1.0f, hem = 0.2f;
    // The long skirt gets four links rather than three, so it can bend at more places on the way
    // to the hem.
    part.chains = skirt_chains("body34", top, hem, 0.3f, 4);
    part.field = [=](vec3 p) {
        float d = top_field(p, 0.005f, 0.96f, 0.0f, 0.02f);
        return smooth_union(d, skirt_field(p, top + 0.02f, hem, 0.3f), 0.02f);
    };
    part.box = {{-0.36f, hem - 0.03f, -0.34f}, {0.36f, 1.36f, 0.34f}};
    part.cell = 0.008f;
    part.triangles = 6500;
    part.picture_size = 512;
    const vec4 cream = hex("fff8e8"), flower = hex("f6c35a"), leaf = hex("9cc98a");
    part.pattern = [=](float a, float y) {
        vec4 c = cream;
        // Divides the cloth into cells a third of a radian wide and a ninth of a metre high. The
        // fraction is the place within a cell, and the whole part picks one random number for it,
        // so a motif never changes halfway through its cell.
        const vec2 cellp(a * 3.0f, y * 9.0f);
        const vec2 f = glm::fract(cellp) - vec2(0.5f);
        const float pick = hash_noise(glm::floor(cellp));
        // Five-petalled flowers with a darker heart, and leaves between them.
        const float petals = 0.22f + 0.08f * std::cos(5.0f * std::atan2(f.y, f.x));
        // Above 0.5 the cell holds a flower, from 0.3 to 0.5 a leaf, and below that it stays
        // plain. The cosine moves the petal edge between 0.14 and 0.30 five times round, and both
        // radii stay inside the cell.
        if (pick > 0.5f) {
            c = mix_colour(c, flower, coverage(glm::length(f) - petals, 0.05f));
            c = mix_colour(c, hex("e07a3a"), coverage(glm::length(f) - 0.06f, 0.04f));
        } else if (pick > 0.3f) {
            c = mix_colour(c, leaf, coverage(glm::length(f * vec2(1.0f, 2.2f)) - 0.14f, 0.05f));
        }
        if (y > 0.96f && y < 1.0f) c = hex("f0a860");
        return c;
    };
    part.allowed = skirt_weights(part.chains, top - 0.01f);
    return part;
}

SkinnedPart sailor_uniform() {
    SkinnedPart part;
    const float top = 0.99f, hem = 0.6f;
    part.chains = skirt_chains("body36", top, hem, 0.24f, 3);
    part.field = [=](vec3 p) {
        float d = top_field(p, 0.007f, 0.93f, 0.3f, 0.01f);
        return smooth_union(d, skirt_field(p, top + 0.02f, hem, 0.24f), 0.02f);
    };
    part.box = {{-0.32f, hem - 0.03f, -0.3f}, {0.32f, 1.36f, 0.3f}};
    part.cell = 0.0075f;
    part.triangles = 6000;
    const vec4 white = hex("fbfcff"), navy = hex("27345e"), red = hex("d8344a");
    part.pattern = [=](float a, float y) {
        // The colours change at the top of the skirt, and returning early keeps the collar rules
        // off the pleats.
        if (y < top) {
            // Pleats: a darker fold every twelfth of the way round, and a white band above the hem.
            const float fold = std::abs(glm::fract(a * 6.0f / k_pi) - 0.5f);
            // Twelve whole pleats fit between -pi and pi, so the pattern meets itself at the back.
            // The dark fold covers the middle 16 percent of each pleat.
            vec4 c = mix_colour(navy, hex("1c2647"), coverage(fold - 0.08f, 0.04f));
            return stripes(y, hem + 0.04f, 0.004f, white, c);
        }
        vec4 c = white;
        if (y > 1.2f) c = navy;                                     // the sailor collar
        if (y > 1.2f && y < 1.215f) c = white;                      // its white line
        if (std::abs(a) < 0.25f && y > 1.13f && y < 1.2f) c = red;  // the scarf's knot
        // Comes last so that the back panel, from about 143 degrees round, reaches down to 1.17
        // and also covers the white line there.
        if (std::abs(a) > 2.5f && y > 1.17f) c = navy;              // the collar's square back
        return c;
    };
    part.allowed = skirt_weights(part.chains, top - 0.01f);
    return part;
}

SkinnedPart sweater_and_jeans() {
    SkinnedPart part;
    part.field = [](vec3 p) {
        const float sweater = top_field(p, 0.014f, 0.86f, 1.5f, 0.0f);  // sleeves pushed up
        // A plain min keeps the sweater's hem as a visible step. Between 0.86 and 0.97 both
        // garments exist, and the sweater's 0.014 lies outside the jeans' 0.01.
        return std::min(sweater, pants_field(p, 0.01f, 1.95f, 0.97f));
    };
    part.box = {{-0.4f, 0.03f, -0.21f}, {0.4f, 1.37f, 0.21f}};
    part.cell = 0.0075f;
    part.triangles = 7500;
    const vec4 oat = hex("efe2c8"), cable = hex("d9c7a4"), denim = hex("4f74b0"), seam = hex("e0b060");
    part.pattern = [=](float a, float y) {
        if (y < 0.88f) {
            // Jeans, a little lighter down the front of each leg, with a seam at the sides.
            vec4 c = mix_colour(denim, hex("7896c8"),
                                0.35f * coverage(std::abs(std::abs(a) - 0.45f) - 0.2f, 0.1f));
            // Half pi on either side of the front is the side of the leg.
            if (std::abs(std::abs(a) - k_pi / 2) < 0.03f) c = seam;
            return c;
        }
        // A knitted sweater: cables running down, ribbing at the hem and the neck.
        vec4 c = mix_colour(oat, cable, coverage(std::abs(glm::fract(a * 5.0f / k_pi) - 0.5f) - 0.1f, 0.05f));
        if (y < 0.94f || y > 1.27f) c = mix_colour(c, cable, 0.6f);
        return c;
    };
    return part;
}

SkinnedPart party_dress() {
    SkinnedPart part;
    const float top = 1.0f, hem = 0.68f;
    part.chains = skirt_chains("body38", top, hem, 0.31f, 3);
    part.field = [=](vec3 p) {
        float d = top_field(p, 0.006f, 0.96f, 0.12f, 0.025f);
        // The widest flare over the shortest drop of the four skirts: radius 0.31 at only 0.32
        // below the waist height.
        return smooth_union(d, skirt_field(p, top + 0.02f, hem, 0.31f), 0.02f);
    };
    part.box = {{-0.37f, hem - 0.03f, -0.35f}, {0.37f, 1.36f, 0.35f}};
    part.cell = 0.0075f;
    part.triangles = 6000;
    const vec4 pink = hex("f48aa6"), seed = hex("fff3c4"), white = hex("fffafc"), ribbon = hex("c8284e");
    part.pattern = [=](float a, float y) {
        // Strawberry pink with little seeds, a ribbon at the waist and a white frill at the hem.
        const vec2 cellp(a * 5.0f, y * 16.0f);
        const vec2 f = glm::fract(cellp) - vec2(0.5f);
        vec4 c = mix_colour(pink, seed, coverage(glm::length(f * vec2(1.0f, 1.6f)) - 0.09f, 0.06f));
        // The ribbon from 0.96 to 1.01 covers the blend between bodice and skirt.
        if (y > 0.96f && y < 1.01f) c = ribbon;
        c = stripes(y, hem + 0.02f, 0.018f, white, c);
        if (y > 1.25f) c = white;  // the neckline's frill
        return c;
    };
    part.allowed = skirt_weights(part.chains, top - 0.01f);
    return part;
}

SkinnedPart swimsuit() {
    SkinnedPart part;
    part.field = [](vec3 p) {
        float d = std::max(shell(torso_field(p), 0.004f), slab(p, 0.79f, 1.26f));
        // Leg openings cut high at the sides.
        for (float s : {1.0f, -1.0f}) d = std::max(d, -shell(leg_field(p, s, 0.08f, 0.6f), 0.012f));
        return std::max(d, neckline(p, 0.035f));
    };
    part.box = {{-0.2f, 0.74f, -0.16f}, {0.2f, 1.3f, 0.16f}};
    part.cell = 0.006f;
    part.triangles = 3500;
    const vec4 coral = hex("ff7a6e"), dot = hex("fff4ee");
    part.pattern = [=](float a, float y) {
        const vec2 cellp(a * 8.0f, y * 22.0f);
        const vec2 f = glm::fract(cellp) - vec2(0.5f);
        return mix_colour(coral, dot, coverage(glm::length(f) - 0.18f, 0.1f));
    };
    return part;
}

// The pyjamas' print: plaid (two crossing sets of bands and a fine line), stripes down the body, or
// dots; each in its own colours, with a white button strip down the front.
enum class PyjamaPrint { plaid, stripes, dots };
// Plaid and stripes use all three colours; dots use only ground and band, so their line has no
// effect.
struct PyjamaLook {
    PyjamaPrint print;
    vec4 ground, band, line;
};

SkinnedPart pyjamas(PyjamaLook look) {
    SkinnedPart part;
    part.field = [](vec3 p) {
        const float shirt = top_field(p, 0.012f, 0.8f, 1.92f, 0.005f);
        return std::min(shirt, pants_field(p, 0.012f, 1.93f, 0.99f));
    };
    part.box = {{-0.4f, 0.04f, -0.2f}, {0.4f, 1.36f, 0.2f}};
    part.cell = 0.0075f;
    part.triangles = 7500;
    part.picture_size = 512;
    part.pattern = [=](float a, float y) {
        // Gives sixteen cells round the body and twenty per metre of height. The multipliers below
        // keep the count round the body whole, so each print closes at the back.
        const float u = a * 8.0f / k_pi, v = y * 20.0f;
        vec4 c = look.ground;
        if (look.print == PyjamaPrint::plaid) {
            const float band_u = coverage(std::abs(glm::fract(u) - 0.5f) - 0.18f, 0.05f);
            const float band_v = coverage(std::abs(glm::fract(v) - 0.5f) - 0.18f, 0.05f);
            // The two band sets add up, so a crossing takes more of the band colour than a single
            // band, as in woven cloth.
            c = mix_colour(look.ground, look.band, 0.55f * band_u + 0.55f * band_v);
            const float fine = coverage(std::abs(glm::fract(u + 0.5f) - 0.5f) - 0.02f, 0.02f) +
                               coverage(std::abs(glm::fract(v + 0.5f) - 0.5f) - 0.02f, 0.02f);
            // The fine lines sit half a cell away from the band centres, midway between bands. The
            // min stops a crossing of two lines from counting twice.
            c = mix_colour(c, look.line, 0.7f * std::min(fine, 1.0f));
        } else if (look.print == PyjamaPrint::stripes) {
            const float w = glm::fract(u * 1.5f);
            c = mix_colour(look.ground, look.band, coverage(std::abs(w - 0.5f) - 0.16f, 0.04f));
            // The smaller of w and 1 - w is the distance to the nearest cell edge, so half of each
            // line is drawn by either neighbour.
            c = mix_colour(c, look.line, coverage(std::min(w, 1.0f - w) - 0.02f, 0.02f));
        } else {
            // Every column shifts the rows by half a cell, which staggers the dots; with 24
            // columns the stagger also fits across the back.
            const vec2 f = glm::fract(vec2(u * 1.5f, v * 0.8f + 0.5f * std::floor(u * 1.5f))) - vec2(0.5f);
            c = mix_colour(look.ground, look.band, coverage(glm::length(f) - 0.2f, 0.06f));
        }
        if (std::abs(a) < 0.05f && y > 0.85f && y < 1.25f) c = hex("fff6f8");  // button strip
        return c;
    };
    return part;
}

// The sports set: a T-shirt with a band and a fine line across the chest and a rib at the collar (of
// the line's colour), shorts with a stripe down each side.
struct SportsLook {
    vec4 shirt, band, trim, shorts, side;
};

SkinnedPart sports_set(SportsLook look) {
    SkinnedPart part;
    part.field = [](vec3 p) {
        const float shirt = top_field(p, 0.009f, 0.9f, 0.42f, 0.0f);
        // The shorts' 0.011 lies outside the shirt's 0.009 where they overlap, from 0.9 to 0.98,
        // so the shirt looks tucked in.
        return std::min(shirt, pants_field(p, 0.011f, 0.36f, 0.98f));
    };
    part.box = {{-0.32f, 0.6f, -0.2f}, {0.32f, 1.36f, 0.2f}};
    part.cell = 0.0075f;
    part.triangles = 6000;
    part.pattern = [=](float a, float y) {
        if (y < 0.97f) {
            vec4 c = look.shorts;
            if (std::abs(std::abs(a) - k_pi / 2) < 0.06f) c = look.side;  // side stripes of the shorts
            return c;
        }
        vec4 c = look.shirt;
        c = stripes(y, 1.16f, 0.012f, look.band, c);
        // The fine line ends at 1.14 and the band begins at 1.148, leaving a narrow strip of shirt
        // between them.
        c = stripes(y, 1.135f, 0.005f, look.trim, c);
        if (y > 1.255f) c = look.trim;  // collar rib
        return c;
    };
    return part;
}

SkinnedPart underwear() {
    SkinnedPart part;
    part.field = [](vec3 p) {
        const float top = top_field(p, 0.004f, 1.05f, 0.0f, 0.03f);
        return std::min(top, pants_field(p, 0.004f, 0.1f, 0.9f));
    };
    part.box = {{-0.22f, 0.7f, -0.16f}, {0.22f, 1.3f, 0.16f}};
    part.cell = 0.006f;
    part.triangles = 3500;
    // The colour changes at 0.95, in the bare gap between the briefs' top at 0.9 and the upper
    // piece's hem at 1.05, so the border never shows on cloth.
    part.pattern = [](float, float y) { return y < 0.95f ? hex("fbe3ec") : hex("fff7fa"); };
    return part;
}

float shoe_field(vec3 p, float thickness, float top) {
    float d = 1e9f;
    for (float s : {1.0f, -1.0f}) d = std::min(d, std::max(foot_field(p, s) - thickness, p.y - top));
    return std::max(d, -(p.y + 0.004f));
}

// Also the base for the other footwear: strap shoes, slippers and socks start from this part and
// replace what differs, so a change of cell or triangles here reaches them all.
SkinnedPart canvas_shoes(vec4 canvas) {
    SkinnedPart part;
    part.field = [](vec3 p) { return shoe_field(p, 0.009f, 0.075f); };
    part.box = {{-0.16f, -0.02f, -0.1f}, {0.16f, 0.1f, 0.22f}};
    part.cell = 0.004f;
    part.triangles = 2500;
    part.pattern = [=](float, float y) { return y < 0.018f ? hex("fbfbf6") : canvas; };
    // The sign of x picks the foot, left being positive, which keeps one shoe from being pulled by
    // the other leg.
    part.allowed = [](vec3 p) -> std::vector<std::string> {
        const std::string side = p.x > 0 ? "Bip01 L " : "Bip01 R ";
        return {side + "Foot", side + "Toe0"};
    };
    return part;
}

SkinnedPart strap_shoes(vec4 sole, vec4 leather) {
    SkinnedPart part = canvas_shoes(leather);
    part.field = [](vec3 p) {
        float d = shoe_field(p, 0.006f, 0.05f);
        // The strap over the instep.
        for (float s : {1.0f, -1.0f})
            d = std::min(
                d, std::max(std::abs(foot_field(p, s) - 0.007f) - 0.003f, std::abs(p.z - 0.03f) - 0.008f));
        return d;
    };
    part.pattern = [=](float, float y) { return y < 0.012f ? sole : leather; };
    return part;
}

SkinnedPart bunny_slippers() {
    SkinnedPart part = canvas_shoes(hex("fffafc"));
    part.field = [](vec3 p) {
        float d = shoe_field(p, 0.02f, 0.07f);
        for (float s : {1.0f, -1.0f}) {
            const vec3 toe = bone_head(s > 0 ? "Bip01 L Toe0" : "Bip01 R Toe0");
            for (float e : {-1.0f, 1.0f})
                d = smooth_union(
                    d, sd_ellipsoid(p, toe + vec3(e * 0.018f, 0.07f, -0.035f), {0.011f, 0.035f, 0.007f}),
                    0.01f);
        }
        return d;
    };
    // Taller than the canvas shoes' box to make room for the ears. The slipper itself ends at
    // 0.07, so the pink above 0.085 falls on the ears.
    part.box = {{-0.17f, -0.03f, -0.11f}, {0.17f, 0.14f, 0.23f}};
    part.pattern = [](float, float y) { return y > 0.085f ? hex("ffc4d6") : hex("fffafc"); };
    return part;
}

SkinnedPart socks() {
    SkinnedPart part = canvas_shoes(hex("fffefe"));
    part.field = [](vec3 p) {
        // Raises the cut of the underside from -0.004 to the ground at 0.
        float d = std::max(shoe_field(p, 0.003f, 0.12f), -p.y);
        for (float s : {1.0f, -1.0f})
            d = smooth_union(d, std::max(shell(leg_field(p, s, 1.6f, 2.0f), 0.003f), p.y - 0.16f), 0.01f);
        return d;
    };
    part.box = {{-0.16f, -0.01f, -0.1f}, {0.16f, 0.2f, 0.2f}};
    part.pattern = [](float, float y) { return y > 0.14f ? hex("f3c2cf") : hex("fffefe"); };
    // The calf joins the list because the sock climbs to 0.16, above the ankle region a shoe
    // covers.
    part.allowed = [](vec3 p) -> std::vector<std::string> {
        const std::string side = p.x > 0 ? "Bip01 L " : "Bip01 R ";
        return {side + "Calf", side + "Foot", side + "Toe0"};
    };
    return part;
}

StaticPart hair_bow() {
    StaticPart part;
    // Above her left ear, its loops lying along the side of her head.
    const vec3 c(0.083f, 1.57f, 0.03f);
    // The loops are moved 0.016 forward and back from the knot, and the small blend radius keeps
    // them distinct.
    part.field = [c](vec3 p) {
        float d = sd_ellipsoid(p, c, {0.008f, 0.009f, 0.008f});
        for (float s : {1.0f, -1.0f})
            d = smooth_union(d, sd_ellipsoid(p, c + vec3(0, 0.004f, 0.016f * s), {0.007f, 0.012f, 0.016f}),
                             0.004f);
        return d;
    };
    part.box = {c - vec3(0.04f), c + vec3(0.04f)};
    part.cell = 0.0015f;
    part.triangles = 900;
    part.pattern = [](float, float) { return hex("e8455e"); };
    return part;
}

StaticPart flower_clip() {
    StaticPart part;
    // Above her right ear: five pale blue petals round a yellow heart, flat against the side of her head.
    const vec3 c(-0.086f, 1.553f, 0.036f), out = glm::normalize(vec3(-1.0f, 0.1f, 0.35f));
    // With out, these form a right-angled frame: up and across span the plane the petals lie in.
    const vec3 up = glm::normalize(glm::cross(out, vec3(0, 0, 1))), across = glm::cross(up, out);
    part.field = [=](vec3 p) {
        float d = sd_sphere(p, c + out * 0.002f, 0.0048f);
        for (int i = 0; i < 5; ++i) {
            const float a = float(i) * 2.0f * glm::pi<float>() / 5.0f;
            const vec3 petal = c + (up * std::cos(a) + across * std::sin(a)) * 0.0085f;
            // The added term grows with distance from the petal's plane and flattens the ball: it
            // is 0.0062 in radius across but only about 0.004 along out.
            d = smooth_union(d,
                             sd_ellipsoid(p, petal, vec3(0.0062f)) +
                                 0.0035f * std::abs(glm::dot(p - petal, out)) / 0.0062f,
                             0.002f);
        }
        return d;
    };
    part.box = {c - vec3(0.022f), c + vec3(0.022f)};
    part.cell = 0.0009f;
    part.triangles = 1200;
    // The pattern knows only angle and height, so the heart is found by its angle round the
    // figure. At this radius 0.05 radians is about 0.0047, close to the height limit beside it.
    const float heart = std::atan2(c.x, c.z);
    part.pattern = [=](float a, float y) {
        return std::abs(a - heart) < 0.05f && std::abs(y - c.y) < 0.0045f ? hex("ffd75e") : hex("8fc4ee");
    };
    return part;
}

StaticPart witch_hat() {
    StaticPart part;
    part.field = [](vec3 p) {
        // Sits on the crown, tilted back a little: the brim meets the hair above the ears.
        const float brim = sd_cylinder(p, {0, 0, -0.01f}, 0.19f, 1.56f, 1.57f);
        // t rises from 0 at the brim to 1 at the tip. The radius shrinks evenly while the axis
        // bends back with t squared: at y = 1.695, t is 0.5, the radius 0.06 and the centre z
        // -0.025.
        const float t = std::clamp((p.y - 1.565f) / 0.26f, 0.0f, 1.0f);
        const vec3 axis(0, 0, -0.01f - 0.06f * t * t);
        const float cone = std::max(glm::length(vec2(p.x - axis.x, p.z - axis.z)) - 0.112f * (1 - t) - 0.004f,
                                    slab(p, 1.56f, 1.83f));
        return smooth_union(brim, cone, 0.01f);
    };
    part.box = {{-0.21f, 1.545f, -0.22f}, {0.21f, 1.85f, 0.2f}};
    part.cell = 0.004f;
    part.triangles = 2500;
    part.pattern = [](float a, float y) {
        vec4 c = hex("4a2f7a");
        if (y > 1.575f && y < 1.6f) c = hex("e8c05a");
        if (std::abs(a) < 0.14f && std::abs(y - 1.64f) < 0.014f) c = hex("ffe27a");
        return c;
    };
    return part;
}

StaticPart round_glasses() {
    StaticPart part;
    part.field = [](vec3 p) {
        float d = 1e9f;
        for (float s : {1.0f, -1.0f}) {
            const vec3 lens(s * 0.041f, 1.462f, 0.118f);
            // Rims of radius 0.022 centred at 0.041 span x from 0.019 to 0.063, exactly where the
            // bridge ends and the side arms begin. Move these numbers together.
            d = std::min(d, sd_torus(p, lens, {0, 0, 1}, 0.022f, 0.0022f));
            d = std::min(d, sd_capsule(p, vec3(s * 0.063f, 1.468f, 0.114f), vec3(s * 0.098f, 1.47f, 0.0f),
                                       0.0018f, 0.0018f));
        }
        return std::min(d,
                        sd_capsule(p, {-0.019f, 1.466f, 0.12f}, {0.019f, 1.466f, 0.12f}, 0.0016f, 0.0016f));
    };
    part.box = {{-0.11f, 1.43f, -0.01f}, {0.11f, 1.5f, 0.13f}};
    // The rods are only about 0.0032 to 0.0044 thick, so the cell must stay well below that for
    // them to come out unbroken.
    part.cell = 0.0012f;
    part.triangles = 2200;
    part.pattern = [](float, float) { return hex("3a3030"); };
    return part;
}

// Exactly one of the two factories is set; part_model takes the skinned path when that one is.
struct PartDef {
    PartInfo info;
    std::function<SkinnedPart()> skinned;
    std::function<StaticPart()> rigid;
};

const std::vector<PartDef>& defs() {
    // Built once on first use. It stores factories rather than finished parts, so listing the
    // parts computes no geometry.
    static const std::vector<PartDef> table = [] {
        // The chains flag must agree with the factory: it is true for the four dresses whose
        // factories fill part.chains, and only then is the pelvis path given.
        auto skinned = [](std::string name, std::string type, std::function<SkinnedPart()> f, bool chains) {
            return PartDef{
                {name, type, "", name + "_mesh", chains ? "Bip01/Bip01 Pelvis" : ""}, std::move(f), nullptr};
        };
        const auto pyjamas_in = [](PyjamaPrint print, const char* ground, const char* band,
                                   const char* line) {
            // Copies the pointers, not the text, which works because the table passes string
            // literals that last as long as the program.
            return [=] { return pyjamas({print, hex(ground), hex(band), hex(line)}); };
        };
        const auto sports_in = [](const char* shirt, const char* band, const char* trim, const char* shorts,
                                  const char* side) {
            return [=] { return sports_set({hex(shirt), hex(band), hex(trim), hex(shorts), hex(side)}); };
        };
        auto rigid = [](std::string name, std::string type, std::string bone, std::function<StaticPart()> f) {
            return PartDef{{name, type, bone, "", ""}, nullptr, std::move(f)};
        };
        return std::vector<PartDef>{
            skinned("body00", "body", underwear, false),
            skinned("body13", "body", pyjamas_in(PyjamaPrint::plaid, "fff6f8", "f7b9c8", "d9607e"), false),
            skinned("body14", "body", pyjamas_in(PyjamaPrint::plaid, "f2f7ff", "9cc0ec", "4f78b8"), false),
            skinned("body15", "body", pyjamas_in(PyjamaPrint::plaid, "f2fbf6", "a6dcc4", "4e9c7e"), false),
            skinned("body16", "body", pyjamas_in(PyjamaPrint::stripes, "f6f0ff", "c9b4ec", "8a6cc0"), false),
            skinned("body17", "body", pyjamas_in(PyjamaPrint::dots, "2c3566", "f4d46a", "f4d46a"), false),
            skinned("body18", "body", pyjamas_in(PyjamaPrint::dots, "fff4c2", "fffdf4", "e8b640"), false),
            skinned("body32", "body", sports_in("f7f9ff", "6fd1c0", "2f3f74", "2f3f74", "f7f9ff"), false),
            skinned("body51", "body", sports_in("ff8a7a", "fff1ec", "c8463c", "f7f4f2", "ff8a7a"), false),
            skinned("body52", "body", sports_in("2a2a32", "f2709d", "f7c6d6", "2a2a32", "f2709d"), false),
            skinned("body53", "body", sports_in("8fd0f4", "ffe066", "2f6fa8", "f4f8fc", "2f6fa8"), false),
            skinned("body54", "body", sports_in("d8c8f0", "fffaff", "6a5a9a", "6a5a9a", "fffaff"), false),
            skinned("body55", "body", sports_in("3e7a5a", "e8f4ea", "2c4a3a", "2c4a3a", "e8f4ea"), false),
            skinned("body33", "body", dress_everyday, true),
            skinned("body34", "body", dress_summer, true),
            skinned("body35", "body", swimsuit, false),
            skinned("body36", "body", sailor_uniform, true),
            skinned("body37", "body", sweater_and_jeans, false),
            skinned("body38", "body", party_dress, true),
            skinned("shoes00", "xz", socks, false),
            skinned("shoes10", "xz", bunny_slippers, false),
            skinned(
                "shoes27", "xz", [] { return canvas_shoes(hex("e2484f")); }, false),
            skinned(
                "shoes28", "xz", [] { return strap_shoes(hex("2a1c18"), hex("5a2e24")); }, false),
            skinned(
                "shoes29", "xz", [] { return canvas_shoes(hex("4f86d8")); }, false),
            skinned(
                "shoes30", "xz", [] { return strap_shoes(hex("f6eef0"), hex("f29ab4")); }, false),
            rigid("ACC00", "acc", "Bip01 Head", hair_bow),
            rigid("ACC01", "acc", "Bip01 Head", flower_clip),
            rigid("ACC12", "acc", "Bip01 Head", witch_hat),
            rigid("glass00", "glass", "Bip01 Head", round_glasses),
        };
    }();
    return table;
}

// Picture and material share the part's name, which is also the key both are looked up by in the
// model.
Material part_material(Model& model, const std::string& name, const Pattern& pattern, int size) {
    Material m{name};
    m.picture = model.add_picture(name, paint_band(pattern, size));
    m.floats["_alpha"] = 1.0f;
    return m;
}

}  // namespace

const std::vector<PartInfo>& part_list() {
    static const std::vector<PartInfo> list = [] {
        std::vector<PartInfo> out;
        for (const auto& d : defs()) out.push_back(d.info);
        return out;
    }();
    return list;
}

Model part_model(const std::string& name) {
    const auto found =
        std::find_if(defs().begin(), defs().end(), [&](const PartDef& d) { return d.info.name == name; });
    // Unknown names throw here, whereas part_chains answers them with an empty list.
    if (found == defs().end()) throw std::runtime_error("no part " + name);
    Model model;
    const int root = -1;  // the part's objects are the file's top nodes
    if (found->skinned) {
        SkinnedPart part = found->skinned();
        std::vector<Bone> bones = heroine_bones();
        // The chains must be added before the skeleton is built, because the skeleton and the
        // skinning both work from this one list of bones.
        bones.insert(bones.end(), part.chains.begin(), part.chains.end());
        const SkeletonNodes skeleton = add_skeleton(model, bones, root);
        MeshData mesh = polygonise(part.field, part.box, part.cell, part.triangles);
        for (std::size_t v = 0; v < mesh.positions.size(); ++v)
            mesh.uvs[v] = band_uv(mesh.positions[v], k_body_band);
        // A part without its own rule has an empty function, which tests as false and falls back
        // to the body's bones.
        skin_mesh(mesh, bones, part.allowed ? part.allowed : body_bones_at);
        const int material = model.add_material(part_material(model, name, part.pattern, part.picture_size));
        add_skinned_mesh(model, found->info.mesh, root, std::move(mesh), material, skeleton);
    } else {
        StaticPart part = found->rigid();
        MeshData mesh = polygonise(part.field, part.box, part.cell, part.triangles);
        const vec3 bone = bone_head(found->info.bone);
        for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
            // The uv needs the position in model space, so it is taken before the bone's head is
            // subtracted. After that the vertices are relative to the bone, ready to hang from it.
            mesh.uvs[v] = band_uv(mesh.positions[v], {part.box.hi.y, part.box.lo.y, 0});
            mesh.positions[v] -= bone;
        }
        Material m{name, vec4(1)};
        m.picture =
            model.add_picture(name, paint(128, 128, [&](vec2 uv) {
                                  // Uses the part's own box heights instead of the body band,
                                  // which ends at 1.45, below the hat, bow and flower clip. The
                                  // uvs above use the same heights.
                                  const vec2 ah = band_angle_height(uv, {part.box.hi.y, part.box.lo.y, 0});
                                  return part.pattern(ah.x, ah.y);
                              }));
        model.meshes.push_back({name, {{std::move(mesh), model.add_material(m)}}});
        model.nodes[std::size_t(model.add_node(name, root))].mesh = int(model.meshes.size()) - 1;
    }
    return model;
}

std::vector<Bone> part_chains(const std::string& name) {
    // Runs the factory just to read its chains, without polygonising anything. Rigid parts have
    // none and give an empty list.
    for (const auto& d : defs())
        if (d.info.name == name) return d.skinned ? d.skinned().chains : std::vector<Bone>{};
    return {};
}

}  // namespace content
