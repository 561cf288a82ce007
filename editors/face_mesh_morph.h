#pragma once
// How the face-shape control points move the face mesh: each point pulls the vertices within its
// radius along with its offset from its base position, by a smooth falloff (full at the point, none at
// the radius). Where several points reach one vertex their pulls add, scaled down when the weights sum
// past 1, so neighbouring points blend instead of doubling. The weights are found once from the mesh
// at rest; applying a shape is a copy of the rest vertices plus the moved points' few vertices.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

class face_mesh_morph {
  public:
    struct control_point {
        engine::Vec3 base{0.0f};  // in the mesh's space
        float radius = 0;
    };

    // Weighs the rest vertices by the points; a point of no radius moves nothing.
    void bind(std::span<const engine::Vec3> rest, std::span<const control_point> points);
    [[nodiscard]] bool bound() const { return !m_rest.empty(); }
    [[nodiscard]] const std::vector<engine::Vec3>& rest() const { return m_rest; }
    [[nodiscard]] std::size_t point_count() const { return m_influences.size(); }

    // The rest vertices moved by each point's offset (one per point, in the mesh's space; missing
    // offsets count as none).
    void apply(std::span<const engine::Vec3> offsets, std::vector<engine::Vec3>& out) const;

  private:
    struct influence {
        std::uint32_t vertex;
        float weight;  // falloff, already divided by the vertex's weight sum when that passes 1
    };
    std::vector<engine::Vec3> m_rest;
    std::vector<std::vector<influence>> m_influences;  // per point
};
