/*
 * Turns a Model into the bytes of a binary glTF file. Each section writer adds its part to one
 * JSON document and appends any raw data to one shared binary buffer. Indices join the two: a blob
 * gets a view, numeric data also gets an accessor on that view, and the JSON stores the index
 * returned. The views, the accessors and the buffer's length are final only after the last
 * section, so they enter the document just before packing. Lists keep the model's order, so the
 * model's own indices can be written unchanged.
 */
#include "tools/content/glb_writer.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace content {
namespace {

using json = nlohmann::ordered_json;

constexpr int k_float = 5126;
constexpr int k_ushort = 5123;
constexpr int k_uint = 5125;
constexpr int k_array_buffer = 34962;
constexpr int k_element_buffer = 34963;

// Good for one build: the sections append to the members, so a second call would add the same data
// again. The model is held by reference and must outlive the builder.
class GlbBuilder {
  public:
    explicit GlbBuilder(const Model& model) : m_model(model) {}

    std::vector<std::uint8_t> build() {
        m_doc["asset"] = {{"version", "2.0"}, {"generator", "roomlife content tool"}};
        write_nodes();
        write_pictures();
        write_materials();
        write_meshes();
        write_skins();
        write_clips();
        // This length leaves out the padding that pack adds at the end; a GLB binary chunk may be
        // up to three bytes longer than its buffer.
        m_doc["buffers"] = json::array({{{"byteLength", m_bin.size()}}});
        if (m_views.empty())
            m_doc.erase("buffers");
        else
            m_doc["bufferViews"] = m_views;
        if (!m_accessors.empty()) m_doc["accessors"] = m_accessors;
        return pack();
    }

  private:
    // Aligns the start, not the end: after a 70-byte picture at offset 0 the next view begins at
    // 72, while the picture's byteLength stays 70. The alignment suits the floats and indices,
    // whose accessors start at their view's first byte. A target of 0 is left out of the JSON.
    int add_view(const void* data, std::size_t bytes, int target) {
        while (m_bin.size() % 4) m_bin.push_back(0);
        json view = {{"buffer", 0}, {"byteOffset", m_bin.size()}, {"byteLength", bytes}};
        if (target) view["target"] = target;
        const auto* p = static_cast<const std::uint8_t*>(data);
        m_bin.insert(m_bin.end(), p, p + bytes);
        m_views.push_back(view);
        return static_cast<int>(m_views.size()) - 1;
    }

    // Width is the number of components in an element, and the data must be packed without gaps:
    // 10 vertices of four ushort joints take 10 * 4 * 2 = 80 bytes. Bounds left null are not
    // written.
    int add_accessor(const void* data, std::size_t count, int component, const char* type, std::size_t width,
                     int target, json min = nullptr, json max = nullptr) {
        const std::size_t size = component == k_ushort ? 2 : 4;
        json acc = {{"bufferView", add_view(data, count * width * size, target)},
                    {"componentType", component},
                    {"count", count},
                    {"type", type}};
        if (!min.is_null()) acc["min"] = min;
        if (!max.is_null()) acc["max"] = max;
        m_accessors.push_back(acc);
        return static_cast<int>(m_accessors.size()) - 1;
    }

    // Vertex attributes go in views marked as vertex data; key times, key values and inverse bind
    // matrices in views without a target, so no view serves two uses.
    int add_vec3s(const std::vector<vec3>& v, bool bounds, int target = k_array_buffer) {
        json min = nullptr, max = nullptr;
        // glTF requires bounds on positions; an empty list has no first point to start from and so
        // gets none.
        if (bounds && !v.empty()) {
            vec3 lo = v[0], hi = v[0];
            for (const auto& p : v) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            min = {lo.x, lo.y, lo.z};
            max = {hi.x, hi.y, hi.z};
        }
        return add_accessor(v.data(), v.size(), k_float, "VEC3", 3, target, min, max);
    }

