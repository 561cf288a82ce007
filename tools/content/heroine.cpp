/*
 * Assembles one figure in a Model: the skeleton first, then the meshes that need it, and last the
 * animation clip made from the finished model. heroine_model() joins the heroine's bones and the
 * long hair's chains into one list, and the body, both heads and the three hairs are skinned
 * meshes on that single skeleton. The eyes are plain meshes hung under their own bones. The body
 * and the frame are built by the helpers here, while heads and hairs come from other modules.
 */
#include "tools/content/heroine.h"

#include "tools/content/clips.h"
#include "tools/content/face.h"
#include "tools/content/figure.h"
#include "tools/content/hair.h"
#include "tools/content/paint.h"
#include "tools/content/skeleton.h"

namespace content {
namespace {

MeshData body_mesh() {
    MeshData m = polygonise(body_field, {{-0.4f, -0.01f, -0.17f}, {0.4f, 1.43f, 0.17f}}, 0.0075f, 7000);
    const Band band{1.45f, 0.0f, 0.0f};
    for (std::size_t v = 0; v < m.positions.size(); ++v) m.uvs[v] = band_uv(m.positions[v], band);
    // heroine_bones() is enough here: the same bones stand at the front of the longer list the
    // skeleton is built from, so their places in both lists agree.
    skin_mesh(m, heroine_bones(), body_bones_at);
    return m;
}

// A thin frame around her: the game reads its bounds as her size and hides it.
MeshData frame_mesh() {
    MeshData m;
    const vec3 lo(-0.3f, 0.0f, -0.2f), hi(0.3f, 1.66f, 0.2f);
    const float t = 0.006f;
    auto bar = [&](vec3 a, vec3 b) {
        // The half size is half the bar's length along its run and t across it, so an upright is
        // 1.66 long and 0.012 thick. The bar ends at its corner points.
        const vec3 c = (a + b) * 0.5f, h = glm::max(glm::abs(b - a) * 0.5f, vec3(t));
        MeshData box;
        for (int face = 0; face < 6; ++face) {
            const int axis = face / 2;
            const float sign = face % 2 ? 1.0f : -1.0f;
            vec3 n(0);
            n[axis] = sign;
            const vec3 u = axis == 1 ? vec3(1, 0, 0) : vec3(0, 1, 0);
            // With w = n x u, the corners below run counter-clockwise seen from outside, so the
            // triangles face the same way as the normal. Changing the corner order turns the faces
            // inward.
            const vec3 w = glm::cross(n, u);
            const auto base = std::uint32_t(box.positions.size());
            for (auto [su, sw] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
                box.positions.push_back(c + (n + u * su + w * sw) * h);
                box.normals.push_back(n);
                box.uvs.push_back({(su + 1) / 2, (sw + 1) / 2});
            }
            for (auto i : {0u, 1u, 2u, 0u, 2u, 3u}) box.indices.push_back(base + i);
        }
        m.append(box);
    };
    for (float x : {lo.x, hi.x})
        for (float z : {lo.z, hi.z}) bar({x, lo.y, z}, {x, hi.y, z});
    for (float y : {lo.y, hi.y}) {
        bar({lo.x, y, lo.z}, {hi.x, y, lo.z});
        bar({lo.x, y, hi.z}, {hi.x, y, hi.z});
        bar({lo.x, y, lo.z}, {lo.x, y, hi.z});
        bar({hi.x, y, lo.z}, {hi.x, y, hi.z});
    }
    return m;
}

}  // namespace

Model heroine_model() {
    Model model;
    const int root = -1;  // her objects are the file's top nodes
    const Hair long_hair = long_straight_hair();
    const Hair bob = short_bob_hair();
    const Hair role_two = role_two_hair();
    std::vector<Bone> bones = heroine_bones();
    // The chains must follow the heroine's bones, the order in which the long hair was skinned.
    bones.insert(bones.end(), long_hair.chains.begin(), long_hair.chains.end());
    const SkeletonNodes skeleton = add_skeleton(model, bones, root);

    Material skin{"girl01_body", hex("fde4d6")};
    skin.floats["_alpha"] = 1.0f;
    add_skinned_mesh(model, "girl01_body", root, body_mesh(), model.add_material(skin), skeleton);

    for (const FaceStyle& style : {role_one_face(), role_two_face()}) {
        MeshData head = head_mesh(style);
        skin_head(head, bones);
        Material m{style.name};
        m.picture = model.add_picture(style.name, face_picture(style));
        m.floats["_Tex_Power"] = 1.0f;
        m.floats["_alpha"] = 1.0f;
        add_skinned_mesh(model, style.name, root, std::move(head), model.add_material(m), skeleton,
                         "Bip01 Head");
    }

    // The built-in hairs are bound to the one skeleton (the bobs use only the head bone).
    for (const Hair* hair : {&long_hair, &bob, &role_two}) {
        // The second role's hair has the bob's shape and pixels; only its name and material colour
        // differ.
        Material m{hair->name, hair->colour};
        m.picture = model.add_picture(hair->name, hair->picture);
        add_skinned_mesh(model, hair->name, root, hair->mesh, model.add_material(m), skeleton, "Bip01 Head");
    }

    const auto pupils = pupil_pictures();
    Material eye{"pupil01"};
    eye.picture = model.add_picture(pupils.front().name, pupils.front().image);
    eye.blend = true;
    const int eye_material = model.add_material(eye);
    add_plain_mesh(model, "eye_L", skeleton.node("Bip01 L Eye"), iris_mesh(1), eye_material);
    add_plain_mesh(model, "eye_R", skeleton.node("Bip01 R Eye"), iris_mesh(-1), eye_material);

    Material frame{"xuankuang", hex("ffd84a", 0.6f)};
    frame.blend = true;
    add_plain_mesh(model, "xuankuang", root, frame_mesh(), model.add_material(frame));

    // The clip is made from the model, so this stays after the nodes are added.
    model.clips.push_back(make_clip(model, "Take 001"));
    return model;
}

}  // namespace content
