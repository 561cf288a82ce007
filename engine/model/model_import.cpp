/*
 * Turns the bytes of a glTF model into a Prefab from two readings of one file: GltfFile for the
 * node tree, skins, animations and extras, assimp for vertices, materials and pictures.
 * import_model checks the bytes, runs assimp when there are meshes, and hands both to a
 * ModelReader. The reader pairs the two node trees, builds the objects, then adds renderers and
 * lastly clips, since each step looks up what earlier ones stored. Geometry is mirrored in x on
 * the way. A Fault thrown in the reader ends the import with one logged line and a null result.
 */
#include "engine/model/model_import.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <assimp/GltfMaterial.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <fmt/format.h>
#include <assimp/Importer.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/files/folders.h"
#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/image/image.h"
#include "engine/image/picture_cache.h"
#include "engine/log.h"
#include "engine/model/folder_io.h"
#include "engine/model/gltf_file.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

using nlohmann::json;

// The pixels of all of a model's pictures together: two of 4096 x 4096 (a heroine's are 512 x 512).
constexpr std::uint64_t kMaxPixels = std::uint64_t(1) << 25;

// Raised inside the reader; the import ends with its text as the one line logged.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---- mirroring glTF's right-handed space into the engine's left-handed one (x = 0 is the mirror) ----

Vec3 mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}
Vec3 mirrored(const aiVector3D& v) {
    return {-v.x, v.y, v.z};
}
// Under a mirror in x, a turn about the x axis keeps its sense while turns about y and z reverse.
// A quarter turn of +90 degrees about y therefore comes out as -90 degrees about y.
Quat mirrored(Quat q) {
    return Quat(q.w, q.x, -q.y, -q.z);
}
// The mirror is its own inverse, so putting it on both sides gives the same transform expressed in
// mirrored space. The first row and first column change sign, and the corner they share changes
// twice and so stays: a translation of (2, 0, 0) becomes (-2, 0, 0).
Mat4 mirrored(const Mat4& m) {
    const Mat4 s = glm::scale(Mat4(1.0f), Vec3(-1.0f, 1.0f, 1.0f));
    return s * m * s;
}

Vec3 finite(Vec3 v, const char* what) {
    if (!is_finite(v)) throw Fault(fmt::format("non-finite numbers in {}", what));
    return v;
}

// A value of another kind gives the fallback instead of the exception that get would throw, so
// callers for whom a wrong kind is an error have to test for it first.
float number(const json& v, float fallback = 0.0f) {
    return v.is_number() ? v.get<float>() : fallback;
}

// Expects an array of at least three entries; the caller has checked for three or four. Three give
// an opaque colour.
Color colour_of(const json& v) {
    return Color{number(v[0]), number(v[1]), number(v[2]), v.size() > 3 ? number(v[3], 1.0f) : 1.0f};
}

// True for an empty array as well, which is why both callers test the size before relying on this.
bool numbers_only(const json& v) {
    return std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_number(); });
}

// Translation, rotation, scale of a column-major matrix (a negative determinant flips x).
void decompose(const Mat4& m, Vec3& t, Quat& r, Vec3& s) {
    // A quaternion cannot hold a mirroring, so a negative determinant is moved into the x scale,
    // and dividing by that negative scale turns the first axis round. Columns (2,0,0), (0,3,0),
    // (0,0,-4) have determinant -24 and give the scale (-2, 3, 4) with a half turn about y. An
    // axis of length zero is left undivided, as dividing would fill it with NaN.
    t = Vec3(m[3]);
    glm::mat3 basis(m);
    s = {glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2])};
    if (glm::determinant(basis) < 0.0f) s.x = -s.x;
    for (int i = 0; i < 3; ++i) basis[i] = s[i] != 0.0f ? basis[i] / s[i] : basis[i];
    r = glm::normalize(glm::quat_cast(basis));
}

// One import of one model. It keeps references to the checked file and to assimp's scene, so both
// must outlive it, and it is meant for a single read(): the tables below are filled along the way
// and are not cleared. Any method may throw Fault, which abandons the whole model.
class ModelReader {
  public:
    ModelReader(const GltfFile& file, const aiScene& scene, std::string name, std::filesystem::path folder)
        : m_file(file), m_scene(scene), m_name(std::move(name)), m_folder(std::move(folder)) {}

    std::unique_ptr<SceneObject> read();

  private:
    void map_assimp_names();
    void build(int node, SceneObject& parent);
    void place(SceneObject& o, const json& node) const;
    void attach_meshes();
    std::shared_ptr<Mesh> mesh(int mesh, int skin, const std::string& label,
                               const std::vector<unsigned>& ai_meshes);
    std::shared_ptr<Material> material(unsigned index);
    std::shared_ptr<Texture> texture(const aiString& path);
    // Counts a picture's pixels before it is decoded; the model is refused when its pictures hold too
    // many.
    void count_pixels(std::uint64_t width, std::uint64_t height);
    void read_animations(SceneObject& root);
    std::shared_ptr<AnimationClip> clip(std::size_t index);
    std::string path_of(int node) const;
    [[nodiscard]] std::vector<float> accessor(const json& index) const;

