#include "engine/render/skinning.h"

#include <algorithm>

#include <xmmintrin.h>

#include "engine/render/mesh.h"

namespace engine {

namespace {

// An affine matrix as its four columns, four wide (the last lane unused): a vertex's matrix is a
// weighted sum of these and its position a sum of three scaled columns and the fourth, so each step is
// one four-wide multiply-add where row by row it is four.
struct Columns {
    __m128 c[4];
};

Columns columns_of(const Mat4& a) {
    Columns r;
    for (int col = 0; col < 4; ++col) r.c[col] = _mm_setr_ps(a[col][0], a[col][1], a[col][2], 0.0f);
    return r;
}

// The first three lanes into a Vec3, without a round trip through memory.
void store(Vec3& out, __m128 v) {
    _mm_storel_pi(reinterpret_cast<__m64*>(&out.x), v);
    _mm_store_ss(&out.z, _mm_movehl_ps(v, v));
}

// normalize() of the first three lanes of four vectors at once, bit for bit (squares summed x, y, then
// z, the root, each divided by it; zero when too short to have a direction): the four are turned into
// lanes of x, y and z, so one root and three divisions serve them all and no vertex waits on another's.
[[gnu::always_inline]] inline void normalize_four(__m128 (&v)[4]) {
    _MM_TRANSPOSE4_PS(v[0], v[1], v[2], v[3]);  // then: the x of each, y, z
    const __m128 sum =
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(v[0], v[0]), _mm_mul_ps(v[1], v[1])), _mm_mul_ps(v[2], v[2]));
    const __m128 length = _mm_sqrt_ps(sum);
    const __m128 has_direction = _mm_cmpgt_ps(length, _mm_set1_ps(normalize_min_length));
    for (int axis = 0; axis < 3; ++axis) v[axis] = _mm_and_ps(has_direction, _mm_div_ps(v[axis], length));
    v[3] = _mm_setzero_ps();
    _MM_TRANSPOSE4_PS(v[0], v[1], v[2], v[3]);
}

__m128 load(const Vec3& v) {
    return _mm_setr_ps(v.x, v.y, v.z, 0.0f);
}

// Element i in one load, its last lane the next element's x (the last element, which has no next, is
// read lane by lane): for sums that use only the first three lanes.
__m128 load_with_next(std::span<const Vec3> list, std::size_t i) {
    return i + 1 < list.size() ? _mm_loadu_ps(&list[i].x) : load(list[i]);
}

// Lane k of v in all four lanes.
template <int k>
__m128 lane(__m128 v) {
    return _mm_shuffle_ps(v, v, _MM_SHUFFLE(k, k, k, k));
}

}  // namespace

bool any_blend_shape_active(std::span<const float> weights) {
    return std::any_of(weights.begin(), weights.end(), [](float w) { return w != 0.0f; });
}

void apply_blend_shapes(const Mesh& mesh, std::span<const float> weights, std::vector<Vec3>& positions,
                        std::vector<Vec3>& normals) {
    positions = mesh.vertices();
    normals = mesh.normals();
    const auto& shapes = mesh.blend_shapes();
    // Lists held in locals (see skin_vertices).
    const std::span<Vec3> moved_positions(positions), moved_normals(normals);
    bool normals_moved = false;
    for (std::size_t s = 0; s < shapes.size() && s < weights.size(); ++s) {
        const float w = weights[s] / 100.0f;
        if (w == 0.0f) continue;
        const BlendShape& shape = shapes[s];
        const std::span<const Vec3> position_deltas(shape.position_deltas),
            normal_deltas(shape.normal_deltas);
        const std::span<const std::uint32_t> moved(shape.moved);
        const __m128 by = _mm_set1_ps(w);
        for (std::uint32_t i : moved) {  // each lane as positions[i] += delta * w
            store(moved_positions[i], _mm_add_ps(load_with_next(moved_positions, i),
                                                 _mm_mul_ps(load_with_next(position_deltas, i), by)));
            store(moved_normals[i], _mm_add_ps(load_with_next(moved_normals, i),
                                               _mm_mul_ps(load_with_next(normal_deltas, i), by)));
        }
        normals_moved = true;
    }
    if (!normals_moved) return;
    // Each moved normal once, however many shapes moved it (face shapes overlap a great deal), four
    // at a time.
    std::vector<std::uint8_t> renormalised(normals.size());
    std::uint32_t batch[4];
    __m128 four[4];
    std::size_t filled = 0;
    const auto flush = [&] {
        for (std::size_t k = filled; k < 4; ++k) four[k] = _mm_setzero_ps();
        normalize_four(four);
        for (std::size_t k = 0; k < filled; ++k) store(moved_normals[batch[k]], four[k]);
        filled = 0;
    };
    for (std::size_t s = 0; s < shapes.size() && s < weights.size(); ++s) {
        if (weights[s] == 0.0f) continue;
        for (std::uint32_t i : shapes[s].moved) {
            if (renormalised[i]) continue;
            renormalised[i] = 1;
            batch[filled] = i;
            four[filled] = load_with_next(moved_normals, i);
            if (++filled == 4) flush();
        }
    }
    if (filled > 0) flush();
}