    // A weight of zero names joint 0, as the format asks: the joint it would name does not move the
    // vertex anyway.
    static std::vector<std::array<std::uint16_t, 4>> file_joints(const MeshData& m) {
        // Works on a copy so the model stays as it was. Joints {12, 7, 7, 3} with weights {0.6,
        // 0.4, 0, 0} become {12, 7, 0, 0}.
        std::vector<std::array<std::uint16_t, 4>> joints = m.joints;
        for (std::size_t v = 0; v < joints.size() && v < m.weights.size(); ++v)
            for (int k = 0; k < 4; ++k)
                if (m.weights[v][k] == 0.0f) joints[v][std::size_t(k)] = 0;
        return joints;
    }

    // The deepest node that is one of the joints or above all of them; -1 when they have none in common.
    int common_root(const std::vector<int>& joints) const {
        if (joints.empty()) return -1;
        const auto above_or_is = [&](int root, int node) {
            for (; node >= 0; node = m_model.nodes[std::size_t(node)].parent)
                if (node == root) return true;
            return false;
        };
        // A common ancestor must lie on the first joint's own parent chain, so only that chain is
        // tried, from the joint upward, and the first match is the deepest. For two thighs under
        // one pelvis, the first thigh fails and the pelvis is returned.
        for (int root = joints.front(); root >= 0; root = m_model.nodes[std::size_t(root)].parent) {
            bool all = true;
            for (int j : joints) all = all && above_or_is(root, j);
            if (all) return root;
        }
        return -1;
    }

    void write_nodes() {
        json nodes = json::array();
        json roots = json::array();
        // The position in this list is the node's index, which children, skin joints and clip
        // targets refer to, so no node may be skipped or moved. Transforms equal to glTF's
        // defaults are left out.
        for (std::size_t i = 0; i < m_model.nodes.size(); ++i) {
            const Node& n = m_model.nodes[i];
            json node = {{"name", n.name}};
            if (!n.children.empty()) node["children"] = n.children;
            if (n.translation != vec3(0))
                node["translation"] = {n.translation.x, n.translation.y, n.translation.z};
            // glm's constructor takes w first, so this is the identity; glTF stores x, y, z, w.
            if (n.rotation != quat(1, 0, 0, 0))
                node["rotation"] = {n.rotation.x, n.rotation.y, n.rotation.z, n.rotation.w};
            if (n.scale != vec3(1)) node["scale"] = {n.scale.x, n.scale.y, n.scale.z};
            if (n.mesh >= 0) node["mesh"] = n.mesh;
            if (n.skin >= 0) node["skin"] = n.skin;
            nodes.push_back(node);
            if (n.parent < 0) roots.push_back(i);
        }
        m_doc["scene"] = 0;
        m_doc["scenes"] = json::array({{{"name", "Scene"}, {"nodes", roots}}});
        m_doc["nodes"] = nodes;
    }

    void write_pictures() {
        if (m_model.pictures.empty()) return;
        json images = json::array(), textures = json::array();
        // Texture i shows image i, so a material's picture index serves directly as its texture
        // index. The PNG's view has no target because it is neither vertex nor index data.
        for (std::size_t i = 0; i < m_model.pictures.size(); ++i) {
            const auto png = engine::encode_png(m_model.pictures[i].image);
            images.push_back({{"name", m_model.pictures[i].name},
                              {"bufferView", add_view(png.data(), png.size(), 0)},
                              {"mimeType", "image/png"}});
            textures.push_back({{"name", m_model.pictures[i].name}, {"sampler", 0}, {"source", i}});
        }
        m_doc["samplers"] =
            json::array({{{"magFilter", 9729}, {"minFilter", 9987}, {"wrapS", 10497}, {"wrapT", 10497}}});
        m_doc["images"] = images;
        m_doc["textures"] = textures;
    }