    const GltfFile& m_file;
    const aiScene& m_scene;
    std::string m_name;
    std::filesystem::path m_folder;
    // Null for a node that the scene shown does not reach, so look-ups by a node number from the
    // file have to allow for that.
    std::vector<SceneObject*> m_nodes;        // by glTF node index
    std::vector<int> m_parent;                // by glTF node index, -1 for roots
    // Filled by map_assimp_names and left empty for nodes its walk does not reach. Bones are
    // matched through these names because assimp refers to joints by name and not by glTF index.
    std::vector<std::string> m_assimp_names;  // the name assimp gave each node
    // Assimp's meshes of each glTF node, one per primitive of its mesh: assimp numbers them as it walks
    // the nodes (copying a mesh per skin), so they are read off the node, not counted in file order.
    std::vector<std::vector<unsigned>> m_primitives;
    // The skin is part of the key because joint numbers and bind poses are stored in the mesh
    // itself: one glTF mesh under two skins needs two engine meshes, while nodes that share both
    // share one.
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> m_meshes;  // by (mesh, skin)
    std::vector<std::shared_ptr<Material>> m_materials;
    // Holds null for a picture that could not be read, so materials that share it do not try again
    // or repeat the warning.
    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    std::uint64_t m_pixels = 0;                           // of every picture read so far
    std::vector<std::vector<std::string>> m_shape_names;  // by glTF mesh
};

// Copies an accessor out as floats and refuses it if one of them is NaN or infinite, so bind
// matrices and animation keys need no such test of their own.
std::vector<float> ModelReader::accessor(const json& index) const {
    auto values = index.is_number_integer() ? m_file.numbers(index.get<int>()) : std::nullopt;
    if (!values) throw Fault("an accessor holds sparse data, which is not read");
    for (float v : *values) {
        if (!std::isfinite(v)) throw Fault("non-finite numbers in an accessor");
    }
    // What the optional holds is not moved out by a plain return, so the move is spelled out to
    // spare a copy of what may be a large array.
    return std::move(*values);
}

// ---- the node tree ----

std::unique_ptr<SceneObject> ModelReader::read() {
    // The order of the steps matters. Names and primitive lists come from the paired trees, and
    // mesh() needs both; renderers point at the transforms of joints anywhere in the tree, so all
    // objects must exist before the first mesh is attached; weight channels ask the finished
    // renderers how many blend shapes they have, so clips come last.
    const json& nodes = m_file.list("nodes");
    m_nodes.assign(nodes.size(), nullptr);
    m_parent.assign(nodes.size(), -1);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const json& c : nodes[i].value("children", json::array()))
            m_parent[c.get<std::size_t>()] = int(i);
    }
    // One assimp mesh is expected for each primitive of the file: meshes of 2 and 3 primitives
    // must give 5. With any other number the primitives could not be matched to the file's, so the
    // model is refused. A file without meshes compares 0 with 0, as it is read against an empty
    // scene.
    unsigned offset = 0;
    for (const json& m : m_file.list("meshes")) offset += unsigned(m["primitives"].size());
    if (offset != m_scene.mNumMeshes)
        throw Fault(fmt::format("assimp read {} primitives of {}", m_scene.mNumMeshes, offset));
    m_primitives.assign(nodes.size(), {});
    map_assimp_names();

    auto root = SceneObject::create_detached(m_name);
    std::vector<int> roots = m_file.scene_roots();
    if (m_file.list("scenes").empty()) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (m_parent[i] < 0) roots.push_back(int(i));
        }
    }
    for (int r : roots) build(r, *root);
    attach_meshes();
    read_animations(*root);
    return root;
}

// Assimp names the joints its bones refer to after its own nodes, which follow the glTF tree: walk
// both together (a scene of several roots gets a root of assimp's own above them).
void ModelReader::map_assimp_names() {
    m_assimp_names.assign(m_file.list("nodes").size(), std::string());
    const std::vector<int> roots = m_file.scene_roots();
    // A lambda cannot name itself, so it is handed to itself as the first argument in order to
    // recurse.
    const auto walk = [&](auto&& self, int node, const aiNode* ai) -> void {
        m_assimp_names[std::size_t(node)] = ai->mName.C_Str();
        const json& n = m_file.list("nodes")[std::size_t(node)];
        m_primitives[std::size_t(node)].assign(ai->mMeshes, ai->mMeshes + ai->mNumMeshes);
        const json children = n.value("children", json::array());
        // Children are paired by position, and the walk ends with the shorter list, so a
        // difference between the trees leaves names empty instead of reading past an array.
        for (std::size_t i = 0; i < children.size() && i < ai->mNumChildren; ++i)
            self(self, children[i].get<int>(), ai->mChildren[i]);
    };
    // There is no root in the empty scene used for files without meshes, and nothing there refers
    // to joints or primitives.
    const aiNode* top = m_scene.mRootNode;
    if (!top) return;
    if (roots.size() == 1) {
        walk(walk, roots[0], top);
    } else {
        for (std::size_t i = 0; i < roots.size() && i < top->mNumChildren; ++i)
            walk(walk, roots[i], top->mChildren[i]);
    }
}

// Creates the object of a node before those of its children, so siblings keep the file's order.
// The recursion ends because GltfFile::read has refused cycles and trees deeper than
// max_node_depth. A node with no name, or one that is not a string, is called by its index, such
// as "node_5".
void ModelReader::build(int node, SceneObject& parent) {
    const json& n = m_file.list("nodes")[std::size_t(node)];
    const std::string name =
        n.value("name", json()).is_string() ? n["name"].get<std::string>() : fmt::format("node_{}", node);
    SceneObject& o = parent.create_child(name);
    m_nodes[std::size_t(node)] = &o;
    place(o, n);
    for (const json& c : n.value("children", json::array())) build(c.get<int>(), o);
}

