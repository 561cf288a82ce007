/*
 * Builds the player's model in code: clothes and bare skin are distance fields, negative inside,
 * that are turned into meshes and weighted to the heroine's bones. Limb and torso shapes are
 * placed mostly from that skeleton's rest positions, then joined, thickened and cut into garments.
 * player_model() adds the skeleton first, because the meshes after it are bound to its nodes or
 * hung from them. Head, hair and eyes come from the shared face and hair code.
 */
#include "tools/content/small_figures.h"

#include "tools/content/clips.h"
#include "tools/content/face.h"
#include "tools/content/figure.h"
#include "tools/content/hair.h"
#include "tools/content/paint.h"
#include "tools/content/sdf.h"
#include "tools/content/skeleton.h"

namespace content {
namespace {

vec3 at(const char* bone) {
    return bone_head(bone);
}
// A positive s picks the left bone and anything else the right; callers pass 1 or -1.
vec3 side(const char* bone, float s) {
    return bone_head(std::string("Bip01 ") + (s > 0 ? "L " : "R ") + bone);
}

// A young man's build on her skeleton: straighter and broader through the shoulders, no waist.
float torso(vec3 p) {
    float d = sd_capsule(p, {0, 0.92f, -0.005f}, {0, 1.2f, -0.012f}, 0.13f, 0.15f);
    d = smooth_union(d, sd_capsule(p, side("UpperArm", 1), side("UpperArm", -1), 0.065f, 0.065f), 0.05f);
    return smooth_union(d, sd_capsule(p, at("Bip01 Neck"), at("Bip01 Head"), 0.05f, 0.048f), 0.02f);
}
// With `sleeve` this is the arm down to the hand bone; without it, only the hand, so skin() adds
// no surface under the shirt's sleeves.
float arm(vec3 p, float s, bool sleeve) {
    const float upper = sd_capsule(p, side("UpperArm", s), side("Forearm", s), 0.05f, 0.043f);
    const float lower = sd_capsule(p, side("Forearm", s), side("Hand", s), 0.043f, 0.036f);
    return sleeve ? smooth_union(upper, lower, 0.01f)
                  : sd_ellipsoid(p, side("Hand", s) + vec3(0, -0.05f, 0.005f), {0.03f, 0.055f, 0.022f});
}
float leg(vec3 p, float s) {
    const float upper = sd_capsule(p, side("Thigh", s), side("Calf", s), 0.08f, 0.058f);
    return smooth_union(
        upper, sd_capsule(p, side("Calf", s), side("Foot", s) + vec3(0, 0.02f, 0), 0.058f, 0.045f), 0.01f);
}
float shoe(vec3 p, float s) {
    return sd_round_box(p, side("Foot", s) + vec3(0, -0.04f, 0.05f), {0.045f, 0.035f, 0.11f}, 0.025f);
}

float shirt(vec3 p) {
    // Subtracting 0.006 moves the surface outward: a point 0.004 outside the torso gives -0.002
    // and so lies within the cloth. The max with 0.9 - p.y cuts off what is below the hem.
    float d = std::max(torso(p) - 0.006f, 0.9f - p.y);
    d = std::max(d, p.y - 1.3f);
    // The sleeves are joined after both cuts, so neither hem nor collar height trims them.
    for (float s : {1.0f, -1.0f}) d = smooth_union(d, arm(p, s, true) - 0.006f, 0.02f);
    return d;
}
float trousers(vec3 p) {
    float d = sd_capsule(p, {0, 0.88f, 0}, {0, 0.98f, 0}, 0.14f, 0.14f);
    for (float s : {1.0f, -1.0f}) d = smooth_union(d, leg(p, s) - 0.004f, 0.03f);
    return std::max(d, 0.07f - p.y);
}
float skin(vec3 p) {
    // The neck starts at 1.29 and the shirt is cut at 1.3, so the two overlap by 0.01 in height at
    // the collar.
    float d = std::max(sd_capsule(p, at("Bip01 Neck") + vec3(0, -0.04f, 0), at("Bip01 Head"), 0.047f, 0.046f),
                       1.29f - p.y);
    for (float s : {1.0f, -1.0f}) d = std::min(d, arm(p, s, false));
    return d;
}
float shoes(vec3 p) {
    return std::min(shoe(p, 1), shoe(p, -1));
}

FaceStyle boy_face() {
    return {"player_m_head", 0.17f, 0.013f, hex("2a201c"), hex("3a2a22"), hex("ff9a80", 0.08f)};
}

}  // namespace

Model player_model() {
    Model model;
    const std::vector<Bone>& bones = heroine_bones();
    const SkeletonNodes skeleton = add_skeleton(model, bones, -1);
    struct Piece {
        const char* name;
        Sdf field;
        Bounds box;
        vec4 colour;
        std::size_t triangles;
    };
    // A box can also end a shape: the trousers' hip capsule would reach 1.12, but their box stops
    // at 1.02.
    const Piece pieces[] = {
        {"player_m_shirt", shirt, {{-0.38f, 0.85f, -0.2f}, {0.38f, 1.35f, 0.2f}}, hex("8fb4d8"), 3500},
        {"player_m_trousers", trousers, {{-0.22f, 0.05f, -0.2f}, {0.22f, 1.02f, 0.2f}}, hex("3b4a66"), 3000},
        {"player_m_skin", skin, {{-0.4f, 0.6f, -0.12f}, {0.4f, 1.45f, 0.12f}}, hex("f6d6c2"), 1600},
        {"player_m_shoes", shoes, {{-0.2f, -0.01f, -0.1f}, {0.2f, 0.1f, 0.2f}}, hex("6b4a36"), 800},
    };
    for (const Piece& piece : pieces) {
        MeshData mesh = polygonise(piece.field, piece.box, 0.008f, piece.triangles);
        // The joint indices are positions in `bones`, the same list add_skeleton() took, so they
        // match the skin's joint order.
        skin_mesh(mesh, bones, body_bones_at);
        Material m{piece.name, piece.colour};
        m.floats["_alpha"] = 1.0f;
        add_skinned_mesh(model, piece.name, -1, std::move(mesh), model.add_material(m), skeleton);
    }

    const FaceStyle face = boy_face();
    MeshData head = head_mesh(face);
    skin_head(head, bones);
    Material skin_material{face.name};
    skin_material.picture = model.add_picture(face.name, face_picture(face));
    skin_material.floats["_alpha"] = 1.0f;
    add_skinned_mesh(model, face.name, -1, std::move(head), model.add_material(skin_material), skeleton,
                     "Bip01 Head");

    const Hair hair = short_boy_hair();
    Material hair_material{hair.name, hair.colour};
    hair_material.picture = model.add_picture(hair.name, hair.picture);
    // The hair gets no skinning call here, so the joint indices in hair.mesh must already follow
    // the order of `bones`.
    add_skinned_mesh(model, hair.name, -1, hair.mesh, model.add_material(hair_material), skeleton,
                     "Bip01 Head");

    Material eye{"player_m_eye"};
    eye.picture = model.add_picture("player_m_eye", pupil_pictures()[5].image);
    eye.blend = true;
    const int eye_material = model.add_material(eye);
    // The irises carry no skin: each hangs from its eye bone's node and turns with it.
    add_plain_mesh(model, "eye_L", skeleton.node("Bip01 L Eye"), iris_mesh(1), eye_material);
    add_plain_mesh(model, "eye_R", skeleton.node("Bip01 R Eye"), iris_mesh(-1), eye_material);
    model.clips.push_back(make_clip(model, "Take 001"));
    return model;
}

}  // namespace content
