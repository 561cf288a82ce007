#pragma once
// Mesh: triangles for the 3D renderer: positions, normals, texture coordinates, indices, and the
// names of its blend shapes. An asset (".mesh.json", see asset_loader), or made in code. Every
// change counts a revision so the renderer knows to upload it again.
//
//   {"vertices": [[x, y, z], ...], "normals": [...], "uv": [[u, v], ...], "triangles": [0, 1, 2, ...],
//    "blend_shapes": ["smile", ...]}
// Missing normals are computed from the faces; missing texture coordinates read 0.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/asset_loader.h"
#include "engine/math/math.h"

namespace engine {

struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    [[nodiscard]] Vec3 centre() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vec3 size() const { return max - min; }
};

class Mesh {
public:
    explicit Mesh(std::string name = {}) : m_name(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const std::vector<Vec3>& vertices() const { return m_vertices; }
    [[nodiscard]] const std::vector<Vec3>& normals() const { return m_normals; }
    [[nodiscard]] const std::vector<Vec2>& uv() const { return m_uv; }
    [[nodiscard]] const std::vector<std::uint32_t>& triangles() const { return m_triangles; }
    [[nodiscard]] const std::vector<std::string>& blend_shape_names() const { return m_blend_shapes; }
    [[nodiscard]] int blend_shape_count() const { return int(m_blend_shapes.size()); }
    // -1 when there is none of that name.
    [[nodiscard]] int blend_shape_index(std::string_view name) const;
    [[nodiscard]] const Bounds& bounds() const { return m_bounds; }
    [[nodiscard]] std::uint64_t revision() const { return m_revision; }

    // Normals and texture coordinates of another length are replaced (computed, or zero).
    // False, and nothing changes, when an index is out of range or the count is not a multiple of 3.
    bool set(std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles, std::vector<Vec3> normals = {},
             std::vector<Vec2> uv = {});
    void set_blend_shape_names(std::vector<std::string> names);

    static const AssetLoader<Mesh>& asset_loader();

private:
    std::string m_name;
    std::vector<Vec3> m_vertices;
    std::vector<Vec3> m_normals;
    std::vector<Vec2> m_uv;
    std::vector<std::uint32_t> m_triangles;
    std::vector<std::string> m_blend_shapes;
    Bounds m_bounds;
    std::uint64_t m_revision = 0;
};

}  // namespace engine