// Sets the local placement from either the matrix or the separate parts; when a matrix is present
// the parts are not looked at. Whatever is absent keeps its neutral value: no shift, no turn,
// scale 1.
void ModelReader::place(SceneObject& o, const json& node) const {
    Vec3 t(0.0f), s(1.0f);
    Quat r = quat_identity;
    // False for an absent or null key, a Fault for one of the wrong shape, so a true result means
    // the plain indexing and get calls below meet exactly that many numbers.
    const auto vector = [&](const char* key, std::size_t size) {
        const json v = node.value(key, json());
        if (v.is_null()) return false;
        if (!v.is_array() || v.size() != size || !numbers_only(v))
            throw Fault(fmt::format("a node's {} is not {} numbers", key, size));
        return true;
    };
    if (vector("matrix", 16)) {
        Mat4 m;
        // The file lists a matrix column by column and glm indexes by column first: entry 12 lands
        // in m[3][0], the x of the translation.
        for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = node["matrix"][std::size_t(i)].get<float>();
        if (!is_finite(m)) throw Fault("non-finite numbers in a node's matrix");
        // Mirrored before it is taken apart, so that the parts are already in the engine's space
        // and need no change of sign.
        decompose(mirrored(m), t, r, s);
    } else {
        if (vector("translation", 3))
            t = mirrored(Vec3(number(node["translation"][0]), number(node["translation"][1]),
                              number(node["translation"][2])));
        if (vector("rotation", 4)) {
            const json& q = node["rotation"];
            const Vec4 v{number(q[0]), number(q[1]), number(q[2]), number(q[3])};
            // Written as a negated comparison so that a NaN length is refused too. A length near
            // zero could not be normalised below.
            if (!(glm::length(v) > 1e-6f)) throw Fault("a node's rotation is not a rotation");
            // The file stores x, y, z, w, while the quaternion's constructor takes w first.
            r = mirrored(glm::normalize(Quat(v.w, v.x, v.y, v.z)));
        }
        // Scale is not mirrored: it acts along the axes themselves, and two changes of sign in x
        // cancel out.
        if (vector("scale", 3))
            s = Vec3(number(node["scale"][0]), number(node["scale"][1]), number(node["scale"][2]));
    }
    if (!is_finite(t) || !is_finite(s) || !is_finite(r))
        throw Fault("non-finite numbers in a node's placement");
    o.transform().set_local_position(t);
    o.transform().set_local_rotation(r);
    o.transform().set_local_scale(s);
}

// Climbs the parent table, putting each name in front, and stops at a node without a parent. The
// object that stands for the model itself has no entry there, so a path starts below it, as in
// "figure/hips/spine". The node must have been built, which clip() tests before it calls this.
std::string ModelReader::path_of(int node) const {
    std::string path;
    for (int at = node; at >= 0; at = m_parent[std::size_t(at)]) {
        path =
            path.empty() ? m_nodes[std::size_t(at)]->name() : m_nodes[std::size_t(at)]->name() + "/" + path;
    }
    return path;
}

// ---- meshes and renderers ----

struct VertexWeights {
    std::vector<std::pair<int, float>> bones;  // joint, weight; one joint may come twice (two sets)
};

// Reduces a vertex's list to the heaviest joints a BoneWeight can hold. Sorting by joint first
// brings repeats together so they can be summed: (3, 0.2), (1, 0.5), (3, 0.1) becomes joint 1 with
// 0.5 and joint 3 with 0.3. Picking before summing could drop a joint whose two shares together
// outweigh another. `cut` is set but not cleared, so one flag can gather the answer for a whole
// mesh.
BoneWeight strongest(VertexWeights& v, bool& cut) {
    std::sort(v.bones.begin(), v.bones.end());
    std::vector<std::pair<int, float>> merged;
    for (const auto& [joint, w] : v.bones) {
        if (w <= 0.0f) continue;
        if (!merged.empty() && merged.back().first == joint)
            merged.back().second += w;
        else
            merged.emplace_back(joint, w);
    }
    // A stable sort leaves equal weights in joint order, so the same file gives the same choice
    // each time.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (merged.size() > std::size_t(BoneWeight::max_bones)) {
        cut = true;
        merged.resize(BoneWeight::max_bones);
    }
    BoneWeight out;
    for (std::size_t k = 0; k < merged.size(); ++k) {
        // Joint numbers fit in sixteen bits, since a skin may have no more than
        // GltfFile::max_joints of them.
        out.bone[k] = std::uint16_t(merged[k].first);
        out.weight[k] = merged[k].second;  // renormalised by the mesh
    }
    return out;
}

