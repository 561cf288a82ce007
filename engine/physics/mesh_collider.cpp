/*
 * Turns a mesh into a Bullet shape for MeshCollider, either a convex hull or a triangle mesh with
 * its own arrays. build_shape() takes the mesh that shared_mesh() picks, scales its vertices into
 * world size, refuses unusable ones with a reason, and then branches on m_convex. The setters
 * change the source of the shape and call shape_changed() so that it is built again.
 */
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/referenced_assets.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Bullet's triangle mesh reads arrays it does not own: this shape carries them. The storage base
// comes first so the arrays exist before the mesh shape is built over them.
struct TriangleStorage {
    // The pointers are taken from the members, after the arguments were moved in, and stay good
    // only while the vectors are neither resized nor replaced. Both arrays are flat, three numbers
    // to an entry: 12 indices make 4 triangles, 24 floats make 8 vertices.
    TriangleStorage(std::vector<float> v, std::vector<int> i)
        : vertices(std::move(v)), indices(std::move(i)) {
        btIndexedMesh part;
        part.m_numTriangles = int(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = int(vertices.size() / 3);
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = 3 * sizeof(float);
        array.addIndexedMesh(part, PHY_INTEGER);
    }
    std::vector<float> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
};

class OwnedTriangleMesh final : private TriangleStorage, public btBvhTriangleMeshShape {
  public:
    // The mesh shape builds its bounding tree in its constructor, so it reads the arrays right
    // here; true asks for the tree's compressed (quantized) boxes.
    OwnedTriangleMesh(std::vector<float> v, std::vector<int> i)
        : TriangleStorage(std::move(v), std::move(i)), btBvhTriangleMeshShape(&array, true) {}
};

}  // namespace

void MeshCollider::describe(Fields& f) {
    Collider::describe(f);
    f.add("mesh", &MeshCollider::m_mesh_path);
    f.add("convex", &MeshCollider::m_convex);
}

void MeshCollider::awake() {
    // A mesh that is already set, by code or through copy_state(), wins over the path.
    if (!m_mesh) m_mesh = load_referenced<Mesh>(object(), m_mesh_path);
}

// The MeshFilter's mesh is looked up on each call and never stored in m_mesh.
std::shared_ptr<const Mesh> MeshCollider::shared_mesh() const {
    if (m_mesh) return m_mesh;
    const auto* filter = object().get_component<MeshFilter>();
    return filter ? filter->shared_mesh() : nullptr;
}

void MeshCollider::set_shared_mesh(std::shared_ptr<const Mesh> mesh) {
    m_mesh = std::move(mesh);
    shape_changed();
}

void MeshCollider::set_convex(bool convex) {
    if (convex == m_convex) return;
    m_convex = convex;
    shape_changed();
    // can_move_with_body() returns m_convex, so a switch can also change whether the collider
    // belongs to a body, not just its shape.
    if (PhysicsWorld* w = physics_if_started()) w->attachments_changed();
}

detail::ShapeBuild MeshCollider::build_shape(Vec3 world_scale) const {
    const auto mesh = shared_mesh();
    if (!mesh || mesh->triangles().empty()) return detail::refuse("it has no mesh with triangles");
    std::vector<float> vertices;
    vertices.reserve(mesh->vertices().size() * 3);
    for (const Vec3& v : mesh->vertices()) {
        const Vec3 p = v * world_scale;
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            return detail::refuse(fmt::format("mesh \"{}\" has a vertex that is not finite", mesh->name()));
        }
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
    }
    const Bounds& b = mesh->bounds();
    // A negative scale mirrors the box, hence the absolute value. Only the largest side must be
    // above zero, so a flat mesh of 2 x 0 x 2 is accepted.
    const Vec3 extent = glm::abs((b.max - b.min) * world_scale);
    if (!(std::max({extent.x, extent.y, extent.z}) > 0.0f)) {
        return detail::refuse(fmt::format("mesh \"{}\" has no size in the world", mesh->name()));
    }
    detail::ShapeBuild out;
    if (m_convex) {
        // The hull shape copies the points, so the local array may go when this method returns.
        // optimizeConvexHull() then drops the points that are not corners of the hull.
        auto hull = std::make_unique<btConvexHullShape>(vertices.data(), int(vertices.size() / 3),
                                                        int(3 * sizeof(float)));
        hull->optimizeConvexHull();
        hull->setMargin(detail::convex_margin(std::min({extent.x, extent.y, extent.z})));
        out.shape = std::move(hull);
    } else {
        std::vector<int> indices(mesh->triangles().begin(), mesh->triangles().end());
        // Unlike the hull, the triangle mesh goes on reading these arrays, so they are moved into
        // the shape and live as long as it does.
        out.shape = std::make_unique<OwnedTriangleMesh>(std::move(vertices), std::move(indices));
    }
    return out;
}

}  // namespace engine
