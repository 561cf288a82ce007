#pragma once
// The heroine's skeleton: the "Bip01 ..." bone tree every part is skinned to, with its rest placement
// (bone frames carry no rotation at rest, so a clip's rotation is the turn away from the rest pose), and
// the skin weights of a vertex by its distance to the bone segments.

#include <functional>
#include <string>
#include <vector>

#include "tools/content/model.h"

namespace content {

struct Bone {
    std::string name;
    std::string parent;   // empty for the root
    vec3 head;            // rest position, model space
    bool deforms = true;  // takes skin weights (nub and helper bones do not)
};

// Every bone in parent-before-child order.
[[nodiscard]] const std::vector<Bone>& heroine_bones();
[[nodiscard]] const Bone* find_bone(const std::string& name);
[[nodiscard]] vec3 bone_head(const std::string& name);

// Chain bones that hang below a parent bone (hair strands, skirt panels): name_1 .. name_n from `start`
// along `direction`, `length` apart.
[[nodiscard]] std::vector<Bone> chain(const std::string& name, const std::string& parent, vec3 start,
                                      vec3 direction, float length, int count);

// Adds the bones as nodes under `parent_node` (-1: a root) and returns the node index of each, by name.
struct SkeletonNodes {
    std::vector<int> nodes;  // node index per bone, in the bone list's order
    std::vector<std::string> names;
    [[nodiscard]] int node(const std::string& name) const;
};
SkeletonNodes add_skeleton(Model& model, const std::vector<Bone>& bones, int parent_node);

// Weights of up to four bones for a point: inverse-distance to each deforming bone's segment (head to the
// head of its first child), only bones in `allowed` (all when empty) take part. Indices are positions in
// `bones`.
struct Weights {
    std::array<std::uint16_t, 4> bones{0, 0, 0, 0};
    vec4 weights{1, 0, 0, 0};
};
[[nodiscard]] Weights skin_weights(const std::vector<Bone>& bones, vec3 p,
                                   const std::vector<std::string>& allowed = {});

// Fills joints and weights of a mesh for a skin whose joint list is `bones` in order.
// `allowed` gives the bones each point may take (empty: all).
void skin_mesh(MeshData& mesh, const std::vector<Bone>& bones,
               const std::function<std::vector<std::string>(vec3)>& allowed = nullptr);
// A head on her skeleton: it turns with the head bone; only the neck under the jaw bends with the neck.
void skin_head(MeshData& mesh, const std::vector<Bone>& bones);

}  // namespace content

namespace content {
// Adds a skinned mesh node named `name` under `parent`, bound to every bone of `skeleton` (whose order
// is the order the mesh's joint indices use), with `root_bone` as the skin's root.
int add_skinned_mesh(Model& model, const std::string& name, int parent, MeshData mesh, int material,
                     const SkeletonNodes& skeleton, const std::string& root_bone = "Bip01");
// Adds a plain mesh node.
int add_plain_mesh(Model& model, const std::string& name, int parent, MeshData mesh, int material,
                   vec3 translation = vec3(0));
}  // namespace content