// Joins all primitives of a glTF mesh into one engine mesh with a submesh for each, or returns the
// one already made for this mesh and skin. The arrays filled per vertex run in parallel, and a
// primitive's vertices follow those of the one before. `skin` is -1 for a mesh without one.
std::shared_ptr<Mesh> ModelReader::mesh(int index, int skin, const std::string& label,
                                        const std::vector<unsigned>& ai_meshes) {
    if (auto it = m_meshes.find({index, skin}); it != m_meshes.end()) return it->second;
    const json& primitives = m_file.list("meshes")[std::size_t(index)]["primitives"];
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uv;
    std::vector<Color> colours;
    std::vector<std::uint32_t> triangles;
    std::vector<SubMesh> submeshes;
    std::vector<VertexWeights> weights;
    std::vector<std::vector<Vec3>> shape_positions, shape_normals;
    bool all_normals = true, any_colours = false;

    // Joints by the names assimp gives its bones; a name two joints share could not tell them apart.
    std::unordered_map<std::string, int> joint_of;
    const json joints = skin >= 0 ? m_file.list("skins")[std::size_t(skin)]["joints"] : json::array();
    for (std::size_t j = 0; j < joints.size(); ++j) {
        if (!joint_of.emplace(m_assimp_names[joints[j].get<std::size_t>()], int(j)).second) {
            throw Fault(fmt::format("two joints of skin {} share the name \"{}\"", skin,
                                    m_assimp_names[joints[j].get<std::size_t>()]));
        }
    }

    // Also catches a node the paired walk did not reach, whose list is empty, before the first
    // entry is used below.
    if (ai_meshes.size() != primitives.size())
        throw Fault(fmt::format("assimp did not read the primitives of {}", label));
    // Blend shapes belong to the whole engine mesh, so the first primitive sets their number and
    // the others must have as many.
    const unsigned shapes = m_scene.mMeshes[ai_meshes[0]]->mNumAnimMeshes;
    shape_positions.resize(shapes);
    shape_normals.resize(shapes);
    for (unsigned p = 0; p < primitives.size(); ++p) {
        const aiMesh& am = *m_scene.mMeshes[ai_meshes[p]];
        if (am.mNumAnimMeshes != shapes)
            throw Fault(fmt::format("the primitives of {} have different morph targets", label));
        // Assimp numbers vertices from zero in each primitive; adding this turns them into
        // positions in the joined arrays. After a first primitive of 100 vertices, vertex 7 of the
        // second is number 107.
        const auto base = std::uint32_t(positions.size());
        // The limit holds for the joined mesh and not for each primitive, and it is tested before
        // the arrays grow.
        if (positions.size() + am.mNumVertices > GltfFile::max_accessor_count)
            throw Fault(fmt::format("{} has too many vertices", label));
        for (unsigned v = 0; v < am.mNumVertices; ++v) {
            positions.push_back(finite(mirrored(am.mVertices[v]), "positions"));
            if (am.mNormals) normals.push_back(finite(mirrored(am.mNormals[v]), "normals"));
            const aiVector3D t = am.mTextureCoords[0] ? am.mTextureCoords[0][v] : aiVector3D(0, 0, 0);
            uv.push_back(Vec2(t.x, t.y));  // assimp already counts v from the picture's bottom row
            if (!std::isfinite(t.x) || !std::isfinite(t.y)) throw Fault("non-finite texture coordinates");
            const aiColor4D c = am.mColors[0] ? am.mColors[0][v] : aiColor4D(1, 1, 1, 1);
            colours.push_back(Color{c.r, c.g, c.b, c.a});
        }
        // Normals are kept only if all primitives have them, as a partial list could not be
        // matched to the vertices. Colours are kept if one primitive has them, because the others
        // were filled with white above.
        all_normals = all_normals && am.mNormals;
        any_colours = any_colours || am.mColors[0];
        const auto first_index = std::uint32_t(triangles.size());
        for (unsigned f = 0; f < am.mNumFaces; ++f) {
            const aiFace& face = am.mFaces[f];
            if (face.mNumIndices != 3) continue;  // points and lines are not drawn
            // The mirror keeps what a viewer sees, and glTF's fronts wind counter-clockwise to its
            // viewer while the engine's wind clockwise: the order turns round.
            for (unsigned k : {0u, 2u, 1u}) {
                // Tested before the base is added: afterwards an index too large for this
                // primitive could pass as a vertex of a later one.
                if (face.mIndices[k] >= am.mNumVertices)
                    throw Fault(fmt::format("an index of {} is out of range", label));
                triangles.push_back(base + face.mIndices[k]);
            }
        }
        // Added even when the primitive held only points or lines and the range is empty, so that
        // submesh numbers stay in step with the materials, which are listed one per primitive.
        submeshes.push_back({first_index, std::uint32_t(triangles.size()) - first_index});
        for (unsigned s = 0; s < shapes; ++s) {
            const aiAnimMesh& target = *am.mAnimMeshes[s];
            if (target.mNumVertices != am.mNumVertices)
                throw Fault(fmt::format("a morph target of {} has the wrong count", label));
            // Both lists get an entry for each vertex whether or not the target has data, zero
            // standing for no change, so they keep the length of the positions.
            for (unsigned v = 0; v < am.mNumVertices; ++v) {
                // Assimp gives the target's vertices whole; blend shapes hold what they add.
                shape_positions[s].push_back(target.mVertices
                                                 ? finite(mirrored(target.mVertices[v]), "morph targets") -
                                                       positions[base + v]
                                                 : Vec3(0.0f));
                shape_normals[s].push_back(target.mNormals && am.mNormals
                                               ? finite(mirrored(target.mNormals[v]), "morph targets") -
                                                     normals[base + v]
                                               : Vec3(0.0f));
            }
        }
        // Grown for each primitive, so a vertex that no bone mentions still has an entry, with an
        // empty list.
        weights.resize(positions.size());
        if (skin < 0) continue;
        for (unsigned b = 0; b < am.mNumBones; ++b) {
            const aiBone& bone = *am.mBones[b];
            const auto joint = joint_of.find(bone.mName.C_Str());
            if (joint == joint_of.end())
                throw Fault(fmt::format("{} is weighted to \"{}\", which is not a joint of its skin", label,
                                        bone.mName.C_Str()));
            for (unsigned w = 0; w < bone.mNumWeights; ++w) {
                const aiVertexWeight& vw = bone.mWeights[w];
                // The vertex number is local to the primitive like the triangle indices, so it is
                // checked against this primitive's count before the base is added.
                if (vw.mVertexId >= am.mNumVertices || !std::isfinite(vw.mWeight))
                    throw Fault(fmt::format("a bone weight of {} is out of range", label));
                weights[base + vw.mVertexId].bones.emplace_back(joint->second, vw.mWeight);
            }
        }
    }

    auto out = std::make_shared<Mesh>(label);
    if (!out->set(std::move(positions), std::move(triangles),
                  all_normals ? std::move(normals) : std::vector<Vec3>{}, std::move(uv))) {
        throw Fault(fmt::format("{} has indices out of range", label));
    }
    if (any_colours) out->set_colors(std::move(colours));
    out->set_submeshes(std::move(submeshes));
    if (skin >= 0) {
        const json& s = m_file.list("skins")[std::size_t(skin)];
        // A skin without the matrices keeps identity for each joint, which the glTF standard gives
        // as the default.
        std::vector<Mat4> bind(joints.size(), Mat4(1.0f));
        if (s.contains("inverseBindMatrices")) {
            const std::vector<float> m = accessor(s["inverseBindMatrices"]);
            // Width and length are both needed: an accessor of VEC4 could hold enough floats and
            // still not be matrices. Two joints need at least 32 floats; more than needed is
            // accepted and the rest ignored.
            if (m.size() < joints.size() * 16 || m_file.width(s["inverseBindMatrices"].get<int>()) != 16) {
                throw Fault(fmt::format("skin {} has fewer bind matrices than joints", skin));
            }
            for (std::size_t j = 0; j < joints.size(); ++j) {
                Mat4 ibm;
                for (int i = 0; i < 16; ++i) ibm[i / 4][i % 4] = m[j * 16 + std::size_t(i)];
                // Vertices and joints are already mirrored, so the matrices that lead from one to
                // the other must be as well. They stay in the skin's joint order, the order the
                // weights number them in.
                bind[j] = mirrored(ibm);
            }
        }
        out->set_bind_poses(std::move(bind));
        bool cut = false;
        std::vector<BoneWeight> strongest_four;
        for (VertexWeights& v : weights) strongest_four.push_back(strongest(v, cut));
        // Logged once for the mesh and not for each vertex.
        if (cut)
            log_warningf("model {}: {} has vertices on more than {} bones; the strongest {} are kept", m_name,
                         label, BoneWeight::max_bones, BoneWeight::max_bones);
        if (!out->set_bone_weights(std::move(strongest_four)))
            throw Fault(fmt::format("the bone weights of {} do not fit", label));
    }
    const auto& names = m_shape_names[std::size_t(index)];
    for (unsigned s = 0; s < shapes; ++s) {
        // Names come from the mesh's extras and may be fewer than the targets: with two names, the
        // third target is called "shape2".
        const std::string name = s < names.size() ? names[s] : fmt::format("shape{}", s);
        if (!out->add_blend_shape(name, std::move(shape_positions[s]), std::move(shape_normals[s]))) {
            throw Fault(fmt::format("morph target {} of {} does not fit", s, label));
        }
    }
    m_meshes[{index, skin}] = out;
    return out;
}

