/*
 * Defines the heroine's bones, turns bone lists into model nodes and binds meshes to them. Bone
 * heads are kept in model space; add_skeleton makes them relative to their parents, while
 * skin_weights measures them directly against vertex positions. A joint number is a bone's
 * position in the list, so a mesh must be skinned with the same list, in the same order, that
 * built the SkeletonNodes given to add_skinned_mesh. The usual order is to gather the bones, add
 * the skeleton, skin the mesh and then attach it.
 */
#include "tools/content/skeleton.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// Listed parents first, as the node tree needs them.
std::vector<Bone> make_bones() {
    std::vector<Bone> b;
    // Heads are absolute positions, not offsets. A bone added with deforms set to false takes no
    // vertices, but it still gets a node and can mark where its parent's segment ends, as HeadNub
    // does for the head.
    auto add = [&](std::string name, std::string parent, vec3 head, bool deforms = true) {
        b.push_back({std::move(name), std::move(parent), head, deforms});
    };
    add("Bip01", "", {0, 0.86f, 0}, false);
    add("Bip01 Pelvis", "Bip01", {0, 0.86f, 0});
    add("Bip01 Spine", "Bip01 Pelvis", {0, 0.94f, -0.005f});
    add("Bip01 Spine1", "Bip01 Spine", {0, 1.04f, -0.01f});
    add("Bip01 Spine2", "Bip01 Spine1", {0, 1.14f, -0.012f});
    add("Bip01 Neck", "Bip01 Spine2", {0, 1.285f, -0.015f});
    add("Bip01 Head", "Bip01 Neck", {0, 1.355f, -0.005f});
    add("Bip01 HeadNub", "Bip01 Head", {0, 1.62f, -0.005f}, false);
    add("Bip01 Tooth", "Bip01 Head", {0, 1.405f, 0.02f}, false);
    for (int side = 0; side < 2; ++side) {
        // The sign mirrors each x, so both sides stay symmetric from one set of numbers.
        const float s = side == 0 ? 1.0f : -1.0f;  // +x is her left
        const std::string L = side == 0 ? "L" : "R";
        const std::string p = "Bip01 " + L + " ";
        add(p + "Eye", "Bip01 Head", {s * 0.041f, 1.463f, 0.07f}, false);
        add(p + "Breast", "Bip01 Spine2", {s * 0.05f, 1.17f, 0.035f});
        add(p + "Clavicle", "Bip01 Neck", {s * 0.02f, 1.27f, -0.005f});
        add(p + "UpperArm", p + "Clavicle", {s * 0.145f, 1.262f, -0.015f});
        add(p + "Forearm", p + "UpperArm", {s * 0.225f, 1.035f, -0.025f});
        add(p + "Hand", p + "Forearm", {s * 0.295f, 0.83f, -0.005f});
        add(p + "Finger0", p + "Hand", {s * 0.298f, 0.80f, 0.022f});
        add(p + "Finger0Nub", p + "Finger0", {s * 0.305f, 0.76f, 0.032f}, false);
        add(p + "Finger1", p + "Hand", {s * 0.318f, 0.765f, 0.002f});
        add(p + "Finger1Nub", p + "Finger1", {s * 0.335f, 0.70f, 0.008f}, false);
        add(p + "Thigh", "Bip01 Pelvis", {s * 0.082f, 0.83f, 0.0f});
        add(p + "Calf", p + "Thigh", {s * 0.088f, 0.465f, 0.005f});
        add(p + "Foot", p + "Calf", {s * 0.092f, 0.075f, -0.015f});
        add(p + "Toe0", p + "Foot", {s * 0.094f, 0.022f, 0.09f});
        add(p + "Toe0Nub", p + "Toe0", {s * 0.094f, 0.02f, 0.145f}, false);
    }
    return b;
}

