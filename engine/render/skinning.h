#pragma once
// Deforming a mesh on the CPU: blend shapes (weights 0..100 per shape, deltas added in proportion)
// and then linear-blend skinning (each vertex carried by the weighted sum of its bones' matrices).
// Headless runs and queries (baked vertices, skinned bounds) use these; the window's shader skins the
// same way on the GPU.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Mesh;

// A mesh's vertices after its blend shapes, kept by the renderer that set the weights; the revision
// moves whenever they are recomputed, so a GPU copy knows to upload again.
struct BlendedVertices {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::uint64_t revision = 0;
};

// The mesh's positions and normals with the blend shapes at `weights` (one per shape, 0..100; missing
// ones count 0) applied. Normals are renormalised only where a shape moved them.
void apply_blend_shapes(const Mesh& mesh, std::span<const float> weights, std::vector<Vec3>& positions,
                        std::vector<Vec3>& normals);

// True when any weight is non-zero, so the mesh's own vertices will not do.
[[nodiscard]] bool any_blend_shape_active(std::span<const float> weights);

// Skins `positions` and `normals` (one per vertex of the mesh) with one matrix per bone (bone world
// matrix times bind pose, into whatever space the caller wants). A vertex without weights, or with
// weights only on bones past the list, keeps `fallback`. `max_bones` (1 to 4) keeps only that many of
// the strongest weights, renormalised.
void skin_vertices(const Mesh& mesh, std::span<const Mat4> skin_matrices, const Mat4& fallback, int max_bones,
                   std::span<const Vec3> positions, std::span<const Vec3> normals,
                   std::vector<Vec3>& out_positions, std::vector<Vec3>& out_normals);

}  // namespace engine
