/*
 * Builds a small skinned figure in code and returns it as binary glTF. Builder samples ellipsoids
 * and capsules into one Part per material, and a weigher passed with each shape ties its vertices
 * to bones. mannequin_glb() places the shapes around the rest positions in kBones, then gives
 * materials, mesh, nodes, skin and clips to a GltfWriter. Indices hold it together: a Bone is at
 * once a row of kBones, a node and a joint, so the bones have to be the first nodes added.
 */
#include "engine/testing/mannequin.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/math/math.h"
#include "engine/model/gltf_writer.h"

// Written in glTF's own space (right-handed, y up, the figure facing +z, its left side at +x); the
// importer mirrors it into the engine's.

namespace engine::testing {

namespace {

using nlohmann::json;

// The order must match the rows of kBones: upper_arm_r is 7, so row 7, node 7 and joint 7 all mean
// the right upper arm.
enum Bone {
    hips,
    spine,
    chest,
    neck,
    head,
    upper_arm_l,
    forearm_l,
    upper_arm_r,
    forearm_r,
    thigh_l,
    shin_l,
    thigh_r,
    shin_r,
    bone_count
};

// `at` is measured from the figure's origin, not from the parent; the node loop below derives the
// relative offsets. A parent of -1 marks the root.
struct BoneDef {
    const char* name;
    int parent;
    Vec3 at;  // rest position in the figure's space
};

const std::array<BoneDef, bone_count> kBones{{
    {"hips", -1, {0, 0.90f, 0}},
    {"spine", hips, {0, 1.00f, 0}},
    {"chest", spine, {0, 1.20f, 0}},
    {"neck", chest, {0, 1.42f, 0}},
    {"head", neck, {0, 1.50f, 0}},
    {"upper_arm.L", chest, {0.17f, 1.38f, 0}},
    {"forearm.L", upper_arm_l, {0.20f, 1.12f, 0}},
    {"upper_arm.R", chest, {-0.17f, 1.38f, 0}},
    {"forearm.R", upper_arm_r, {-0.20f, 1.12f, 0}},
    {"thigh.L", hips, {0.09f, 0.86f, 0}},
    {"shin.L", thigh_l, {0.09f, 0.48f, 0}},
    {"thigh.R", hips, {-0.09f, 0.86f, 0}},
    {"shin.R", thigh_r, {-0.09f, 0.48f, 0}},
}};

// Also the index into Builder::parts, the colour table and the glTF materials, so all of them must
// keep this order.
enum MaterialIndex { skin, cloth, hair, eyes, material_count };

// The vertex arrays run in parallel: one normal and one blink offset per position, but four joints
// and four weights, as JOINTS_0 and WEIGHTS_0 require.
struct Part {
    std::vector<Vec3> positions, normals, blink;
    std::vector<std::uint16_t> joints;
    std::vector<float> weights;
    std::vector<std::uint32_t> triangles;
};

// Eases from 0 at a to 1 at b and stays flat outside; a and b must differ. smooth(-0.25, 0.25, 0)
// has t = 0.5 and gives 0.25 * 2 = 0.5.
float smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

class Builder {
  public:
    std::array<Part, material_count> parts;