// Clamping t keeps the nearest point between the ends: past b, the distance is to b itself. A
// segment of no length gives t = 0 and so the distance to a, without dividing by zero.
float segment_distance(vec3 p, vec3 a, vec3 b) {
    const vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

}  // namespace

// Built on first use and kept for the rest of the run, so the pointers find_bone returns into it
// stay valid.
const std::vector<Bone>& heroine_bones() {
    static const std::vector<Bone> bones = make_bones();
    return bones;
}

const Bone* find_bone(const std::string& name) {
    for (const auto& b : heroine_bones())
        if (b.name == name) return &b;
    return nullptr;
}

// An unknown name gives the origin, which looks like a real position; use find_bone where the
// difference matters.
vec3 bone_head(const std::string& name) {
    const Bone* b = find_bone(name);
    return b ? b->head : vec3(0);
}

// The length is that of one link, not of the whole chain. A count of 3 and a length of 0.1 put
// heads at 0, 0.1 and 0.2 along the direction, which must not be zero. The last bone does not
// deform and just ends the segment of the one before.
std::vector<Bone> chain(const std::string& name, const std::string& parent, vec3 start, vec3 direction,
                        float length, int count) {
    std::vector<Bone> out;
    std::string up = parent;
    for (int i = 1; i <= count; ++i) {
        const std::string n = name + "_" + std::to_string(i);
        out.push_back({n, up, start + glm::normalize(direction) * (length * float(i - 1)), i < count});
        up = n;
    }
    return out;
}

int SkeletonNodes::node(const std::string& name) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return nodes[i];
    return -1;
}

// Parents must come before their children in the list, because a parent is looked up among the
// nodes added so far; one that is not found gives -1. Each node stores its offset from its parent:
// Spine1 at y 1.04 under Spine at 0.94 gets 0.10.
SkeletonNodes add_skeleton(Model& model, const std::vector<Bone>& bones, int parent_node) {
    SkeletonNodes out;
    for (const auto& bone : bones) {
        int parent = parent_node;
        vec3 origin(0);
        if (!bone.parent.empty()) {
            parent = out.node(bone.parent);
            for (const auto& other : bones)
                if (other.name == bone.parent) origin = other.head;
        } else if (parent_node >= 0) {
            // Takes just the position of the outer node, so the heads come out right if that node
            // has no rotation or scale.
            origin = vec3(model.world_matrix(parent_node)[3]);
        }
        out.nodes.push_back(model.add_node(bone.name, parent, bone.head - origin));
        out.names.push_back(bone.name);
    }
    return out;
}

