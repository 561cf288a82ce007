/*
 * Measures signed distances to simple solids, blends them, and turns the zero surface of such a
 * field into an indexed mesh. The field is sampled on a grid, each cell the surface crosses gets
 * one vertex, and neighbouring cells are joined by quads. The triangles are then faced outward,
 * optionally reduced, and stripped of unused vertices. Normals are taken last, from the field
 * itself, because only then is the vertex list final. The field is called from several threads at
 * once, so it must not change shared state.
 */
#include "tools/content/sdf.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <meshoptimizer.h>

namespace content {

float sd_sphere(vec3 p, vec3 c, float r) {
    return glm::length(p - c) - r;
}

// No radius may be zero. With radii (2, 1, 1) and a point 4 along x, k0 is 2 and k1 is 1, giving
// 2, the true distance.
float sd_ellipsoid(vec3 p, vec3 c, vec3 radii) {
    // The usual bound: exact on the axes, close enough elsewhere for smooth unions.
    const vec3 q = p - c;
    const float k0 = glm::length(q / radii);
    const float k1 = glm::length(q / (radii * radii));
    // At the centre both lengths vanish and the quotient would be 0/0, so the depth to the nearest
    // side is returned instead.
    if (k1 < 1e-9f) return -std::min(radii.x, std::min(radii.y, radii.z));
    return k0 * (k0 - 1.0f) / k1;
}

// Finds the nearest point on the segment and takes the radius at that spot: halfway between radii
// 0.1 and 0.3 it is 0.2. When a and b coincide, t stays 0 and the result is a sphere of radius ra.
float sd_capsule(vec3 p, vec3 a, vec3 b, float ra, float rb) {
    const vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t)) - (ra + (rb - ra) * t);
}

// half is the outer size, rounding included: half 0.5 with round 0.1 is a core of 0.4 grown by
// 0.1. round should not exceed the smallest half size. The first term measures outside the core,
// the second inside it.
float sd_round_box(vec3 p, vec3 c, vec3 half, float round) {
    const vec3 q = glm::abs(p - c) - (half - vec3(round));
    return glm::length(glm::max(q, vec3(0))) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - round;
}

// Treats the cylinder as a rectangle in the two distances, from the side and from the caps, and so
// needs y0 no greater than y1.
float sd_cylinder(vec3 p, vec3 c, float r, float y0, float y1) {
    const float radial = glm::length(vec2(p.x - c.x, p.z - c.z)) - r;
    const float mid = 0.5f * (y0 + y1), half = 0.5f * (y1 - y0);
    const float axial = std::abs(p.y - mid) - half;
    const vec2 d(radial, axial);
    return std::min(std::max(d.x, d.y), 0.0f) + glm::length(glm::max(d, vec2(0)));
}

// Where a and b differ by k or more this is the plain minimum. Where they are equal the result
// drops by k / 4, so with k = 0.1 the joint swells by 0.025.
float smooth_union(float a, float b, float k) {
    if (k <= 0) return std::min(a, b);
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

// Without blending, this is max(a, -b): inside a and outside b.
float smooth_subtract(float a, float b, float k) {
    return -smooth_union(-a, b, k);
}

// Central differences cost six calls of f. The division by 2h is left out because the result is
// normalised. A flat field gives straight up, so callers get a unit vector instead of a division
// by zero.
vec3 sdf_gradient(const Sdf& f, vec3 p, float h) {
    const vec3 g(f(p + vec3(h, 0, 0)) - f(p - vec3(h, 0, 0)), f(p + vec3(0, h, 0)) - f(p - vec3(0, h, 0)),
                 f(p + vec3(0, 0, h)) - f(p - vec3(0, 0, h)));
    const float len = glm::length(g);
    return len > 0 ? g / len : vec3(0, 1, 0);
}

namespace {

// Samples the field at every grid corner, one band of z slices per thread.
std::vector<float> sample_grid(const Sdf& f, vec3 origin, float cell, int nx, int ny, int nz) {
    std::vector<float> v(static_cast<std::size_t>(nx) * ny * nz);
    // hardware_concurrency() may return 0 when the count is unknown; the clamp then still leaves
    // one thread.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            // Slices are dealt out in turn: with 4 threads, thread 1 takes 1, 5, 9 and so on. No
            // two threads write the same element, so no lock is needed.
            for (int k = t; k < nz; k += threads)
                for (int j = 0; j < ny; ++j)
                    for (int i = 0; i < nx; ++i)
                        v[(static_cast<std::size_t>(k) * ny + j) * nx + i] = f(origin + vec3(i, j, k) * cell);
        });
    }
    for (auto& th : pool) th.join();
    return v;
}

}  // namespace