void skin_vertices(const Mesh& mesh, std::span<const Mat4> skin_matrices, const Mat4& fallback, int max_bones,
                   std::span<const Vec3> positions, std::span<const Vec3> normals,
                   std::vector<Vec3>& out_positions, std::vector<Vec3>& out_normals) {
    const std::size_t n = positions.size();
    out_positions.resize(n);
    out_normals.resize(n);
    std::vector<Columns> bone_columns(skin_matrices.size());
    for (std::size_t b = 0; b < bone_columns.size(); ++b) bone_columns[b] = columns_of(skin_matrices[b]);
    // Held in locals: the stores below go through a type that may alias anything, and would make the
    // lists' own bounds be read again for every vertex.
    const std::span<const BoneWeight> weights(mesh.bone_weights());
    const std::span<const Columns> bones(bone_columns);
    const std::span<Vec3> moved_out(out_positions), turned_out(out_normals);
    const Columns rest = columns_of(fallback);
    const int slots = std::clamp(max_bones, 1, BoneWeight::max_bones);

    // Four vertices at a time, so their normals are normalised together.
    __m128 turned[4];
    for (std::size_t v = 0; v < n; ++v) {
        // The vertex's matrix is the weighted sum of its bones' (linear-blend skinning). Weights come
        // strongest first and sum to 1, so a vertex on one bone takes its matrix as it is, and the sum
        // is renormalised only when bones were left out. The sum is kept in registers.
        const Columns* chosen = &rest;
        __m128 c0, c1, c2, c3;
        bool blended = false;
        if (v < weights.size()) {
            const BoneWeight& w = weights[v];
            if (w.weight[0] >= 1.0f && w.bone[0] < bones.size()) {
                chosen = &bones[w.bone[0]];
            } else {
                c0 = c1 = c2 = c3 = _mm_setzero_ps();
                float total = 0;
                bool left_out = slots < BoneWeight::max_bones;
                for (int k = 0; k < slots && w.weight[std::size_t(k)] > 0.0f; ++k) {
                    const std::size_t b = w.bone[std::size_t(k)];
                    if (b >= bones.size()) {
                        left_out = true;
                        continue;
                    }
                    const Columns& bone = bones[b];
                    const __m128 f = _mm_set1_ps(w.weight[std::size_t(k)]);
                    c0 = _mm_add_ps(c0, _mm_mul_ps(bone.c[0], f));
                    c1 = _mm_add_ps(c1, _mm_mul_ps(bone.c[1], f));
                    c2 = _mm_add_ps(c2, _mm_mul_ps(bone.c[2], f));
                    c3 = _mm_add_ps(c3, _mm_mul_ps(bone.c[3], f));
                    total += w.weight[std::size_t(k)];
                }
                if (total > 0.0f) {
                    if (left_out) {
                        const __m128 by = _mm_set1_ps(total);
                        c0 = _mm_div_ps(c0, by);
                        c1 = _mm_div_ps(c1, by);
                        c2 = _mm_div_ps(c2, by);
                        c3 = _mm_div_ps(c3, by);
                    }
                    blended = true;
                }
            }
        }
        if (!blended) {
            c0 = chosen->c[0];
            c1 = chosen->c[1];
            c2 = chosen->c[2];
            c3 = chosen->c[3];
        }
        const __m128 p = load_with_next(positions, v), q = load_with_next(normals, v);
        // Summed in the order the rows were: x, then y, then z, then the translation.
        turned[v % 4] = _mm_add_ps(_mm_add_ps(_mm_mul_ps(c0, lane<0>(q)), _mm_mul_ps(c1, lane<1>(q))),
                                   _mm_mul_ps(c2, lane<2>(q)));
        const __m128 moved =
            _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(c0, lane<0>(p)), _mm_mul_ps(c1, lane<1>(p))),
                                  _mm_mul_ps(c2, lane<2>(p))),
                       c3);
        store(moved_out[v], moved);
        if (v % 4 == 3 || v + 1 == n) {
            const std::size_t first = v - v % 4, count = v % 4 + 1;
            for (std::size_t k = count; k < 4; ++k) turned[k] = _mm_setzero_ps();
            normalize_four(turned);
            for (std::size_t k = 0; k < count; ++k) store(turned_out[first + k], turned[k]);
        }
    }
}

}  // namespace engine