    void write_materials() {
        if (m_model.materials.empty()) return;
        json materials = json::array();
        for (const auto& m : m_model.materials) {
            // glTF takes a missing metallicFactor as 1, fully metal, so the zero must be written
            // out.
            json pbr = {{"baseColorFactor", {m.colour.r, m.colour.g, m.colour.b, m.colour.a}},
                        {"metallicFactor", 0.0},
                        {"roughnessFactor", 1.0}};
            if (m.picture >= 0) pbr["baseColorTexture"] = {{"index", m.picture}};
            json mat = {{"name", m.name}, {"pbrMetallicRoughness", pbr}};
            if (m.double_sided) mat["doubleSided"] = true;
            // Without this the alpha mode is opaque and the colour's alpha is ignored.
            if (m.blend) mat["alphaMode"] = "BLEND";
            if (!m.floats.empty() || !m.texts.empty()) {
                json extras = json::object();
                for (const auto& [k, v] : m.floats) extras[k] = v;
                for (const auto& [k, v] : m.texts) extras[k] = v;
                mat["extras"] = extras;
            }
            materials.push_back(mat);
        }
        m_doc["materials"] = materials;
    }

    json write_primitive(const Primitive& prim) {
        const MeshData& m = prim.mesh;
        const std::size_t n = m.positions.size();
        // The accessors below copy n elements from a bare pointer, so a shorter list would be read
        // past its end.
        if (m.normals.size() != n || m.uvs.size() != n)
            throw std::runtime_error("mesh attributes differ in count");
        json attributes = {{"POSITION", add_vec3s(m.positions, true)},
                           {"NORMAL", add_vec3s(m.normals, false)},
                           {"TEXCOORD_0", add_accessor(m.uvs.data(), n, k_float, "VEC2", 2, k_array_buffer)}};
        if (!m.colours.empty())
            attributes["COLOR_0"] = add_accessor(m.colours.data(), n, k_float, "VEC4", 4, k_array_buffer);
        if (!m.joints.empty()) {
            const auto joints = file_joints(m);
            attributes["JOINTS_0"] = add_accessor(joints.data(), n, k_ushort, "VEC4", 4, k_array_buffer);
            attributes["WEIGHTS_0"] = add_accessor(m.weights.data(), n, k_float, "VEC4", 4, k_array_buffer);
        }
        json p = {{"attributes", attributes},
                  {"indices",
                   add_accessor(m.indices.data(), m.indices.size(), k_uint, "SCALAR", 1, k_element_buffer)},
                  {"mode", 4}};
        if (prim.material >= 0) p["material"] = prim.material;
        if (!m.morphs.empty()) {
            json targets = json::array();
            for (const auto& t : m.morphs) targets.push_back({{"POSITION", add_vec3s(t.deltas, true)}});
            p["targets"] = targets;
        }
        return p;
    }

    void write_meshes() {
        if (m_model.meshes.empty()) return;
        json meshes = json::array();
        for (const auto& mesh : m_model.meshes) {
            json prims = json::array();
            for (const auto& prim : mesh.primitives) prims.push_back(write_primitive(prim));
            json out = {{"name", mesh.name}, {"primitives", prims}};
            // Every primitive of a mesh has the same blend shapes; their names go in the mesh's extras.
            if (!mesh.primitives.empty() && !mesh.primitives[0].mesh.morphs.empty()) {
                json names = json::array();
                for (const auto& t : mesh.primitives[0].mesh.morphs) names.push_back(t.name);
                // One zero per shape, so the mesh starts with its shapes switched off. Weights and
                // names both follow the order of the targets.
                out["weights"] = std::vector<float>(names.size(), 0.0f);
                out["extras"] = {{"targetNames", names}};
            }
            meshes.push_back(out);
        }
        m_doc["meshes"] = meshes;
    }

    void write_skins() {
        if (m_model.skins.empty()) return;
        json skins = json::array();
        for (const auto& skin : m_model.skins) {
            std::vector<glm::mat4> inverse;
            // Takes a vertex from model space at rest into the joint's own space. Matrix i must
            // belong to joint i, so the order follows skin.joints; glm's column-major layout is
            // the one glTF expects.
            for (int j : skin.joints) inverse.push_back(glm::inverse(m_model.world_matrix(j)));
            json s = {{"name", skin.name},
                      {"joints", skin.joints},
                      {"inverseBindMatrices",
                       add_accessor(inverse.data(), inverse.size(), k_float, "MAT4", 16, 0)}};
            // The format's skeleton is the joints' common root; the bone the game measures the mesh
            // from, when it is another one (a head measured from the head bone), is the skin's extra.
            const int root = common_root(skin.joints);
            if (root >= 0) s["skeleton"] = root;
            if (skin.skeleton >= 0 && skin.skeleton != root) s["extras"] = {{"rootBone", skin.skeleton}};
            skins.push_back(s);
        }
        m_doc["skins"] = skins;
    }