    // A grid of rows x columns on a closed surface; `at(u, v)` gives position and normal for u
    // around (0..1) and v along (0..1). Triangles wind counter-clockwise seen from outside.
    template <class Surface, class Weigh>
    void surface(MaterialIndex m, int rows, int columns, Surface at, Weigh weigh, bool keep(Vec3) = nullptr) {
        Part& p = parts[m];
        // The part may already hold other shapes, so this one's indices start after their
        // vertices.
        const auto first = std::uint32_t(p.positions.size());
        // One more row and column of vertices than of cells: the last column repeats the first
        // one's place at u = 1 to close the seam. 10 rows by 14 columns make 11 * 15 = 165
        // vertices.
        for (int r = 0; r <= rows; ++r) {
            for (int c = 0; c <= columns; ++c) {
                Vec3 pos, normal;
                at(float(c) / float(columns), float(r) / float(rows), pos, normal);
                p.positions.push_back(pos);
                p.normals.push_back(normal);
                p.blink.push_back(Vec3(0.0f));
                const auto [a, wa, b, wb] = weigh(pos);
                // A weigher names two bones at most; the two spare slots point at joint 0 with
                // weight 0.
                p.joints.insert(p.joints.end(), {std::uint16_t(a), std::uint16_t(b), 0, 0});
                p.weights.insert(p.weights.end(), {wa, wb, 0.0f, 0.0f});
            }
        }
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                // A row holds columns + 1 vertices, so j lies directly after i in the next row.
                // With 14 columns, row 1 and column 2 give i = first + 17 and j = first + 32.
                const std::uint32_t i = first + std::uint32_t(r * (columns + 1) + c),
                                    j = i + std::uint32_t(columns + 1);
                for (std::array<std::uint32_t, 3> t : {std::array<std::uint32_t, 3>{i, j, i + 1},
                                                       std::array<std::uint32_t, 3>{i + 1, j, j + 1}}) {
                    const Vec3 a = p.positions[t[0]], b = p.positions[t[1]], c3 = p.positions[t[2]];
                    const Vec3 centre = (a + b + c3) / 3.0f;
                    // Only triangles are dropped; the vertices stay, so the indices computed from
                    // `first` remain right.
                    if (keep && !keep(centre)) continue;
                    // When the triangle's own normal points against the surface normals, swapping
                    // two corners turns it outward, whichever way u and v run on the shape.
                    // Triangles collapsed at a pole have almost no area and are kept too.
                    const Vec3 n = glm::cross(b - a, c3 - a);
                    if (glm::dot(n, p.normals[t[0]] + p.normals[t[1]] + p.normals[t[2]]) < 0.0f)
                        std::swap(t[1], t[2]);
                    p.triangles.insert(p.triangles.end(), t.begin(), t.end());
                }
            }
        }
    }

    template <class Weigh>
    void ellipsoid(MaterialIndex m, Vec3 centre, Vec3 radii, Weigh weigh, bool keep(Vec3) = nullptr,
                   int rows = 10, int columns = 14) {
        surface(
            m, rows, columns,
            [&](float u, float v, Vec3& pos, Vec3& normal) {
                // v goes from the top pole (theta 0, +y) to the bottom one (theta pi), u once
                // around the y axis.
                const float theta = v * pi, phi = u * 2 * pi;
                const Vec3 unit{std::sin(theta) * std::cos(phi), std::cos(theta),
                                std::sin(theta) * std::sin(phi)};
                pos = centre + unit * radii;
                // Dividing by the radii gives the true normal of a stretched sphere. With radii
                // (2, 1, 1) the unit point (0.6, 0.8, 0) lands at (1.2, 0.8, 0), and its normal
                // points along (0.3, 0.8, 0). No radius may be zero.
                normal = glm::normalize(unit / radii);
            },
            weigh, keep);
    }

