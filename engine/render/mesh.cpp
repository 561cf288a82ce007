/*
 * Holds mesh geometry with its skinning and blend shape data, and reads it from JSON. Each setter
 * checks its input before it changes the mesh, so a false result leaves the mesh as it was; a
 * successful one ends with changed(). Order matters: set() fixes the vertex count that the other
 * per-vertex lists must match, and bind poses must be there before the weights that refer to them.
 * read_mesh follows that order and gives null as soon as one part fails.
 */
#include "engine/render/mesh.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/scene/fields.h"

namespace engine {

Bounds Bounds::around(std::span<const Vec3> points) {
    if (points.empty()) return {};
    // Starts from the first point, not from zero, so that a box far from the origin is not
    // stretched to include it.
    Bounds b{points[0], points[0]};
    for (const Vec3& p : points) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

Bounds Bounds::transformed(const Mat4& m) const {
    // The three low bits of i pick min or max for x, y and z: i = 5 is max x, min y, max z. All
    // eight corners are needed because a rotation can make any of them the extreme one. The result
    // is again axis-aligned, so it can be larger than the turned box.
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 c{i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
        // Drops w without dividing by it, so the matrix must be affine, not a projection.
        corners[std::size_t(i)] = Vec3(m * Vec4(c, 1.0f));
    }
    return around(corners);
}

void Bounds::describe(Fields& f) {
    f.add("min", &Bounds::min);
    f.add("max", &Bounds::max);
}

// With duplicate names the first shape wins; an unknown name gives -1.
int Mesh::blend_shape_index(std::string_view name) const {
    for (std::size_t i = 0; i < m_blend_shapes.size(); ++i) {
        if (m_blend_shapes[i].name == name) return int(i);
    }
    return -1;
}

std::string Mesh::blend_shape_name(int index) const {
    // The negative test must come before the cast, which would turn -1 into a huge index.
    return index >= 0 && std::size_t(index) < m_blend_shapes.size() ? m_blend_shapes[std::size_t(index)].name
                                                                    : std::string();
}

// Replaces the whole geometry. A triangle list that is not a multiple of three, or that names a
// vertex that does not exist, is refused before anything changes.
bool Mesh::set(std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles, std::vector<Vec3> normals,
               std::vector<Vec2> uv) {
    if (triangles.size() % 3 != 0) return false;
    for (std::uint32_t i : triangles) {
        if (i >= vertices.size()) return false;
    }
    // Normals of the wrong count, or none, are rebuilt from the triangles. Vertices shared between
    // faces come out smooth.
    if (normals.size() != vertices.size()) {
        normals.assign(vertices.size(), Vec3(0.0f));
        for (std::size_t t = 0; t < triangles.size(); t += 3) {
            const Vec3 &a = vertices[triangles[t]], &b = vertices[triangles[t + 1]],
                       &c = vertices[triangles[t + 2]];
            // Faces are clockwise seen from the front, which in a left-handed world is this order.
            const Vec3 n = glm::cross(b - a, c - a);
            // The cross product is not normalised yet: its length is twice the triangle's area, so
            // larger faces pull the shared normal more.
            for (int k = 0; k < 3; ++k) normals[triangles[t + std::size_t(k)]] += n;
        }
        for (Vec3& n : normals) n = normalize(n);
    }
    if (uv.size() != vertices.size()) uv.assign(vertices.size(), Vec2(0.0f));
    // Colours, weights and blend shapes have one entry per vertex and would no longer line up
    // after a change of count. With the same count they are kept, even if the positions are quite
    // different. Bind poses do not depend on the count and stay.
    if (vertices.size() != m_vertices.size()) {
        m_colors.clear();
        m_bone_weights.clear();
        m_blend_shapes.clear();
    }
    m_bounds = Bounds::around(vertices);
    m_vertices = std::move(vertices);
    m_triangles = std::move(triangles);
    m_normals = std::move(normals);
    m_uv = std::move(uv);
    // Goes back to one submesh over all triangles, so set_submeshes has to be called after this,
    // not before.
    m_submeshes = {SubMesh{0, std::uint32_t(m_triangles.size())}};
    changed();
    return true;
}

// Moves the existing vertices only: the count must stay the same, and normals are not recomputed.
bool Mesh::set_vertices(std::vector<Vec3> vertices) {
    if (vertices.size() != m_vertices.size()) return false;
    m_bounds = Bounds::around(vertices);
    m_vertices = std::move(vertices);
    changed();
    return true;
}

bool Mesh::swap_vertices(std::vector<Vec3>& vertices) {
    if (vertices.size() != m_vertices.size()) return false;
    // Must run before the swap, after which `vertices` holds the old positions. The caller gets
    // those back and can reuse the buffer for the next update.
    m_bounds = Bounds::around(vertices);
    m_vertices.swap(vertices);
    changed();
    return true;
}

bool Mesh::set_colors(std::vector<Color> colors) {
    // An empty list is accepted and removes the colours.
    if (!colors.empty() && colors.size() != m_vertices.size()) return false;
    m_colors = std::move(colors);
    changed();
    return true;
}

bool Mesh::set_submeshes(std::vector<SubMesh> submeshes) {
    if (submeshes.empty()) return false;
    for (const SubMesh& s : submeshes) {
        // Compares by subtraction, because first_index + index_count could wrap in 32 bits; the
        // test before it keeps the subtraction from going below zero. With 6 indices, first 3 and
        // count 6 is refused since only 3 remain.
        if (s.first_index % 3 != 0 || s.index_count % 3 != 0 || s.first_index > m_triangles.size() ||
            s.index_count > m_triangles.size() - s.first_index) {
            return false;
        }
    }
    m_submeshes = std::move(submeshes);
    changed();
    return true;
}

bool Mesh::set_bone_weights(std::vector<BoneWeight> weights) {
    if (!weights.empty() && weights.size() != m_vertices.size()) return false;
    for (BoneWeight& w : weights) {
        float sum = 0;
        for (int k = 0; k < BoneWeight::max_bones; ++k) {
            const float v = w.weight[std::size_t(k)];
            if (!std::isfinite(v) || v < 0) return false;
            // Only a weight above 0 needs a bind pose; the bone of an unused slot is not checked.
            // The bind poses must therefore be set first.
            if (v > 0 && w.bone[std::size_t(k)] >= m_bind_poses.size()) return false;
            sum += v;
        }
        // Scales the weights to sum to 1: 2 and 2 become 0.5 each. A vertex with no weight at all
        // is left alone, which also avoids dividing by zero.
        if (sum > 0) {
            for (float& v : w.weight) v /= sum;
        }
    }
    m_bone_weights = std::move(weights);
    changed();
    return true;
}

bool Mesh::set_bind_poses(std::vector<Mat4> bind_poses) {
    for (const Mat4& m : bind_poses) {
        if (!is_finite(m)) return false;
    }
    m_bind_poses = std::move(bind_poses);
    // One bone out of range resets the vertex's whole entry, not just that slot. An empty pose
    // list resets them all.
    for (BoneWeight& w : m_bone_weights) {
        for (int k = 0; k < BoneWeight::max_bones; ++k) {
            // A weight whose bone lost its bind pose no longer binds anything.
            if (w.bone[std::size_t(k)] >= m_bind_poses.size()) w = {};
        }
    }
    changed();
    return true;
}

bool Mesh::add_blend_shape(std::string name, std::vector<Vec3> position_deltas,
                           std::vector<Vec3> normal_deltas) {
    if (position_deltas.size() != m_vertices.size()) return false;
    // Normal deltas are optional: none means the shape leaves the normals unchanged. Otherwise
    // there must be one per vertex, like the position deltas.
    if (normal_deltas.empty()) normal_deltas.assign(m_vertices.size(), Vec3(0.0f));
    if (normal_deltas.size() != m_vertices.size()) return false;
    for (const auto* list : {&position_deltas, &normal_deltas}) {
        for (const Vec3& d : *list) {
            if (!is_finite(d)) return false;
        }
    }
    // Lists the vertices the shape really changes, so that applying it can skip the rest: if only
    // vertex 2 of 4 has a delta, this is {2}. A vertex whose normal alone changes counts too.
    std::vector<std::uint32_t> moved;
    for (std::size_t i = 0; i < position_deltas.size(); ++i) {
        if (position_deltas[i] != Vec3(0.0f) || normal_deltas[i] != Vec3(0.0f))
            moved.push_back(std::uint32_t(i));
    }
    m_blend_shapes.push_back(
        {std::move(name), std::move(position_deltas), std::move(normal_deltas), std::move(moved)});
    changed();
    return true;
}

namespace {

using nlohmann::json;

std::optional<float> finite(const json& v) {
    if (!v.is_number()) return std::nullopt;
    const float f = v.get<float>();
    if (!std::isfinite(f)) return std::nullopt;  // 1e39 becomes infinity as a float
    return f;
}

// Reads a list of arrays with exactly N finite numbers each. On failure `out` may already hold the
// earlier entries, so callers must give up on false; the readers below behave the same way.
template <int N>
bool read_vectors(const json& list, std::vector<glm::vec<N, float>>& out) {
    if (!list.is_array()) return false;
    for (const auto& v : list) {
        if (!v.is_array() || v.size() != N) return false;
        glm::vec<N, float> p;
        for (int i = 0; i < N; ++i) {
            auto f = finite(v[std::size_t(i)]);
            if (!f) return false;
            p[i] = *f;
        }
        out.push_back(p);
    }
    return true;
}

bool read_indices(const json& list, std::vector<std::uint32_t>& out) {
    if (!list.is_array()) return false;
    for (const auto& i : list) {
        // Negative and fractional numbers are not unsigned in JSON terms and are refused. The size
        // is tested at 64 bits before narrowing, as 4294967296 would otherwise become 0.
        if (!i.is_number_unsigned() || i.get<std::uint64_t>() > UINT32_MAX) return false;
        out.push_back(i.get<std::uint32_t>());
    }
    return true;
}

// Each vertex is a list of [bone, weight] pairs, such as [[3, 0.5], [7, 0.5]]. It may be shorter
// than max_bones, down to empty; the slots left over keep their defaults.
bool read_bone_weights(const json& list, std::vector<BoneWeight>& out) {
    if (!list.is_array()) return false;
    for (const auto& vertex : list) {
        if (!vertex.is_array() || vertex.size() > BoneWeight::max_bones) return false;
        BoneWeight w;
        for (std::size_t k = 0; k < vertex.size(); ++k) {
            const json& pair = vertex[k];
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_unsigned() ||
                pair[0].get<std::uint64_t>() > UINT16_MAX) {
                return false;
            }
            auto weight = finite(pair[1]);
            if (!weight) return false;
            w.bone[k] = pair[0].get<std::uint16_t>();
            w.weight[k] = *weight;
        }
        out.push_back(w);
    }
    return true;
}

bool read_matrices(const json& list, std::vector<Mat4>& out) {
    if (!list.is_array()) return false;
    for (const auto& m : list) {
        if (!m.is_array() || m.size() != 16) return false;
        Mat4 matrix;
        for (int i = 0; i < 16; ++i) {
            auto f = finite(m[std::size_t(i)]);
            if (!f) return false;
            // The first index of a glm matrix is the column, so the file lists the numbers column
            // by column: number 13 goes to column 3, row 1, the y of the translation.
            matrix[i / 4][i % 4] = *f;
        }
        out.push_back(matrix);
    }
    return true;
}

bool read_blend_shapes(const json& list, Mesh& mesh) {
    if (!list.is_array()) return false;
    for (const auto& s : list) {
        if (s.is_string()) {
            // A bare string stands for a shape that moves nothing. It still takes a place in the
            // list, so the shapes after it keep their indices.
            if (!mesh.add_blend_shape(s.get<std::string>(),
                                      std::vector<Vec3>(mesh.vertices().size(), Vec3(0.0f))))
                return false;
            continue;
        }
        std::vector<Vec3> deltas, normals;
        // A missing key reads as JSON null, which fails both checks, so name and deltas are
        // required.
        if (!s.is_object() || !s.value("name", json()).is_string() ||
            !read_vectors(s.value("deltas", json()), deltas))
            return false;
        if (s.contains("normals") && !read_vectors(s["normals"], normals)) return false;
        if (!mesh.add_blend_shape(s["name"].get<std::string>(), std::move(deltas), std::move(normals)))
            return false;
    }
    return true;
}

std::shared_ptr<Mesh> read_mesh(const std::vector<std::uint8_t>& bytes, std::string name) {
    const auto doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!doc.is_object()) return nullptr;
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uv;
    std::vector<Vec4> colours;
    std::vector<std::uint32_t> triangles;
    // Vertices, like the triangles below, are required: a missing key gives null, which is not an
    // array.
    if (!read_vectors(doc.value("vertices", json()), vertices)) return nullptr;
    if (doc.contains("normals") && !read_vectors(doc["normals"], normals)) return nullptr;
    if (doc.contains("uv") && !read_vectors(doc["uv"], uv)) return nullptr;
    if (doc.contains("colors") && !read_vectors(doc["colors"], colours)) return nullptr;
    if (!read_indices(doc.value("triangles", json()), triangles)) return nullptr;
    auto mesh = std::make_shared<Mesh>(std::move(name));
    if (!mesh->set(std::move(vertices), std::move(triangles), std::move(normals), std::move(uv)))
        return nullptr;
    if (!colours.empty()) {
        std::vector<Color> c;
        for (const Vec4& v : colours) c.push_back(Color{v.r, v.g, v.b, v.a});
        if (!mesh->set_colors(std::move(c))) return nullptr;
    }
    if (doc.contains("submeshes")) {
        if (!doc["submeshes"].is_array()) return nullptr;
        std::vector<SubMesh> parts;
        for (const auto& pair : doc["submeshes"]) {
            std::vector<std::uint32_t> p;
            // Each submesh is a pair of first index and index count, both counted in indices and
            // not triangles: [6, 3] is the third triangle alone.
            if (!read_indices(pair, p) || p.size() != 2) return nullptr;
            parts.push_back({p[0], p[1]});
        }
        if (!mesh->set_submeshes(std::move(parts))) return nullptr;
    }
    std::vector<Mat4> bind_poses;
    std::vector<BoneWeight> weights;
    // Has to come before the weights, which are checked against the number of bind poses.
    if (doc.contains("bind_poses") &&
        (!read_matrices(doc["bind_poses"], bind_poses) || !mesh->set_bind_poses(std::move(bind_poses)))) {
        return nullptr;
    }
    if (doc.contains("bone_weights") &&
        (!read_bone_weights(doc["bone_weights"], weights) || !mesh->set_bone_weights(std::move(weights)))) {
        return nullptr;
    }
    // Needs the vertices in place, since each shape must have one delta per vertex.
    if (doc.contains("blend_shapes") && !read_blend_shapes(doc["blend_shapes"], *mesh)) return nullptr;
    return mesh;
}

}  // namespace

const AssetLoader<Mesh>& Mesh::asset_loader() {
    static const AssetLoader<Mesh> loader{
        "mesh", {".mesh.json"}, [](std::vector<std::uint8_t> bytes, const AssetSource& source) {
            return read_mesh(bytes, std::string(source.name));
        }};
    return loader;
}

}  // namespace engine