    void write_clips() {
        if (m_model.clips.empty()) return;
        json animations = json::array();
        for (const auto& clip : m_model.clips) {
            json samplers = json::array(), channels = json::array();
            for (const auto& ch : clip.channels) {
                // Times must be non-empty and ascending: the first and last key serve as the
                // minimum and maximum that glTF requires on an input.
                const float t0 = ch.times.front(), t1 = ch.times.back();
                const int input = add_accessor(ch.times.data(), ch.times.size(), k_float, "SCALAR", 1, 0,
                                               json::array({t0}), json::array({t1}));
                int output = 0;
                const char* path = "rotation";
                // Weights are one flat list, the shapes of the first key, then those of the next:
                // 3 keys for 2 shapes make 6 numbers.
                if (ch.path == Path::weights) {
                    output = add_accessor(ch.weights.data(), ch.weights.size(), k_float, "SCALAR", 1, 0);
                    path = "weights";
                } else if (ch.path == Path::rotation) {
                    // Rotations are written as stored, so the values must already be in x, y, z, w
                    // order.
                    output = add_accessor(ch.values.data(), ch.values.size(), k_float, "VEC4", 4, 0);
                } else {
                    std::vector<vec3> xyz;
                    // Drops the fourth component, because the VEC3 data must lie at 12 bytes an
                    // element.
                    for (const auto& v : ch.values) xyz.emplace_back(v);
                    output = add_vec3s(xyz, false, 0);
                    path = ch.path == Path::translation ? "translation" : "scale";
                }
                samplers.push_back({{"input", input}, {"output", output}, {"interpolation", "LINEAR"}});
                channels.push_back(
                    {{"sampler", samplers.size() - 1}, {"target", {{"node", ch.node}, {"path", path}}}});
            }
            json animation = {{"name", clip.name}, {"samplers", samplers}, {"channels", channels}};
            // glTF has no wrap mode of its own; the engine's importer reads this one.
            if (clip.loops) animation["extras"] = {{"wrap", "loop"}};
            animations.push_back(std::move(animation));
        }
        m_doc["animations"] = animations;
    }

    std::vector<std::uint8_t> pack() {
        // GLB chunks must be multiples of four bytes long. JSON is padded with spaces, since zeros
        // would not parse, and the binary data with zeros.
        std::string text = m_doc.dump();
        while (text.size() % 4) text.push_back(' ');
        while (m_bin.size() % 4) m_bin.push_back(0);
        const bool has_bin = !m_bin.empty();
        // The file header takes 12 bytes and each chunk header 8: 98 bytes of JSON and 50 of data
        // are padded to 100 and 52, giving 12 + 8 + 100 + 8 + 52 = 180.
        const std::uint32_t total = 12 + 8 + static_cast<std::uint32_t>(text.size()) +
                                    (has_bin ? 8 + static_cast<std::uint32_t>(m_bin.size()) : 0);
        std::vector<std::uint8_t> out;
        auto u32 = [&](std::uint32_t v) {
            // Lowest byte first, whatever the machine's own byte order; 180 is written as B4 00 00
            // 00.
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        u32(0x46546C67);  // "glTF"
        u32(2);
        u32(total);
        u32(static_cast<std::uint32_t>(text.size()));
        u32(0x4E4F534A);  // "JSON"
        out.insert(out.end(), text.begin(), text.end());
        if (has_bin) {
            u32(static_cast<std::uint32_t>(m_bin.size()));
            u32(0x004E4942);  // "BIN"
            out.insert(out.end(), m_bin.begin(), m_bin.end());
        }
        return out;
    }

    const Model& m_model;
    json m_doc = json::object();
    json m_views = json::array();
    json m_accessors = json::array();
    std::vector<std::uint8_t> m_bin;
};

}  // namespace

std::vector<std::uint8_t> write_glb(const Model& model) {
    return GlbBuilder(model).build();
}

}  // namespace content
