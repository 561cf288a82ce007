#pragma once
// The content tool's in-memory model: a node tree with meshes, skins, materials, pictures and clips,
// written as glTF 2.0 binary (glb_writer.h). glTF conventions: right-handed, y up, metres, a figure
// faces +z.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/image/image.h"

namespace content {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// One named blend shape: position deltas per vertex (normal deltas are left to the importer).
struct MorphTarget {
    std::string name;
    std::vector<vec3> deltas;
};

struct MeshData {
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<vec2> uvs;
    std::vector<vec4> colours;  // empty: none
    std::vector<std::uint32_t> indices;
    // Skinned meshes: up to four joints (indices into the skin's joint list) with weights summing to 1.
    std::vector<std::array<std::uint16_t, 4>> joints;
    std::vector<vec4> weights;
    std::vector<MorphTarget> morphs;

    [[nodiscard]] std::size_t vertex_count() const { return positions.size(); }
    // Appends another mesh's vertices and triangles (attributes the other lacks are filled neutrally).
    void append(const MeshData& other);
};

struct Material {
    std::string name;
    vec4 colour{1, 1, 1, 1};
    int picture = -1;  // index into Model::pictures
    bool double_sided = false;
    bool blend = false;
    // Named shader values the game sets and reads ("_Tex_Power", "_alpha", ...), kept in the material's
    // extras so a reader finds them under their own names.
    std::map<std::string, float> floats;
    std::map<std::string, std::string> texts;
};

struct Picture {
    std::string name;
    engine::Image image;
};

struct Primitive {
    MeshData mesh;
    int material = -1;
};

struct Node {
    std::string name;
    int parent = -1;
    vec3 translation{0};
    quat rotation{1, 0, 0, 0};
    vec3 scale{1};
    int mesh = -1;  // index into Model::meshes
    int skin = -1;  // index into Model::skins
    std::vector<int> children;
};

struct Mesh {
    std::string name;
    std::vector<Primitive> primitives;
};

struct Skin {
    std::string name;
    std::vector<int> joints;  // node indices
    int skeleton = -1;        // the bone the game measures the mesh's bounds from (its root bone)
    // Inverse bind matrices are worked out from the nodes' rest placement when written.
};

enum class Path { translation, rotation, scale, weights };

struct Channel {
    int node = -1;
    Path path = Path::rotation;
    std::vector<float> times;
    // translation and scale use xyz, rotation xyzw; weights: one value per blend shape per key, flattened.
    std::vector<vec4> values;
    std::vector<float> weights;
};

struct Clip {
    std::string name;
    std::vector<Channel> channels;
    bool loops = false;  // played round and round (an idle, a pose held) rather than once
};

struct Model {
    std::vector<Node> nodes;
    std::vector<Mesh> meshes;
    std::vector<Skin> skins;
    std::vector<Material> materials;
    std::vector<Picture> pictures;
    std::vector<Clip> clips;

    int add_node(const std::string& name, int parent, vec3 translation = vec3(0),
                 quat rotation = quat(1, 0, 0, 0));
    int add_material(Material material);
    int add_picture(std::string name, engine::Image image);
    [[nodiscard]] int find_node(const std::string& name) const;
    // World matrix of a node at rest.
    [[nodiscard]] glm::mat4 world_matrix(int node) const;
    [[nodiscard]] glm::mat4 local_matrix(int node) const;
};

// Mirrors a still model (meshes and node placement; skins and clips are left alone) across x = 0,
// turning each triangle round so its front stays outside. Content laid out in the game's own numbers
// goes through this once, and the importer's mirror gives those numbers back.
void mirror_across_x(Model& model);

}  // namespace content