// Gives each built node that has a mesh its renderer and materials. The target names of all meshes
// are gathered first, because mesh() looks them up by mesh index.
void ModelReader::attach_meshes() {
    const json& meshes = m_file.list("meshes");
    for (const json& m : meshes) {
        std::vector<std::string> names;
        const json extras = m.value("extras", json());
        if (extras.is_object() && extras.value("targetNames", json()).is_array()) {
            for (const json& n : extras["targetNames"])
                names.push_back(n.is_string() ? n.get<std::string>() : std::string());
        }
        m_shape_names.push_back(std::move(names));
    }
    const json& nodes = m_file.list("nodes");
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const json& n = nodes[i];
        SceneObject* o = m_nodes[i];
        if (!o || !n.contains("mesh")) continue;
        const int index = n["mesh"].get<int>();
        const int skin = n.contains("skin") ? n["skin"].get<int>() : -1;
        const json& gm = meshes[std::size_t(index)];
        const std::string label = gm.value("name", json()).is_string() ? gm["name"].get<std::string>()
                                                                       : fmt::format("mesh {}", index);
        auto shared = mesh(index, skin, label, m_primitives[i]);

        std::vector<std::shared_ptr<Material>> materials;
        // Taken in primitive order, the order of the submeshes, so material k is drawn on submesh
        // k.
        for (const unsigned am : m_primitives[i])
            materials.push_back(material(m_scene.mMeshes[am]->mMaterialIndex));
        // A mesh with neither skin nor blend shapes gets the plain pair of components. Blend
        // shapes alone are enough to need the skinned renderer, which then has no bones.
        if (skin < 0 && shared->blend_shape_count() == 0) {
            o->add_component<MeshFilter>().set_shared_mesh(shared);
            o->add_component<MeshRenderer>().set_shared_materials(std::move(materials));
            continue;
        }
        auto& r = o->add_component<SkinnedMeshRenderer>();
        r.set_shared_mesh(shared);
        r.set_shared_materials(std::move(materials));
        if (skin >= 0) {
            const json& s = m_file.list("skins")[std::size_t(skin)];
            for (const json& j : s["joints"])
                r.bones.push_back(Ref<Transform>(&m_nodes[j.get<std::size_t>()]->transform()));
            const json* measured_from = skin_root_bone(s);
            // A skin that names no root bone is measured from its first joint.
            const int root = measured_from ? measured_from->get<int>() : s["joints"][0].get<int>();
            if (m_nodes[std::size_t(root)])
                r.root_bone = Ref<Transform>(&m_nodes[std::size_t(root)]->transform());
        }
        // Skinned vertices are in the skin's space, which at rest is the model's: the local bounds are
        // the mesh's box seen from the root bone at rest.
        const Transform& reference = r.root_bone ? *r.root_bone : o->transform();
        Mat4 rest(1.0f);
        // Multiplies the local placements from the reference upwards, parents on the left, and
        // stops below the topmost object, so the result is relative to the model. With the root
        // bone resting 1 above the origin and unturned, a box from 0 to 1.8 in height becomes -1
        // to 0.8 as seen from it.
        for (const SceneObject* at = &reference.object(); at && at->parent(); at = at->parent()) {
            rest = trs(at->transform().local_position(), at->transform().local_rotation(),
                       at->transform().local_scale()) *
                   rest;
        }
        r.local_bounds = shared->bounds().transformed(glm::inverse(rest));
        // A node's own starting weights take the place of the mesh's, as a whole list. The file
        // counts them from 0 to 1 and the renderer in hundredths, so 0.25 is set as 25.
        const json weights = n.contains("weights") ? n["weights"] : gm.value("weights", json::array());
        if (weights.is_array()) {
            for (std::size_t w = 0; w < weights.size(); ++w)
                r.set_blend_shape_weight(int(w), number(weights[w]) * 100.0f);
        }
    }
}

