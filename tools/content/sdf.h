#pragma once
// Signed-distance shapes and their polygonisation: the figure, her clothes and hair and the room's soft
// furniture are smooth unions of simple primitives, turned into a triangle mesh (surface nets, snapped to
// the surface), then reduced with meshoptimizer to the size a phone game draws.

#include <functional>
#include <vector>

#include "tools/content/model.h"

namespace content {

using Sdf = std::function<float(vec3)>;

// Primitives (negative inside).
[[nodiscard]] float sd_sphere(vec3 p, vec3 c, float r);
[[nodiscard]] float sd_ellipsoid(vec3 p, vec3 c, vec3 radii);
// Segment a-b whose radius goes from ra at a to rb at b.
[[nodiscard]] float sd_capsule(vec3 p, vec3 a, vec3 b, float ra, float rb);
[[nodiscard]] float sd_round_box(vec3 p, vec3 c, vec3 half, float round);
// Upright cylinder from y0 to y1 around (c.x, c.z).
[[nodiscard]] float sd_cylinder(vec3 p, vec3 c, float r, float y0, float y1);

// Smooth union with blend width k (polynomial smooth minimum).
[[nodiscard]] float smooth_union(float a, float b, float k);
[[nodiscard]] float smooth_subtract(float a, float b, float k);  // a minus b

[[nodiscard]] vec3 sdf_gradient(const Sdf& f, vec3 p, float h = 1e-3f);

struct Bounds {
    vec3 lo;
    vec3 hi;
};

// Triangles of the zero surface of f inside the box, with a grid cell of `cell` metres; counter-clockwise
// seen from outside; normals from the field's gradient. `target_triangles` > 0 reduces the mesh to about
// that many triangles.
[[nodiscard]] MeshData polygonise(const Sdf& f, Bounds box, float cell, std::size_t target_triangles = 0);

// Normals from the triangles, area weighted.
void compute_normals(MeshData& mesh);

}  // namespace content

namespace content {
// A ring in the plane through c facing `normal`: ring radius R, tube radius r.
[[nodiscard]] float sd_torus(vec3 p, vec3 c, vec3 normal, float R, float r);
}  // namespace content
