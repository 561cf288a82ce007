/*
 * Builds triangle meshes from plain measurements and gathers them into one model. Box, panel and
 * disc lay out their vertices directly, while soft shapes go through polygonise and then get uvs
 * from their normals. ShapeBuilder files each finished mesh under an object name and a material
 * index, so a material is registered before the mesh that uses it, and a parent object before its
 * children. The model is handed over by take(), which moves it out, so that call comes last.
 */
#include "tools/content/room_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content {

// Each face has its own vertices, even along shared edges, so normals stay flat and the edges stay
// hard. The face number encodes axis and side: face 3 gives axis 1 and sign +1, the top.
MeshData box(vec3 lo, vec3 hi, float tile) {
    MeshData m;
    const vec3 c = (lo + hi) * 0.5f, h = (hi - lo) * 0.5f;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        const float sign = face % 2 ? 1.0f : -1.0f;
        vec3 n(0);
        n[axis] = sign;
        const vec3 u = axis == 1 ? vec3(1, 0, 0) : (axis == 0 ? vec3(0, 0, 1) : vec3(1, 0, 0));
        const vec3 w = glm::cross(n, u);
        // A 2 m side gives 4 cells and a 1.2 m side gives 3. The minimum of one cell keeps a box
        // of no thickness from dividing by zero below.
        const int cu = std::max(1, int(std::ceil(2 * glm::dot(glm::abs(u), h) / 0.5f)));
        const int cw = std::max(1, int(std::ceil(2 * glm::dot(glm::abs(w), h) / 0.5f)));
        const auto base = std::uint32_t(m.positions.size());
        for (int i = 0; i <= cu; ++i)
            for (int j = 0; j <= cw; ++j) {
                const float su = -1 + 2 * float(i) / float(cu), sw = -1 + 2 * float(j) / float(cw);
                const vec3 p = c + (n + u * su + w * sw) * h;
                m.positions.push_back(p);
                m.normals.push_back(n);
                // The uvs come from the position itself, not from the box's corner, so a pattern
                // runs on across neighbouring boxes with the same tile.
                m.uvs.push_back({glm::dot(p, u) / tile, -glm::dot(p, w) / tile});
            }
        for (int i = 0; i < cu; ++i)
            for (int j = 0; j < cw; ++j) {
                const auto a = base + std::uint32_t(i * (cw + 1) + j), b = a + std::uint32_t(cw + 1);
                for (auto k : {a, b, b + 1, a, b + 1, a + 1}) m.indices.push_back(k);
            }
    }
    // Counter-clockwise from outside.
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                   d = m.positions[m.indices[t + 2]];
        if (glm::dot(glm::cross(b - a, d - a), m.normals[m.indices[t]]) < 0)
            std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
    return m;
}

// Keeps just the box triangles whose normal points along inward, which should be a unit axis
// vector because it is also stored as the normal. The triangles share no vertices in the result.
MeshData panel(vec3 lo, vec3 hi, vec3 inward, float tile) {
    MeshData m = box(lo, hi, tile);
    MeshData out;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
        if (glm::dot(m.normals[m.indices[t]], inward) > 0.5f) {
            const auto base = std::uint32_t(out.positions.size());
            for (int k = 0; k < 3; ++k) {
                out.positions.push_back(m.positions[m.indices[t + std::size_t(k)]]);
                out.normals.push_back(inward);
                out.uvs.push_back(m.uvs[m.indices[t + std::size_t(k)]]);
                out.indices.push_back(base + std::uint32_t(k));
            }
        }
    return out;
}

