/*
 * Splits the work in two: bind does the costly pass over all points and vertices once, and apply
 * then only adds weighted offsets to a copy of the rest shape. The result never feeds back into
 * the rest vertices, so applying twice does not add up.
 */
#include "editors/face_mesh_morph.h"

#include <algorithm>

void face_mesh_morph::bind(std::span<const engine::Vec3> rest, std::span<const control_point> points) {
    m_rest.assign(rest.begin(), rest.end());
    m_influences.assign(points.size(), {});
    std::vector<float> sums(m_rest.size(), 0.0f);
    for (std::size_t p = 0; p < points.size(); ++p) {
        const float radius = points[p].radius;
        // Written this way to skip a NaN radius as well as zero, which would otherwise be divided
        // by below. The point keeps its empty list, so indices still match.
        if (!(radius > 0)) continue;
        for (std::size_t v = 0; v < m_rest.size(); ++v) {
            const float d2 =
                glm::dot(m_rest[v] - points[p].base, m_rest[v] - points[p].base) / (radius * radius);
            if (d2 >= 1) continue;
            // Squared distances avoid a root: at half the radius d2 is 0.25 and the falloff
            // 0.5625.
            const float falloff = (1 - d2) * (1 - d2);
            m_influences[p].push_back({std::uint32_t(v), falloff});
            sums[v] += falloff;
        }
    }
    // A second pass, because a vertex's sum is complete only after every point has been weighed.
    // Sums up to 1 are left alone, so a lone point keeps its soft edge.
    for (auto& list : m_influences)
        for (auto& i : list) i.weight /= std::max(1.0f, sums[i.vertex]);
}

void face_mesh_morph::apply(std::span<const engine::Vec3> offsets, std::vector<engine::Vec3>& out) const {
    out.assign(m_rest.begin(), m_rest.end());
    const std::size_t n = std::min(offsets.size(), m_influences.size());
    for (std::size_t p = 0; p < n; ++p) {
        const engine::Vec3 offset = offsets[p];
        if (offset == engine::Vec3(0.0f)) continue;
        for (const auto& i : m_influences[p]) out[i.vertex] += offset * i.weight;
    }
}