// ---- materials and textures ----

std::shared_ptr<Texture> ModelReader::texture(const aiString& path) {
    // The path as assimp gives it is the key for embedded pictures and files alike, so a picture
    // shared by several materials is counted and decoded once.
    const std::string key = path.C_Str();
    if (auto it = m_textures.find(key); it != m_textures.end()) return it->second;
    std::optional<Image> image;
    std::string name = m_name + "/" + key;
    const auto png = [&](std::span<const std::uint8_t> bytes) -> std::optional<Image> {
        // The size is read from the header, so a small file that unpacks into a huge picture is
        // refused before memory is taken for it. If no size can be read, the decoder is left to
        // decide.
        if (const auto size = png_size(bytes))
            count_pixels(std::uint64_t(size->first), std::uint64_t(size->second));
        return decode_png_cached(bytes);
    };
    if (const aiTexture* embedded = m_scene.GetEmbeddedTexture(path.C_Str())) {
        // In assimp a height of 0 marks a picture still in its file format, with the width giving
        // its length in bytes. Otherwise the data is plain texels, width by height.
        if (embedded->mHeight == 0) {
            image = png({reinterpret_cast<const std::uint8_t*>(embedded->pcData), embedded->mWidth});
        } else {
            count_pixels(embedded->mWidth, embedded->mHeight);
            image = Image(int(embedded->mWidth), int(embedded->mHeight));
            for (unsigned y = 0; y < embedded->mHeight; ++y) {
                for (unsigned x = 0; x < embedded->mWidth; ++x) {
                    const aiTexel& t = embedded->pcData[y * embedded->mWidth + x];
                    // Copied channel by channel, since assimp's texel keeps them in another order
                    // in memory.
                    image->set_pixel(int(x), int(y), Rgba8{t.r, t.g, t.b, t.a});
                }
            }
        }
        if (embedded->mFilename.length > 0) name = embedded->mFilename.C_Str();
    } else if (auto file = resolve_inside(m_folder, key)) {
        if (auto bytes = read_file_bytes(*file)) image = png(*bytes);
    }
    std::shared_ptr<Texture> texture;
    if (image)
        texture = std::make_shared<Texture>(name, std::move(*image));
    else
        log_warningf("model {}: texture \"{}\" is not a PNG that can be read; left out", m_name, key);
    m_textures[key] = texture;
    return texture;
}

void ModelReader::count_pixels(std::uint64_t width, std::uint64_t height) {
    // The sum runs over the whole model, so many middling pictures are stopped as one huge one is.
    // Two of 4096 x 4096 reach exactly 33554432 and pass; one pixel more does not.
    m_pixels += width * height;
    if (m_pixels > kMaxPixels) throw Fault(fmt::format("its pictures hold more than {} pixels", kMaxPixels));
}

// Builds a material on first use and hands the same one to each primitive that names it. Values
// are set from the general to the particular: assimp's known properties, its remaining numbers,
// the base texture, then the file's extras.
std::shared_ptr<Material> ModelReader::material(unsigned index) {
    if (index >= m_scene.mNumMaterials) throw Fault("a primitive names a material that is not there");
    if (m_materials.empty()) m_materials.resize(m_scene.mNumMaterials);
    if (m_materials[index]) return m_materials[index];
    const aiMaterial& am = *m_scene.mMaterials[index];
    aiString name;
    auto m = std::make_shared<Material>(
        am.Get(AI_MATKEY_NAME, name) == AI_SUCCESS ? name.C_Str() : fmt::format("{} {}", m_name, index));
    aiColor4D c;
    // The diffuse colour is asked for when there is no base colour; if neither is there, the
    // material keeps the colour it was made with.
    if (am.Get(AI_MATKEY_BASE_COLOR, c) == AI_SUCCESS || am.Get(AI_MATKEY_COLOR_DIFFUSE, c) == AI_SUCCESS)
        m->set_color(Color{c.r, c.g, c.b, c.a});
    float f = 0;
    if (am.Get(AI_MATKEY_METALLIC_FACTOR, f) == AI_SUCCESS) m->set_float("_Metallic", f);
    // The two run opposite ways: a roughness of 0.3 gives a glossiness of 0.7.
    if (am.Get(AI_MATKEY_ROUGHNESS_FACTOR, f) == AI_SUCCESS) m->set_float("_Glossiness", 1.0f - f);
    if (am.Get(AI_MATKEY_COLOR_EMISSIVE, c) == AI_SUCCESS)
        m->set_color("_EmissionColor", Color{c.r, c.g, c.b, 1.0f});
    aiString mode;
    if (am.Get(AI_MATKEY_GLTF_ALPHAMODE, mode) == AI_SUCCESS) {
        if (std::string_view(mode.C_Str()) == "BLEND") m->set_float("_Mode", 3);
        if (std::string_view(mode.C_Str()) == "MASK" && am.Get(AI_MATKEY_GLTF_ALPHACUTOFF, f) == AI_SUCCESS)
            m->set_float("_Cutoff", f);
    }
    // Every other number assimp read, under its own key.
    for (unsigned p = 0; p < am.mNumProperties; ++p) {
        const aiMaterialProperty& prop = *am.mProperties[p];
        const std::string key = prop.mKey.C_Str();
        // A semantic other than 0 marks a property that belongs to a texture, and the two colours
        // named here were handled above as the main colour.
        if (prop.mType != aiPTI_Float || prop.mSemantic != 0 || key == "$clr.base" || key == "$clr.diffuse")
            continue;
        const auto* values = reinterpret_cast<const float*>(prop.mData);
        const std::size_t n = prop.mDataLength / sizeof(float);
        // One float becomes a number, and three or four a colour, with alpha 1 when there are
        // three. Other lengths have no counterpart in the material and are dropped.
        if (n == 1 && std::isfinite(values[0]))
            m->set_float(key, values[0]);
        else if (n == 3 || n == 4)
            m->set_color(key, Color{values[0], values[1], values[2], n == 4 ? values[3] : 1.0f});
    }
    aiString path;
    if (am.GetTexture(aiTextureType_BASE_COLOR, 0, &path) == AI_SUCCESS ||
        am.GetTexture(aiTextureType_DIFFUSE, 0, &path) == AI_SUCCESS) {
        m->set_main_texture(texture(path));
    }
    // Assimp keeps glTF's material order (and adds a default last): extras come from the file.
    if (index < m_file.list("materials").size()) {
        const json extras = m_file.list("materials")[index].value("extras", json());
        if (extras.is_object()) {
            // The kind of the JSON value decides what is set: a number such as "_OutlineWidth" a
            // float, three or four numbers a colour, a string the texture resource of that name.
            // Other kinds are passed over. As this runs last, an extra replaces a value set above
            // under the same key.
            for (const auto& [key, v] : extras.items()) {
                if (v.is_number() && std::isfinite(v.get<float>()))
                    m->set_float(key, v.get<float>());
                else if (v.is_array() && (v.size() == 3 || v.size() == 4) && numbers_only(v))
                    m->set_color(key, colour_of(v));
                else if (v.is_string())
                    m->set_texture(key, Resources::load<Texture>(v.get<std::string>()));
            }
        }
    }
    m_materials[index] = m;
    return m;
}