// The surface should lie inside the box with some margin, because quads are made for inner grid
// edges only and a surface reaching the border stays open there.
MeshData polygonise(const Sdf& f, Bounds box, float cell, std::size_t target_triangles) {
    const vec3 size = box.hi - box.lo;
    // Counts corners, one more than cells: 1 m at a cell of 0.3 gives 4 cells and 5 corners, so
    // the grid may reach a little past box.hi.
    const int nx = static_cast<int>(std::ceil(size.x / cell)) + 1;
    const int ny = static_cast<int>(std::ceil(size.y / cell)) + 1;
    const int nz = static_cast<int>(std::ceil(size.z / cell)) + 1;
    const auto grid = sample_grid(f, box.lo, cell, nx, ny, nz);
    auto at = [&](int i, int j, int k) { return grid[(static_cast<std::size_t>(k) * ny + j) * nx + i]; };

    // One vertex per cell that the surface crosses, at the mean of its edge crossings.
    std::vector<int> cell_vertex(static_cast<std::size_t>(nx) * ny * nz, -1);
    auto cell_index = [&](int i, int j, int k) { return (static_cast<std::size_t>(k) * ny + j) * nx + i; };
    MeshData mesh;
    // Bit 0 of the corner number is x, bit 1 is y and bit 2 is z. The edge table below relies on
    // this order, with four edges along each axis in turn.
    static const int corner[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                     {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    static const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                     {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (int k = 0; k + 1 < nz; ++k)
        for (int j = 0; j + 1 < ny; ++j)
            for (int i = 0; i + 1 < nx; ++i) {
                float d[8];
                int inside = 0;
                for (int c = 0; c < 8; ++c) {
                    d[c] = at(i + corner[c][0], j + corner[c][1], k + corner[c][2]);
                    if (d[c] < 0) ++inside;
                }
                // Past this check the corners have both signs, so at least one edge is crossed and
                // count cannot be zero in the division below.
                if (inside == 0 || inside == 8) continue;
                vec3 sum(0);
                int count = 0;
                for (const auto& e : edges) {
                    const float a = d[e[0]], b = d[e[1]];
                    if ((a < 0) == (b < 0)) continue;
                    // Linear crossing point: a = -0.1 and b = 0.3 give t = 0.25. The signs differ,
                    // so a - b is not zero.
                    const float t = a / (a - b);
                    const vec3 pa(corner[e[0]][0], corner[e[0]][1], corner[e[0]][2]);
                    const vec3 pb(corner[e[1]][0], corner[e[1]][1], corner[e[1]][2]);
                    sum += pa + (pb - pa) * t;
                    ++count;
                }
                vec3 p = box.lo + (vec3(i, j, k) + sum / float(count)) * cell;
                // Two Newton steps put the vertex on the surface itself.
                for (int step = 0; step < 2; ++step) p -= sdf_gradient(f, p, cell * 0.25f) * f(p);
                cell_vertex[cell_index(i, j, k)] = static_cast<int>(mesh.positions.size());
                mesh.positions.push_back(p);
            }

    // One quad per grid edge that the surface crosses, joining the four cells around it.
    auto quad = [&](int a, int b, int c, int e) {
        if (a < 0 || b < 0 || c < 0 || e < 0) return;
        for (auto idx : {a, b, c, a, c, e}) mesh.indices.push_back(static_cast<std::uint32_t>(idx));
    };
    // Starts at 1 because the quads use the cells before i, j and k. The four cells must be passed
    // in ring order around the edge, or the quad would fold over itself; its facing is settled
    // afterwards.
    for (int k = 1; k + 1 < nz; ++k)
        for (int j = 1; j + 1 < ny; ++j)
            for (int i = 1; i + 1 < nx; ++i) {
                const bool in0 = at(i, j, k) < 0;
                if (in0 != (at(i + 1, j, k) < 0))
                    quad(cell_vertex[cell_index(i, j - 1, k - 1)], cell_vertex[cell_index(i, j, k - 1)],
                         cell_vertex[cell_index(i, j, k)], cell_vertex[cell_index(i, j - 1, k)]);
                if (in0 != (at(i, j + 1, k) < 0))
                    quad(cell_vertex[cell_index(i - 1, j, k - 1)], cell_vertex[cell_index(i - 1, j, k)],
                         cell_vertex[cell_index(i, j, k)], cell_vertex[cell_index(i, j, k - 1)]);
                if (in0 != (at(i, j, k + 1) < 0))
                    quad(cell_vertex[cell_index(i - 1, j - 1, k)], cell_vertex[cell_index(i, j - 1, k)],
                         cell_vertex[cell_index(i, j, k)], cell_vertex[cell_index(i - 1, j, k)]);
            }
    // Face every triangle outward by the field's gradient.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                   c = mesh.positions[mesh.indices[t + 2]];
        if (glm::dot(glm::cross(b - a, c - a), sdf_gradient(f, (a + b + c) / 3.0f, cell * 0.5f)) < 0)
            std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    }

    // The limit of 0.02 is relative to the mesh's extent, and meshoptimizer stops when it is
    // reached, so the result can keep more triangles than asked for.
    if (target_triangles > 0 && mesh.indices.size() / 3 > target_triangles) {
        std::vector<std::uint32_t> reduced(mesh.indices.size());
        const std::size_t count =
            meshopt_simplify(reduced.data(), mesh.indices.data(), mesh.indices.size(), &mesh.positions[0].x,
                             mesh.positions.size(), sizeof(vec3), target_triangles * 3, 0.02f);
        reduced.resize(count);
        mesh.indices = std::move(reduced);
    }
    // Drop the vertices no triangle uses any more.
    std::vector<std::uint32_t> remap(mesh.positions.size());
    // Numbers the used vertices in order of first use and returns how many there are. Positions
    // and indices must both go through the same remap to keep matching.
    const std::size_t unique = meshopt_optimizeVertexFetchRemap(remap.data(), mesh.indices.data(),
                                                                mesh.indices.size(), mesh.positions.size());
    std::vector<vec3> positions(unique);
    meshopt_remapVertexBuffer(positions.data(), mesh.positions.data(), mesh.positions.size(), sizeof(vec3),
                              remap.data());
    meshopt_remapIndexBuffer(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(), remap.data());
    mesh.positions = std::move(positions);
    mesh.normals.resize(mesh.positions.size());
    // Normals come from the field rather than the triangles, so shading stays smooth on a strongly
    // reduced mesh.
    for (std::size_t v = 0; v < mesh.positions.size(); ++v)
        mesh.normals[v] = sdf_gradient(f, mesh.positions[v], cell * 0.5f);
    mesh.uvs.assign(mesh.positions.size(), vec2(0));
    return mesh;
}

// Replaces existing normals and follows the winding of the triangles, so that must be right
// beforehand.
void compute_normals(MeshData& mesh) {
    mesh.normals.assign(mesh.positions.size(), vec3(0));
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const auto a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        // Left unnormalised: its length is twice the triangle's area, which makes large triangles
        // count more in the sum.
        const vec3 n =
            glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        mesh.normals[a] += n;
        mesh.normals[b] += n;
        mesh.normals[c] += n;
    }
    for (auto& n : mesh.normals) {
        const float len = glm::length(n);
        n = len > 0 ? n / len : vec3(0, 1, 0);
    }
}

}  // namespace content

namespace content {
// Splits the offset into height above the ring's plane and distance within it. With R = 0.5 and r
// = 0.1, a point in the plane 0.7 from the centre gives 0.2 - 0.1 = 0.1. normal may have any
// length but zero.
float sd_torus(vec3 p, vec3 c, vec3 normal, float R, float r) {
    const vec3 q = p - c;
    const vec3 n = glm::normalize(normal);
    const float h = glm::dot(q, n);
    const float radial = glm::length(q - n * h);
    return glm::length(vec2(radial - R, h)) - r;
}
}  // namespace content