// Scores each permitted bone by closeness and keeps the best four, with weights that add up to 1.
// An empty allowed list permits every deforming bone. If no bone qualifies, the point goes wholly
// to bone 0.
Weights skin_weights(const std::vector<Bone>& bones, vec3 p, const std::vector<std::string>& allowed) {
    struct Candidate {
        float score;
        std::uint16_t index;
    };
    std::vector<Candidate> found;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        if (!bone.deforms) continue;
        if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), bone.name) == allowed.end())
            continue;
        // The segment runs to the first child that is not a side branch (eyes, breasts, tooth).
        vec3 tail = bone.head;
        for (const auto& child : bones) {
            if (child.parent != bone.name) continue;
            if (child.name.find("Eye") != std::string::npos ||
                child.name.find("Breast") != std::string::npos ||
                child.name.find("Tooth") != std::string::npos ||
                child.name.find("Clavicle") != std::string::npos ||
                child.name.find("Thigh") != std::string::npos ||
                child.name.find("Finger0") != std::string::npos)
                continue;
            tail = child.head;
            break;
        }
        // A bone of one side never takes points of the other (the thighs touch).
        const bool left = bone.name.rfind("Bip01 L ", 0) == 0, right = bone.name.rfind("Bip01 R ", 0) == 0;
        // The margin of 0.004 lets points on the middle line take bones of both sides, which
        // avoids a hard seam there.
        if ((left && p.x < -0.004f) || (right && p.x > 0.004f)) continue;
        float d = segment_distance(p, bone.head, tail);
        // Measured from the head alone and enlarged, which cuts this bone's score to about a
        // seventh and keeps its pull local.
        if (bone.name.find("Breast") != std::string::npos) d = glm::length(p - bone.head) * 1.6f;
        // The fourth power makes the nearest bone dominate: distances of 0.02 and 0.04 score 16 to
        // 1, or weights of about 0.94 and 0.06. The floor of 0.004 avoids dividing by zero on the
        // bone itself.
        found.push_back({1.0f / std::pow(std::max(d, 0.004f), 4.0f), static_cast<std::uint16_t>(i)});
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        // Equal scores fall back on the bone's index, so the result does not depend on how the
        // sort treats ties.
        return a.score != b.score ? a.score > b.score : a.index < b.index;
    });
    Weights w;
    float total = 0;
    const std::size_t n = std::min<std::size_t>(4, found.size());
    for (std::size_t i = 0; i < n; ++i) total += found[i].score;
    for (std::size_t i = 0; i < 4; ++i) {
        w.bones[i] = i < n ? found[i].index : 0;
        w.weights[static_cast<int>(i)] = i < n && total > 0 ? found[i].score / total : 0.0f;
    }
    if (n == 0) w.weights = vec4(1, 0, 0, 0);
    // Weights too small to see are dropped so the four carry the shape.
    float kept = 0;
    for (int i = 0; i < 4; ++i) {
        if (w.weights[i] < 0.02f) w.weights[i] = 0;
        kept += w.weights[i];
    }
    // Scales the remaining weights back to a sum of 1 after the small ones were dropped.
    if (kept > 0) w.weights /= kept;
    return w;
}

// Replaces any joints and weights the mesh had, one pair per position. The callback is asked for
// each vertex; without one, no bone is ruled out.
void skin_mesh(MeshData& mesh, const std::vector<Bone>& bones,
               const std::function<std::vector<std::string>(vec3)>& allowed) {
    mesh.joints.resize(mesh.positions.size());
    mesh.weights.resize(mesh.positions.size());
    for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
        const Weights w = skin_weights(bones, mesh.positions[v],
                                       allowed ? allowed(mesh.positions[v]) : std::vector<std::string>{});
        mesh.joints[v] = w.bones;
        mesh.weights[v] = w.weights;
    }
}

}  // namespace content

namespace content {

// Each mesh gets a skin of its own over all the skeleton's nodes. These are indices into this
// model, so the skeleton must have been added to the same one.
int add_skinned_mesh(Model& model, const std::string& name, int parent, MeshData mesh, int material,
                     const SkeletonNodes& skeleton, const std::string& root_bone) {
    model.meshes.push_back({name, {{std::move(mesh), material}}});
    model.skins.push_back({name, skeleton.nodes, skeleton.node(root_bone)});
    const int node = model.add_node(name, parent);
    model.nodes[std::size_t(node)].mesh = int(model.meshes.size()) - 1;
    model.nodes[std::size_t(node)].skin = int(model.skins.size()) - 1;
    return node;
}

int add_plain_mesh(Model& model, const std::string& name, int parent, MeshData mesh, int material,
                   vec3 translation) {
    model.meshes.push_back({name, {{std::move(mesh), material}}});
    const int node = model.add_node(name, parent, translation);
    model.nodes[std::size_t(node)].mesh = int(model.meshes.size()) - 1;
    return node;
}

void skin_head(MeshData& m, const std::vector<Bone>& bones) {
    skin_mesh(m, bones, [](vec3 p) -> std::vector<std::string> {
        // Above this height, just over the head bone at 1.355, vertices follow the head alone, so
        // bending the neck cannot distort the face. Lower ones blend head and neck by distance.
        if (p.y > 1.375f) return {"Bip01 Head"};
        return {"Bip01 Head", "Bip01 Neck"};
    });
}

}  // namespace content