    // A capsule from a to b: the upper half sphere around b, the lower around a, joined by the body.
    template <class Weigh>
    void capsule(MaterialIndex m, Vec3 a, Vec3 b, float radius, Weigh weigh) {
        constexpr int half = 4;  // rows of each cap
        // The ends must differ, as a zero vector cannot be normalised.
        const Vec3 axis = glm::normalize(b - a);
        // The helper direction must not be parallel to the axis, or the cross product vanishes;
        // for a limb running nearly along z, x takes over.
        const Vec3 side =
            glm::normalize(glm::cross(axis, std::abs(axis.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
        const Vec3 front = glm::cross(side, axis);
        surface(
            m, 2 * half + 1, 12,
            [&](float u, float v, Vec3& pos, Vec3& normal) {
                // Rows up to `half` are the cap at b (down to its rim), the rest the cap at a from its rim.
                const int row = int(std::lround(v * float(2 * half + 1)));
                const bool top = row <= half;
                // Rows 4 and 5 both get 4/8 of pi, a right angle: row 4 is the rim around b, row 5
                // the rim around a, and the cells between them form the straight body. Row 9
                // reaches 8/8 of pi, the pole at a.
                const float theta = float(top ? row : row - 1) / float(2 * half) * pi;
                const float phi = u * 2 * pi;
                const Vec3 unit =
                    axis * std::cos(theta) + (side * std::cos(phi) + front * std::sin(phi)) * std::sin(theta);
                pos = (top ? b : a) + unit * radius;
                normal = unit;
            },
            weigh);
    }
};

// Weights of a vertex on a limb from joint `from` to joint `to`: on `bone`, half on `parent` at the
// joint, blending over a quarter of the limb's length on either side.
struct Limb {
    Bone bone, parent;
    Vec3 from, to;
    std::tuple<int, float, int, float> operator()(Vec3 p) const {
        const Vec3 d = to - from;
        // The position along the limb, 0 at `from` and 1 at `to`; distance sideways does not
        // count. At t = -0.25 a vertex is wholly the parent's, at 0 it is shared equally, and from
        // 0.25 on it is wholly the bone's.
        const float t = glm::dot(p - from, d) / glm::dot(d, d);
        const float w = smooth(-0.25f, 0.25f, t);
        return {bone, w, parent, 1 - w};
    }
};

// Puts the whole weight on one bone. The unused position keeps the shape of a weigher's result and
// arguments.
std::tuple<int, float, int, float> on(Bone b, Vec3) {
    return {b, 1.0f, 0, 0.0f};
}

Quat turn(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

// One bone's rotation curve: `rotations` needs exactly one entry for each of `times`, which are in
// seconds. The nodes have no rest rotation, so these are the bone's full local rotations.
struct Track {
    Bone bone;
    std::vector<float> times;
    std::vector<Quat> rotations;
};

}  // namespace

std::vector<std::uint8_t> mannequin_glb() {
    Builder body;
    const auto& at = [](Bone b) { return kBones[b].at; };
    const auto single = [](Bone b) { return [b](Vec3 p) { return on(b, p); }; };

    // Head, hair (a cap that leaves the face open), eyes.
    body.ellipsoid(skin, {0, 1.62f, 0}, {0.13f, 0.15f, 0.135f}, single(head));
    // Slightly larger than the head, so it lies over the skin. A triangle goes only if it is low,
    // in front and near the middle: a centre of (0, 1.6, 0.13) fails all three tests and is
    // dropped, which opens the face.
    body.ellipsoid(hair, {0, 1.655f, -0.012f}, {0.142f, 0.152f, 0.145f}, single(head),
                   [](Vec3 c) { return c.y > 1.71f || c.z < 0.02f || std::abs(c.x) > 0.115f; });
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 centre{side * 0.048f, 1.615f, 0.118f};
        // Both eyes share one part, so `first` keeps the loop below to the vertices of this eye.
        const std::size_t first = body.parts[eyes].positions.size();
        body.ellipsoid(eyes, centre, {0.024f, 0.032f, 0.018f}, single(head), nullptr, 6, 8);
        // Blend shapes store offsets, not positions: the top vertex, 0.032 above the centre, gets
        // -0.0288 and ends 0.0032 above it.
        for (std::size_t i = first; i < body.parts[eyes].positions.size(); ++i) {
            // Closed: flattened to a line at the eye's middle.
            body.parts[eyes].blink[i] = Vec3(0, -(body.parts[eyes].positions[i].y - centre.y) * 0.9f, 0);
        }
    }
    // Runs from y 1.40 to 1.54, so its ends sink into the chest (top at 1.44) and the head (bottom
    // at 1.47) and leave no gap.
    body.capsule(skin, at(neck) - Vec3(0, 0.02f, 0), at(head) + Vec3(0, 0.04f, 0), 0.045f,
                 Limb{neck, chest, at(neck), at(head)});
    // Torso: chest, waist, hips in the dress.
    body.ellipsoid(cloth, {0, 1.27f, 0}, {0.165f, 0.17f, 0.105f},
                   Limb{chest, spine, at(chest) - Vec3(0, 0.05f, 0), at(neck)});
    body.ellipsoid(cloth, {0, 1.07f, 0}, {0.13f, 0.13f, 0.095f}, Limb{spine, hips, at(spine), at(chest)});
    body.ellipsoid(cloth, {0, 0.90f, 0}, {0.17f, 0.13f, 0.115f}, single(hips));
    // Limbs are capsules whose round ends sit on the joints, so each follows its bone alone and the
    // joint turns like a doll's ball joint (blended weights would pinch at a raised arm).
    // Arms: sleeves on the upper arms, then forearms and hands.
    for (const auto& [upper, fore, shift] :
         {std::tuple{upper_arm_l, forearm_l, 1.0f}, std::tuple{upper_arm_r, forearm_r, -1.0f}}) {
        // `shift` mirrors the outward lean: the wrists sit at x 0.22 and -0.22, both at y 0.88.
        const Vec3 wrist = at(fore) + Vec3(shift * 0.02f, -0.24f, 0);
        body.capsule(cloth, at(upper), at(fore), 0.048f, single(upper));
        body.capsule(skin, at(fore), wrist, 0.038f, single(fore));
        body.ellipsoid(skin, wrist - Vec3(0, 0.05f, 0), {0.035f, 0.055f, 0.045f}, single(fore), nullptr, 6,
                       10);
    }
    // Legs: thighs, shins, shoes.
    for (const auto& [thigh, shin] : {std::tuple{thigh_l, shin_l}, std::tuple{thigh_r, shin_r}}) {
        // The ankle is at y 0.08 and the shoe's centre at 0.045; with a radius of 0.04 the sole
        // ends at 0.005, just above the ground plane. The shoe's forward shift makes the toes
        // point to +z.
        const Vec3 ankle = at(shin) - Vec3(0, 0.40f, 0);
        body.capsule(skin, at(thigh), at(shin), 0.068f, single(thigh));
        body.capsule(skin, at(shin), ankle, 0.05f, single(shin));
        body.ellipsoid(cloth, ankle + Vec3(0, -0.035f, 0.035f), {0.052f, 0.04f, 0.09f}, single(shin), nullptr,
                       6, 10);
    }

    GltfWriter w;
    const std::array<std::pair<const char*, std::array<float, 3>>, material_count> colours{
        {{"skin", {1.0f, 0.84f, 0.74f}},
         {"cloth", {0.36f, 0.52f, 0.86f}},
         {"hair", {0.36f, 0.22f, 0.16f}},
         {"eyes", {0.14f, 0.11f, 0.2f}}}};
    for (int m = 0; m < material_count; ++m) {
        const auto& [name, c] = colours[std::size_t(m)];
        json extras = {{"_OutlineWidth", m == eyes ? 0.0f : 0.003f},
                       {"_OutlineColor", {c[0] * 0.35f, c[1] * 0.3f, c[2] * 0.35f, 1.0f}}};
        w.add("materials", {{"name", name},
                            {"pbrMetallicRoughness",
                             {{"baseColorFactor", {c[0], c[1], c[2], 1.0f}}, {"metallicFactor", 0.0f}}},
                            {"extras", extras}});
    }
    json primitives = json::array();
    for (int m = 0; m < material_count; ++m) {
        const Part& p = body.parts[std::size_t(m)];
        // Views the vectors as one flat run of floats, which needs Vec3 to be three packed floats.
        // It reads v[0], so each material must have vertices.
        const auto floats = [](const std::vector<Vec3>& v) {
            return std::span<const float>(&v[0].x, v.size() * 3);
        };
        // glTF wants the same blend shapes on each primitive of a mesh, so skin, cloth and hair
        // carry "blink" as well, with zero offsets.
        primitives.push_back({{"attributes",
                               {{"POSITION", w.add_floats(floats(p.positions), "VEC3", true)},
                                {"NORMAL", w.add_floats(floats(p.normals), "VEC3")},
                                {"JOINTS_0", w.add_joints(p.joints)},
                                {"WEIGHTS_0", w.add_floats(p.weights, "VEC4")}}},
                              {"indices", w.add_indices(p.triangles)},
                              {"material", m},
                              {"targets", {{{"POSITION", w.add_floats(floats(p.blink), "VEC3", true)}}}}});
    }
    w.add("meshes", {{"name", "body"},
                     {"primitives", primitives},
                     {"weights", {0}},
                     {"extras", {{"targetNames", {"blink"}}}}});

    // Nodes: the figure, its skeleton (0 .. bone_count - 1 are the bones, as in kBones) and the body.
    std::vector<float> inverse_binds;
    for (int b = 0; b < bone_count; ++b) {
        const BoneDef& d = kBones[std::size_t(b)];
        // Node translations are relative to the parent: the spine gets 1.00 - 0.90 = 0.10 above
        // the hips, while the hips keep their full 0.90.
        const Vec3 local = d.at - (d.parent >= 0 ? kBones[std::size_t(d.parent)].at : Vec3(0.0f));
        json node = {{"name", d.name}, {"translation", {local.x, local.y, local.z}}};
        json children = json::array();
        // kBones links child to parent but glTF links parent to children, so the table is searched
        // for rows naming this bone.
        for (int c = 0; c < bone_count; ++c) {
            if (kBones[std::size_t(c)].parent == b) children.push_back(c);
        }
        // glTF does not allow an empty children array, so the head, for one, gets none.
        if (!children.empty()) node["children"] = children;
        w.add("nodes", node);
        // Column by column, so the translation comes last. Bones have no rotation at rest, so
        // undoing the rest pose is just moving back by the bone's absolute position.
        const float ibm[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -d.at.x, -d.at.y, -d.at.z, 1};
        inverse_binds.insert(inverse_binds.end(), ibm, ibm + 16);
    }
    // Skin 0 is added further down; it is the only one, so its index is already known.
    const int mesh_node = w.add("nodes", {{"name", "body"}, {"mesh", 0}, {"skin", 0}});
    const int figure = w.add("nodes", {{"name", "figure"}, {"children", {int(hips), mesh_node}}});
    json joints = json::array();
    for (int b = 0; b < bone_count; ++b) joints.push_back(b);
    // The joints list and the inverse bind matrices must follow the same order, and JOINTS_0 in
    // the mesh indexes into both.
    w.add("skins", {{"joints", joints},
                    {"inverseBindMatrices", w.add_floats(inverse_binds, "MAT4")},
                    {"skeleton", int(hips)}});
    w.doc["scenes"] = json::array({{{"nodes", {figure}}}});
    w.doc["scene"] = 0;

    // Writes one clip: a sampler and a channel for each track, plus a translation pair for the
    // hips if bob times are given. A translation key replaces the node's rest value, so the bob
    // heights are absolute, with 0.90 as the rest height.
    const auto animation = [&](const char* name, const char* wrap, const std::vector<Track>& tracks,
                               const std::vector<float>& bob_times, const std::vector<float>& bob_heights) {
        json samplers = json::array(), channels = json::array();
        for (const Track& t : tracks) {
            std::vector<float> q;
            // glTF stores quaternions as x, y, z, w, so the components are written out by name.
            for (const Quat& r : t.rotations) q.insert(q.end(), {r.x, r.y, r.z, r.w});
            samplers.push_back(
                {{"input", w.add_floats(t.times, "SCALAR", true)}, {"output", w.add_floats(q, "VEC4")}});
            // Refers to the sampler just pushed, so each channel must directly follow its own.
            channels.push_back({{"sampler", samplers.size() - 1},
                                {"target", {{"node", int(t.bone)}, {"path", "rotation"}}}});
        }
        if (!bob_times.empty()) {
            std::vector<float> xyz;
            for (float h : bob_heights) xyz.insert(xyz.end(), {0.0f, h, 0.0f});
            samplers.push_back(
                {{"input", w.add_floats(bob_times, "SCALAR", true)}, {"output", w.add_floats(xyz, "VEC3")}});
            channels.push_back({{"sampler", samplers.size() - 1},
                                {"target", {{"node", int(hips)}, {"path", "translation"}}}});
        }
        w.add("animations",
              {{"name", name}, {"extras", {{"wrap", wrap}}}, {"samplers", samplers}, {"channels", channels}});
    };
    // With the figure facing +z, a positive turn about x swings a hanging limb backwards and a
    // negative one forwards. A positive turn about z moves it towards +x, which is outward for the
    // left arm and inward for the right.
    const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    // Breathing: the chest rises a little, the head drifts, the arms sway.
    animation("idle", "loop",
              {{chest, {0, 1, 2}, {turn(x, 0), turn(x, -2.5f), turn(x, 0)}},
               {head, {0, 0.5f, 1, 1.5f, 2}, {turn(y, 0), turn(y, 4), turn(y, 0), turn(y, -4), turn(y, 0)}},
               {upper_arm_l, {0, 1, 2}, {turn(z, 4), turn(z, 7), turn(z, 4)}},
               {upper_arm_r, {0, 1, 2}, {turn(z, -4), turn(z, -7), turn(z, -4)}}},
              {0, 1, 2}, {0.90f, 0.905f, 0.90f});
    // The right arm goes up beside the head and the hand waves three times.
    animation("wave", "once",
              {{upper_arm_r, {0, 0.4f, 1.6f, 2}, {turn(z, 0), turn(z, -150), turn(z, -150), turn(z, 0)}},
               {forearm_r,
                {0, 0.45f, 0.7f, 0.95f, 1.2f, 1.45f, 1.6f, 2},
                {turn(z, 0), turn(z, 0), turn(z, 30), turn(z, -20), turn(z, 30), turn(z, -20), turn(z, 0),
                 turn(z, 0)}},
               {head, {0, 0.5f, 1.6f, 2}, {turn(z, 0), turn(z, 8), turn(z, 8), turn(z, 0)}}},
              {}, {});
    // Legs swing and the knees bend as each foot passes; the arms swing against the legs.
    const std::vector<float> steps{0, 0.25f, 0.5f, 0.75f, 1};
    // The left thigh starts forward at -22 and the right one back at 22; they trade places at 0.5.
    // Shins only take positive angles, as knees bend backwards, with 40 while that leg swings
    // forward. In the arm products the sideways turn about z applies first, then the swing. The
    // hips are lowest at full stride and 0.025 higher as the legs pass. Last keys equal first
    // ones, so the loop does not jump.
    animation("walk", "loop",
              {{thigh_l, steps, {turn(x, -22), turn(x, 0), turn(x, 22), turn(x, 0), turn(x, -22)}},
               {thigh_r, steps, {turn(x, 22), turn(x, 0), turn(x, -22), turn(x, 0), turn(x, 22)}},
               {shin_l, steps, {turn(x, 5), turn(x, 5), turn(x, 10), turn(x, 40), turn(x, 5)}},
               {shin_r, steps, {turn(x, 10), turn(x, 40), turn(x, 5), turn(x, 5), turn(x, 10)}},
               {upper_arm_l,
                steps,
                {turn(x, 18) * turn(z, 5), turn(z, 5), turn(x, -18) * turn(z, 5), turn(z, 5),
                 turn(x, 18) * turn(z, 5)}},
               {upper_arm_r,
                steps,
                {turn(x, -18) * turn(z, -5), turn(z, -5), turn(x, 18) * turn(z, -5), turn(z, -5),
                 turn(x, -18) * turn(z, -5)}}},
              steps, {0.90f, 0.925f, 0.90f, 0.925f, 0.90f});
    return w.glb();
}

}  // namespace engine::testing