// ---- animations ----

Interpolation interpolation_of(const json& sampler) {
    // An absent mode is linear, as glTF says, and so is a name not known here.
    const json v = sampler.value("interpolation", json("LINEAR"));
    if (v == "STEP") return Interpolation::step;
    if (v == "CUBICSPLINE") return Interpolation::cubic;
    return Interpolation::linear;
}

// Turns one glTF animation into a clip. Channels address objects by their path from the model's
// root, not by pointer, and each becomes curves for a position, a scale, a rotation or blend shape
// weights. Channels that have nothing to move are skipped; ones with too little data refuse the
// model.
std::shared_ptr<AnimationClip> ModelReader::clip(std::size_t index) {
    const json& a = m_file.list("animations")[index];
    const std::size_t count = m_file.list("animations").size();
    std::string name = a.value("name", json()).is_string() ? a["name"].get<std::string>() : std::string();
    // An unnamed animation that is alone in its file takes the model's name, and one among several
    // adds its index, as in "walk 2".
    if (name.empty()) name = count == 1 ? m_name : fmt::format("{} {}", m_name, index);
    auto out = std::make_shared<AnimationClip>(name);
    const json extras = a.value("extras", json());
    if (extras.is_object() && extras.contains("wrap")) {
        const json w = extras["wrap"];
        if (w == "loop")
            out->set_wrap_mode(WrapMode::Loop);
        else if (w == "ping_pong")
            out->set_wrap_mode(WrapMode::PingPong);
        else if (w == "clamp_forever")
            out->set_wrap_mode(WrapMode::ClampForever);
    }
    const json& samplers = a["samplers"];
    for (const json& channel : a["channels"]) {
        const json& target = channel["target"];
        if (!target.contains("node")) continue;  // a channel for an extension's target
        const int node = target["node"].get<int>();
        if (!m_nodes[std::size_t(node)]) continue;  // not in the scene shown
        const json& sampler = samplers[channel["sampler"].get<std::size_t>()];
        const Interpolation mode = interpolation_of(sampler);
        const std::vector<float> times = accessor(sampler["input"]);
        const std::vector<float> values = accessor(sampler["output"]);
        const std::size_t keys = times.size();
        for (std::size_t k = 1; k < keys; ++k) {
            // Equal neighbours are let through, so two keys may share a time; a step backwards is
            // refused.
            if (times[k] < times[k - 1] || times[0] < 0)
                throw Fault(fmt::format("animation {} has times out of order", name));
        }
        const std::string path = target.value("path", std::string());
        const std::size_t n = path == "rotation" ? 4 : path == "weights" ? 0 : 3;
        const std::size_t per_key = mode == Interpolation::cubic ? 3 : 1;  // in tangent, value, out tangent
        // A value of element e, component c, part 0 (in), 1 (value) or 2 (out) of key k.
        const auto at = [&](std::size_t k, std::size_t width, std::size_t c, std::size_t part) {
            // Cubic samplers store three groups per key, the others one. For key 2, y of a VEC3:
            // cubic reads its value at (2 * 3 + 1) * 3 + 1 = 22, linear at 2 * 3 + 1 = 7. Outside
            // cubic mode the part is ignored and the tangents simply repeat the value. There is no
            // range check here, so each branch compares the number of values before its first
            // call.
            return values[(k * per_key + (per_key == 3 ? part : 0)) * width + c];
        };
        const std::string object_path = path_of(node);
        if (path == "translation" || path == "scale") {
            if (values.size() < keys * per_key * n)
                throw Fault(fmt::format("animation {} has fewer values than times", name));
            for (std::size_t axis = 0; axis < 3; ++axis) {
                // Mirroring turns x into -x: translations (and their tangents) flip, scales do not.
                const float sign = path == "translation" && axis == 0 ? -1.0f : 1.0f;
                std::vector<Keyframe> frames;
                for (std::size_t k = 0; k < keys; ++k) {
                    frames.push_back({times[k], sign * at(k, 3, axis, 1), sign * at(k, 3, axis, 0),
                                      sign * at(k, 3, axis, 2)});
                }
                const char* property = path == "translation" ? "position." : "scale.";
                // Each axis becomes a curve of its own, with a property such as "position.x".
                out->add_curve({object_path, "", std::string(property) + "xyz"[axis],
                                interpolated_curve(std::move(frames), mode)});
            }
        } else if (path == "rotation") {
            if (values.size() < keys * per_key * 4)
                throw Fault(fmt::format("animation {} has fewer values than times", name));
            std::vector<QuaternionKey> frames;
            const auto quat = [&](std::size_t k, std::size_t part) {
                // The same change of signs as for a node's rotation. It stays a plain vector
                // because tangents go through here too, and those are rates of change, not
                // rotations.
                return Vec4(at(k, 4, 0, part), -at(k, 4, 1, part), -at(k, 4, 2, part),
                            at(k, 4, 3, part));  // mirrored
            };
            for (std::size_t k = 0; k < keys; ++k) {
                const Vec4 v = quat(k, 1);
                // Only the key's value is tested; a tangent may well be zero.
                if (!(glm::length(v) > 1e-6f))
                    throw Fault(fmt::format("animation {} has a rotation key that is no rotation", name));
                frames.push_back({times[k], Quat(v.w, v.x, v.y, v.z), quat(k, 0), quat(k, 2)});
            }
            out->add_rotation({object_path, QuaternionCurve(std::move(frames), mode)});
        } else if (path == "weights") {
            const json& node_json = m_file.list("nodes")[std::size_t(node)];
            if (!node_json.contains("mesh")) continue;
            // The number of shapes comes from the renderer attach_meshes made. A plain mesh has no
            // such renderer, so its weights have nothing to act on and the channel is skipped.
            const auto* renderer = m_nodes[std::size_t(node)]->get_component<SkinnedMeshRenderer>();
            const auto& mesh = renderer ? renderer->shared_mesh() : nullptr;
            const std::size_t shapes = mesh ? std::size_t(mesh->blend_shape_count()) : 0;
            if (shapes == 0) continue;
            if (values.size() < keys * per_key * shapes)
                throw Fault(fmt::format("animation {} has fewer weights than times", name));
            for (std::size_t s = 0; s < shapes; ++s) {
                std::vector<Keyframe> frames;
                for (std::size_t k = 0; k < keys; ++k) {
                    // Weights are scaled to hundredths as the resting weights are, and their
                    // tangents with them, or the slopes would be a hundred times too flat.
                    frames.push_back({times[k], 100.0f * at(k, shapes, s, 1), 100.0f * at(k, shapes, s, 0),
                                      100.0f * at(k, shapes, s, 2)});
                }
                out->add_curve({object_path, "SkinnedMeshRenderer",
                                "blend_shape." + mesh->blend_shape_name(int(s)),
                                interpolated_curve(std::move(frames), mode)});
            }
        }
    }
    return out;
}

