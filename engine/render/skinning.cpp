#include "engine/render/skinning.h"

#include <algorithm>

#include "engine/render/mesh.h"

namespace engine {

bool any_blend_shape_active(std::span<const float> weights) {
    return std::any_of(weights.begin(), weights.end(), [](float w) { return w != 0.0f; });
}

void apply_blend_shapes(const Mesh& mesh, std::span<const float> weights, std::vector<Vec3>& positions,
                        std::vector<Vec3>& normals) {
    positions = mesh.vertices();
    normals = mesh.normals();
    const auto& shapes = mesh.blend_shapes();
    bool normals_moved = false;
    for (std::size_t s = 0; s < shapes.size() && s < weights.size(); ++s) {
        const float w = weights[s] / 100.0f;
        if (w == 0.0f) continue;
        const BlendShape& shape = shapes[s];
        for (std::uint32_t i : shape.moved) {
            positions[i] += shape.position_deltas[i] * w;
            normals[i] += shape.normal_deltas[i] * w;
        }
        normals_moved = true;
    }
    if (!normals_moved) return;
    for (std::size_t s = 0; s < shapes.size() && s < weights.size(); ++s) {
        if (weights[s] == 0.0f) continue;
        for (std::uint32_t i : shapes[s].moved) normals[i] = normalize(normals[i]);
    }
}

namespace {

// Rows of an affine matrix: three rows of four, the translation in the last column.
struct Affine {
    float m[12];
};

void add_scaled(Affine& out, const Affine& m, float w) {
    for (int i = 0; i < 12; ++i) out.m[i] += m.m[i] * w;
}

Affine to_affine(const Mat4& a) {
    Affine r;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) r.m[row * 4 + col] = a[col][row];
    }
    return r;
}

}  // namespace

void skin_vertices(const Mesh& mesh, std::span<const Mat4> skin_matrices, const Mat4& fallback, int max_bones,
                   std::span<const Vec3> positions, std::span<const Vec3> normals,
                   std::vector<Vec3>& out_positions, std::vector<Vec3>& out_normals) {
    const std::size_t n = positions.size();
    out_positions.resize(n);
    out_normals.resize(n);
    const auto& weights = mesh.bone_weights();
    std::vector<Affine> bones(skin_matrices.size());
    for (std::size_t b = 0; b < bones.size(); ++b) bones[b] = to_affine(skin_matrices[b]);
    const Affine rest = to_affine(fallback);
    const int slots = std::clamp(max_bones, 1, BoneWeight::max_bones);

    for (std::size_t v = 0; v < n; ++v) {
        // The vertex's matrix is the weighted sum of its bones' (linear-blend skinning). Weights come
        // strongest first and sum to 1, so a vertex on one bone takes its matrix as it is, and the sum
        // is renormalised only when bones were left out.
        const Affine* chosen = &rest;
        Affine sum;
        if (v < weights.size()) {
            const BoneWeight& w = weights[v];
            if (w.weight[0] >= 1.0f && w.bone[0] < bones.size()) {
                chosen = &bones[w.bone[0]];
            } else {
                sum = {};
                float total = 0;
                bool left_out = slots < BoneWeight::max_bones;
                for (int k = 0; k < slots && w.weight[std::size_t(k)] > 0.0f; ++k) {
                    const std::size_t b = w.bone[std::size_t(k)];
                    if (b >= bones.size()) {
                        left_out = true;
                        continue;
                    }
                    add_scaled(sum, bones[b], w.weight[std::size_t(k)]);
                    total += w.weight[std::size_t(k)];
                }
                if (total > 0.0f) {
                    if (left_out) {
                        for (float& x : sum.m) x /= total;
                    }
                    chosen = &sum;
                }
            }
        }
        const Affine& mm = *chosen;
        const Vec3 p = positions[v], q = normals[v];
        out_positions[v] = {mm.m[0] * p.x + mm.m[1] * p.y + mm.m[2] * p.z + mm.m[3],
                            mm.m[4] * p.x + mm.m[5] * p.y + mm.m[6] * p.z + mm.m[7],
                            mm.m[8] * p.x + mm.m[9] * p.y + mm.m[10] * p.z + mm.m[11]};
        out_normals[v] = normalize(Vec3{mm.m[0] * q.x + mm.m[1] * q.y + mm.m[2] * q.z,
                                        mm.m[4] * q.x + mm.m[5] * q.y + mm.m[6] * q.z,
                                        mm.m[8] * q.x + mm.m[9] * q.y + mm.m[10] * q.z});
    }
}

}  // namespace engine