// The two cells of padding leave room around a shape that touches lo or hi; polygonise makes no
// quads in the outermost layer, so the surface would otherwise have holes there.
MeshData soft(const Sdf& f, vec3 lo, vec3 hi, float cell, std::size_t triangles, float tile) {
    MeshData m = polygonise(f, {lo - vec3(cell * 2), hi + vec3(cell * 2)}, cell, triangles);
    for (std::size_t v = 0; v < m.positions.size(); ++v) {
        const vec3 n = glm::abs(m.normals[v]);
        const vec3 p = m.positions[v] / tile;
        // The largest normal component picks the plane: a normal of (0.2, 0.9, 0.3) is mostly up,
        // so x and z become the uv.
        m.uvs[v] = n.y > n.x && n.y > n.z ? vec2(p.x, p.z) : (n.x > n.z ? vec2(p.z, -p.y) : vec2(p.x, -p.y));
    }
    return m;
}

// One centre vertex and 6 rings of 48 make 289 vertices. The radius must not be zero, since the
// uvs divide by it.
MeshData disc(vec3 centre, float radius, float height) {
    MeshData m;
    constexpr int rings = 6, steps = 48;
    m.positions.push_back(centre + vec3(0, height, 0));
    m.uvs.push_back({0.5f, 0.5f});
    for (int r = 1; r <= rings; ++r)
        for (int s = 0; s < steps; ++s) {
            const float a = 6.2831853f * float(s) / steps, rr = radius * float(r) / rings;
            m.positions.push_back(centre + vec3(rr * std::cos(a), height, rr * std::sin(a)));
            m.uvs.push_back(
                {0.5f + 0.5f * rr / radius * std::cos(a), 0.5f + 0.5f * rr / radius * std::sin(a)});
        }
    // Vertex 0 is the centre and ring r starts at 1 + (r - 1) * 48. The modulo joins step 48 back
    // to step 0, closing the ring without duplicate vertices.
    auto at = [](int r, int s) { return r == 0 ? 0u : std::uint32_t(1 + (r - 1) * steps + (s % steps)); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < steps; ++s) {
            if (r == 0) {
                for (auto i : {at(0, 0), at(1, s + 1), at(1, s)}) m.indices.push_back(i);
                continue;
            }
            for (auto i :
                 {at(r, s), at(r, s + 1), at(r + 1, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)})
                m.indices.push_back(i);
        }
    m.normals.assign(m.positions.size(), vec3(0, 1, 0));
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                   c = m.positions[m.indices[t + 2]];
        if (glm::cross(b - a, c - a).y < 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
    return m;
}

// Returns the index that add() expects. A picture is painted just when a pattern is given, and it
// takes the material's name.
int ShapeBuilder::material(const std::string& name, vec4 colour, const Painter* pattern, int size,
                           bool blend) {
    Material m{name, colour};
    m.blend = blend;
    if (pattern) m.picture = m_model.add_picture(name, paint(size, size, *pattern));
    return m_model.add_material(m);
}

// The first call for a name creates its node and mesh; later calls add to them and ignore parent.
// A parent that was not added before makes at() throw std::out_of_range.
void ShapeBuilder::add(const std::string& object, MeshData mesh, int material, const std::string& parent) {
    auto found = m_objects.find(object);
    if (found == m_objects.end()) {
        const int parent_node = parent.empty() ? m_root : m_objects.at(parent);
        const int node = m_model.add_node(object, parent_node);
        m_model.meshes.push_back({object, {}});
        m_model.nodes[std::size_t(node)].mesh = int(m_model.meshes.size()) - 1;
        found = m_objects.emplace(object, node).first;
    }
    auto& prims = m_model.meshes[std::size_t(m_model.nodes[std::size_t(found->second)].mesh)].primitives;
    for (auto& prim : prims)
        if (prim.material == material) {
            // Merging into the primitive of the same material keeps one primitive per material,
            // however many pieces an object is made of.
            prim.mesh.append(mesh);
            return;
        }
    prims.push_back({std::move(mesh), material});
}

// Adds a node with a place and a rotation but no mesh. It is not entered in m_objects, so it
// cannot serve as a parent in add().
void ShapeBuilder::light(const std::string& name, vec3 at, quat rotation) {
    m_model.add_node(name, m_root, at, rotation);
}

}  // namespace content
