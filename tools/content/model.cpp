/*
 * Joins meshes, grows the node tree and mirrors a finished model. Nodes, materials and pictures
 * are referred to by their index in the model's vectors, so the adders only append and an index
 * once handed out stays good. Matrices are worked out on demand by following parent indices, and
 * nothing is cached.
 */
#include "tools/content/model.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace content {

// Every attribute array that is in use must end as long as positions. The old vertex count is
// therefore taken first, and each array is padded up to it before the other mesh's values go in,
// and up to the new total afterwards.
void MeshData::append(const MeshData& other) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    const std::size_t before = positions.size();
    const std::size_t n = other.positions.size();
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    normals.resize(positions.size(), vec3(0, 1, 0));
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    uvs.resize(positions.size(), vec2(0));
    if (!colours.empty() || !other.colours.empty()) {
        colours.resize(before, vec4(1));
        colours.insert(colours.end(), other.colours.begin(), other.colours.end());
        colours.resize(positions.size(), vec4(1));
    }
    if (!joints.empty() || !other.joints.empty()) {
        // Vertices without skinning get joint 0 at full weight, which keeps their weights summing
        // to 1.
        joints.resize(before, {0, 0, 0, 0});
        weights.resize(before, vec4(1, 0, 0, 0));
        joints.insert(joints.end(), other.joints.begin(), other.joints.end());
        weights.insert(weights.end(), other.weights.begin(), other.weights.end());
        joints.resize(positions.size(), {0, 0, 0, 0});
        weights.resize(positions.size(), vec4(1, 0, 0, 0));
    }
    for (auto& m : morphs) m.deltas.resize(positions.size(), vec3(0));
    for (const auto& m : other.morphs) {
        MorphTarget* target = nullptr;
        for (auto& mine : morphs)
            if (mine.name == m.name) target = &mine;
        // Blend shapes are matched by name. One found only in the other mesh starts as zeros for
        // all vertices, so the older ones do not move with it.
        if (!target) {
            morphs.push_back({m.name, std::vector<vec3>(positions.size(), vec3(0))});
            target = &morphs.back();
        }
        std::copy(m.deltas.begin(), m.deltas.end(),
                  target->deltas.begin() + static_cast<std::ptrdiff_t>(before));
    }
    // The other mesh counts from 0; after 4 existing vertices its triangle 0,1,2 becomes 4,5,6.
    for (auto i : other.indices) indices.push_back(i + base);
    (void)n;
}

int Model::add_node(const std::string& name, int parent, vec3 translation, quat rotation) {
    Node node;
    node.name = name;
    node.parent = parent;
    node.translation = translation;
    node.rotation = rotation;
    nodes.push_back(node);
    const int index = static_cast<int>(nodes.size()) - 1;
    // The link is kept on both sides, and the parent has to be added before its children.
    if (parent >= 0) nodes[static_cast<std::size_t>(parent)].children.push_back(index);
    return index;
}

// The name is the key: if it is taken, the existing index comes back and the new material's
// contents are dropped. Pictures follow the same rule.
int Model::add_material(Material material) {
    for (std::size_t i = 0; i < materials.size(); ++i)
        if (materials[i].name == material.name) return static_cast<int>(i);
    materials.push_back(std::move(material));
    return static_cast<int>(materials.size()) - 1;
}

int Model::add_picture(std::string name, engine::Image image) {
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].name == name) return static_cast<int>(i);
    pictures.push_back({std::move(name), std::move(image)});
    return static_cast<int>(pictures.size()) - 1;
}

int Model::find_node(const std::string& name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

glm::mat4 Model::local_matrix(int node) const {
    const Node& n = nodes[static_cast<std::size_t>(node)];
    // Read from the right: scale first, then turn, then move.
    return glm::translate(glm::mat4(1), n.translation) * glm::mat4_cast(n.rotation) *
           glm::scale(glm::mat4(1), n.scale);
}

glm::mat4 Model::world_matrix(int node) const {
    glm::mat4 m = local_matrix(node);
    for (int p = nodes[static_cast<std::size_t>(node)].parent; p >= 0;
         p = nodes[static_cast<std::size_t>(p)].parent)
        m = local_matrix(p) * m;
    return m;
}

void mirror_across_x(Model& model) {
    const auto flip = [](vec3 v) { return vec3(-v.x, v.y, v.z); };
    for (Node& node : model.nodes) {
        node.translation = flip(node.translation);
        // A mirrored rotation keeps the x part of its axis and negates y and z.
        node.rotation = quat(node.rotation.w, node.rotation.x, -node.rotation.y, -node.rotation.z);
    }
    for (Mesh& mesh : model.meshes)
        for (Primitive& prim : mesh.primitives) {
            MeshData& m = prim.mesh;
            for (vec3& p : m.positions) p = flip(p);
            for (vec3& n : m.normals) n = flip(n);
            for (MorphTarget& target : m.morphs)
                for (vec3& d : target.deltas) d = flip(d);
            // Flipping x reverses the winding, so 0,1,2 is rewritten as 0,2,1.
            for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
                std::swap(m.indices[t + 1], m.indices[t + 2]);
        }
}

}  // namespace content