void ModelReader::read_animations(SceneObject& root) {
    const std::size_t count = m_file.list("animations").size();
    // A model without animations gets no player at all.
    if (count == 0) return;
    auto& player = root.add_component<Animation>();
    for (std::size_t i = 0; i < count; ++i) player.add_clip(clip(i));
}

}  // namespace

// The way in from outside: returns the finished prefab, or null after logging one error. The bytes
// are needed only during the call.
std::shared_ptr<Prefab> import_model(std::span<const std::uint8_t> bytes, std::string name,
                                     const std::filesystem::path& file) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path();
    std::string error;
    // Runs before assimp sees the bytes, so assimp is spared files that fail the check; the reader
    // in turn relies on it for node, mesh and skin numbers that exist and a tree without cycles.
    const auto gltf = GltfFile::read(bytes, folder, error);
    if (!gltf) {
        log_errorf("model {}: {}; nothing is loaded", name, error);
        return nullptr;
    }
    // Assimp reads the meshes, their materials and pictures; a file of nodes and animations alone
    // (each of her clips) needs none of that.
    const aiScene no_meshes;
    // The importer owns the scene it returns, so it is declared outside the branch and lives until
    // the reader is done.
    Assimp::Importer importer;
    const aiScene* scene = &no_meshes;
    if (!gltf->list("meshes").empty()) {
        importer.SetIOHandler(new FolderIOSystem(folder));  // the importer owns it
        // Triangulating cuts larger polygons into the triangles mesh() expects, and validation
        // makes assimp fail on inconsistent data. Bytes in memory have no file extension, so the
        // last argument tells assimp which form to expect.
        scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(),
                                            aiProcess_Triangulate | aiProcess_ValidateDataStructure,
                                            gltf->is_binary() ? "glb" : "gltf");
        if (!scene) {
            log_errorf("model {}: {}; nothing is loaded", name, importer.GetErrorString());
            return nullptr;
        }
    }
    try {
        // The name is copied, not moved, because the prefab and the messages below still need it.
        // If read() throws, the partly built tree is destroyed with the pointer that owns it.
        ModelReader reader(*gltf, *scene, name, folder);
        return std::make_shared<Prefab>(name, reader.read());
    } catch (const Fault& fault) {
        log_errorf("model {}: {}; nothing is loaded", name, fault.what());
    } catch (const json::exception& e) {
        log_errorf("model {}: a value of the wrong kind ({}); nothing is loaded", name, e.what());
    }
    return nullptr;
}

}  // namespace engine
