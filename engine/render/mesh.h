#pragma once
// Mesh: triangles for the 3D renderer: positions, normals, texture coordinates, vertex colours,
// indices split into sub-meshes (one material each), and for skinned meshes up to four bone weights
// per vertex with the bind pose of each bone, and named blend shapes (position and normal deltas).
// An asset (".mesh.json", see asset_loader), made in code, or imported with a model. Every change
// counts a revision so the renderer knows to upload it again.
//
//   {"vertices": [[x, y, z], ...], "normals": [...], "uv": [[u, v], ...], "colors": [[r, g, b, a], ...],
//    "triangles": [0, 1, 2, ...], "submeshes": [[first_index, index_count], ...],
//    "bone_weights": [[[bone, weight], ...], ...], "bind_poses": [[16 numbers, column by column], ...],
//    "blend_shapes": ["smile", {"name": "blink", "deltas": [[x, y, z], ...], "normals": [...]}]}
// Missing normals are computed from the faces; missing texture coordinates read 0, missing colours
// white. A blend shape given by name only moves nothing.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/files/asset_loader.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class Fields;

struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    [[nodiscard]] Vec3 centre() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vec3 size() const { return max - min; }
    // The smallest box around the points; a zero box at the origin for none.
    [[nodiscard]] static Bounds around(std::span<const Vec3> points);
    // The box around this one's eight corners carried through the matrix.
    [[nodiscard]] Bounds transformed(const Mat4& m) const;
    static void describe(Fields& f);
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The strongest bones of one vertex, strongest first; unused slots have weight 0.
struct BoneWeight {
    static constexpr int max_bones = 4;
    std::array<std::uint16_t, max_bones> bone{};
    std::array<float, max_bones> weight{};
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

struct BlendShape {
    std::string name;
    std::vector<Vec3> position_deltas;  // one per vertex
    std::vector<Vec3> normal_deltas;    // one per vertex
    std::vector<std::uint32_t> moved;   // the vertices either delta moves: a face shape touches few
};

struct SubMesh {
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
    friend bool operator==(const SubMesh&, const SubMesh&) = default;
};

class Mesh {
  public:
    explicit Mesh(std::string name = {}) : m_name(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const std::vector<Vec3>& vertices() const { return m_vertices; }
    [[nodiscard]] int vertex_count() const { return int(m_vertices.size()); }
    [[nodiscard]] const std::vector<Vec3>& normals() const { return m_normals; }
    [[nodiscard]] const std::vector<Vec2>& uv() const { return m_uv; }
    [[nodiscard]] const std::vector<Color>& colors() const { return m_colors; }
    [[nodiscard]] const std::vector<std::uint32_t>& triangles() const { return m_triangles; }
    // At least one: a mesh made without them has one covering every index.
    [[nodiscard]] const std::vector<SubMesh>& submeshes() const { return m_submeshes; }
    // Empty for a mesh that is not skinned; otherwise one per vertex.
    [[nodiscard]] const std::vector<BoneWeight>& bone_weights() const { return m_bone_weights; }
    // Bone i's matrix from mesh space into the bone's space at binding time.
    [[nodiscard]] const std::vector<Mat4>& bind_poses() const { return m_bind_poses; }
    [[nodiscard]] const std::vector<BlendShape>& blend_shapes() const { return m_blend_shapes; }
    [[nodiscard]] int blend_shape_count() const { return int(m_blend_shapes.size()); }
    // -1 when there is none of that name.
    [[nodiscard]] int blend_shape_index(std::string_view name) const;
    // Empty for an index the mesh does not have.
    [[nodiscard]] std::string blend_shape_name(int index) const;
    [[nodiscard]] const Bounds& bounds() const { return m_bounds; }
    [[nodiscard]] std::uint64_t revision() const { return m_revision; }

    // Everything per vertex but the positions, normals and texture coordinates is dropped (colours,
    // bone weights, blend shapes) when the vertex count changes. Normals and texture coordinates of
    // another length are replaced (computed, or zero); the sub-meshes become one.
    // False, and nothing changes, when an index is out of range or the count is not a multiple of 3.
    bool set(std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles, std::vector<Vec3> normals = {},
             std::vector<Vec2> uv = {});
    // New positions for the same vertices (an editable copy being morphed); bounds follow.
    // False, and nothing changes, for another count.
    bool set_vertices(std::vector<Vec3> vertices);
    // The same, handing the old positions back in `vertices`, so a morph reuses its buffers.
    bool swap_vertices(std::vector<Vec3>& vertices);
    // Each setter below refuses (false, nothing changes) data of the wrong length or out of range.
    bool set_colors(std::vector<Color> colors);
    // Sub-meshes must lie inside the index list and start at multiples of 3.
    bool set_submeshes(std::vector<SubMesh> submeshes);
    // Weights are renormalised to sum to 1 (a vertex without any keeps zeros); bones must have
    // bind poses, so set those first.
    bool set_bone_weights(std::vector<BoneWeight> weights);
    bool set_bind_poses(std::vector<Mat4> bind_poses);
    // Normal deltas may be empty (none move).
    bool add_blend_shape(std::string name, std::vector<Vec3> position_deltas,
                         std::vector<Vec3> normal_deltas = {});

    static const AssetLoader<Mesh>& asset_loader();

  private:
    void changed() { ++m_revision; }

    std::string m_name;
    std::vector<Vec3> m_vertices;
    std::vector<Vec3> m_normals;
    std::vector<Vec2> m_uv;
    std::vector<Color> m_colors;
    std::vector<std::uint32_t> m_triangles;
    std::vector<SubMesh> m_submeshes{SubMesh{}};
    std::vector<BoneWeight> m_bone_weights;
    std::vector<Mat4> m_bind_poses;
    std::vector<BlendShape> m_blend_shapes;
    Bounds m_bounds;
    std::uint64_t m_revision = 0;
};

}  // namespace engine
