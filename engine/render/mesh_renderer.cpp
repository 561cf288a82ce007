/*
 * Holds the meshes and materials of drawable components and works out where their vertices end up.
 * Paths read from data are resolved in awake() unless something is already set, and editable
 * copies are made on the first call of mesh() or materials(). Setting or copying shared data
 * clears the ownership flag, so the next such call clones again. For a skinned mesh, data runs
 * from blend-shape weights through a cached blend to the bone matrices and then to world-space
 * vertices, which bounds() can use and bake_mesh() carries back to local space.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/scene_draw.h"

#include "engine/scene/fields.h"
#include "engine/scene/referenced_assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

// ---- MeshFilter ----

void MeshFilter::describe(Fields& f) {
    f.add("mesh", &MeshFilter::m_mesh_path);
}

void MeshFilter::awake() {
    // A mesh that is already set wins over the path.
    if (!m_mesh && !m_mesh_path.empty()) m_mesh = load_referenced<Mesh>(object(), m_mesh_path);
}

void MeshFilter::copy_state(const MeshFilter& source) {
    m_mesh = source.m_mesh;
    // The pointer is now shared with the source. Were the flag left true, mesh() would hand out
    // that shared mesh for editing instead of cloning it.
    m_own_mesh = false;
}

void MeshFilter::set_shared_mesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    m_own_mesh = false;
}

Mesh& MeshFilter::mesh() {
    if (!m_own_mesh) {
        m_mesh = m_mesh ? std::make_shared<Mesh>(*m_mesh) : std::make_shared<Mesh>();
        m_own_mesh = true;
    }
    return *m_mesh;
}

// ---- Renderer ----

void Renderer::describe(Fields& f) {
    f.add("materials", &Renderer::m_material_paths);
    f.add("shadow_casting_mode", &Renderer::shadow_casting_mode);
    f.add("receive_shadows", &Renderer::receive_shadows);
}

void Renderer::awake() {
    if (!m_materials.empty() || m_material_paths.empty()) return;
    // One entry is pushed per path, so a material's position in the list still matches its
    // sub-mesh.
    for (const std::string& path : m_material_paths)
        m_materials.push_back(load_referenced<Material>(object(), path));
}

void Renderer::on_enable() {
    list_renderer(*this, true);
}

void Renderer::on_disable() {
    list_renderer(*this, false);
}

void Renderer::copy_state(const Renderer& source) {
    m_materials = source.m_materials;
    m_own_materials = false;
}

void Renderer::set_shared_materials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
    m_own_materials = false;
}

std::shared_ptr<Material> Renderer::shared_material() const {
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::set_shared_material(std::shared_ptr<Material> material) {
    // front() on an empty vector is undefined, so a slot is made first.
    if (m_materials.empty()) m_materials.resize(1);
    m_materials.front() = std::move(material);
    // One flag covers the whole list: the next materials() call clones the other slots again too.
    m_own_materials = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!m_own_materials) {
        // Guarantees one element, which material() relies on when it takes front().
        if (m_materials.empty()) m_materials.push_back(nullptr);
        // Null slots become a default material, so each pointer can be dereferenced afterwards. A
        // material listed twice turns into two separate copies.
        for (auto& m : m_materials)
            m = m ? std::make_shared<Material>(*m) : std::make_shared<Material>("Default");
        m_own_materials = true;
    }
    return m_materials;
}

Material& Renderer::material() {
    return *materials().front();
}

// ---- MeshRenderer ----

std::shared_ptr<const Mesh> MeshRenderer::drawn_mesh() const {
    const auto* filter = object().get_component<MeshFilter>();
    return filter ? filter->shared_mesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const auto mesh = drawn_mesh();
    // Without a mesh the box has zero size and sits at the object's position, not at the origin.
    if (!mesh) return Bounds::around(std::vector<Vec3>{transform().position()});
    return mesh->bounds().transformed(transform().local_to_world());
}

// ---- SkinnedMeshRenderer ----

void SkinnedMeshRenderer::describe(Fields& f) {
    Renderer::describe(f);
    f.add("mesh", &SkinnedMeshRenderer::m_mesh_path);
    f.add("bones", &SkinnedMeshRenderer::bones);
    f.add("root_bone", &SkinnedMeshRenderer::root_bone);
    f.add("quality", &SkinnedMeshRenderer::quality);
    f.add("update_when_offscreen", &SkinnedMeshRenderer::update_when_offscreen);
    f.add("local_bounds", &SkinnedMeshRenderer::local_bounds);
}

void SkinnedMeshRenderer::awake() {
    Renderer::awake();
    // Goes through set_shared_mesh() rather than assigning the pointer, so the weights get one
    // slot per blend shape.
    if (!m_mesh && !m_mesh_path.empty()) set_shared_mesh(load_referenced<Mesh>(object(), m_mesh_path));
}

void SkinnedMeshRenderer::copy_state(const SkinnedMeshRenderer& source) {
    Renderer::copy_state(source);
    m_mesh = source.m_mesh;
    m_own_mesh = false;
    m_weights = source.m_weights;
    // Marks the cached blend as stale. The mesh revision alone would not do, since two different
    // meshes can have the same count.
    ++m_weights_revision;
}

void SkinnedMeshRenderer::set_shared_mesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    m_own_mesh = false;
    // Old weights are dropped, because index i may mean another shape in the new mesh.
    m_weights.assign(m_mesh ? std::size_t(m_mesh->blend_shape_count()) : 0, 0.0f);
    ++m_weights_revision;
}

Mesh& SkinnedMeshRenderer::mesh() {
    if (!m_own_mesh) {
        m_mesh = m_mesh ? std::make_shared<Mesh>(*m_mesh) : std::make_shared<Mesh>();
        m_own_mesh = true;
        m_weights.resize(std::size_t(m_mesh->blend_shape_count()), 0.0f);
    }
    return *m_mesh;
}

float SkinnedMeshRenderer::get_blend_shape_weight(int index) const {
    return index >= 0 && std::size_t(index) < m_weights.size() ? m_weights[std::size_t(index)] : 0.0f;
}

void SkinnedMeshRenderer::set_blend_shape_weight(int index, float weight) {
    if (index < 0 || std::size_t(index) >= m_weights.size()) return;
    weight = std::clamp(weight, 0.0f, 100.0f);
    // Compared after clamping, so setting 150 on a weight already at 100 does not trigger a new
    // blend.
    if (m_weights[std::size_t(index)] == weight) return;
    m_weights[std::size_t(index)] = weight;
    ++m_weights_revision;
}

std::shared_ptr<const BlendedVertices> SkinnedMeshRenderer::blended_vertices() const {
    if (!m_mesh || !any_blend_shape_active(m_weights)) return nullptr;
    if (!m_blended) m_blended = std::make_shared<BlendedVertices>();
    // The weights revision starts at 1 and its cached counterpart at 0, so the first request
    // always computes. The buffers are refilled in place: a pointer returned earlier sees the new
    // values, and its revision tells a holder that they changed.
    if (m_blended_weights_revision != m_weights_revision || m_blended_mesh_revision != m_mesh->revision()) {
        apply_blend_shapes(*m_mesh, m_weights, m_blended->positions, m_blended->normals);
        ++m_blended->revision;
        m_blended_weights_revision = m_weights_revision;
        m_blended_mesh_revision = m_mesh->revision();
    }
    return m_blended;
}

int SkinnedMeshRenderer::bones_per_vertex() const {
    // Any other value, such as 0 or 3, falls back to 4.
    return quality == 1 || quality == 2 ? quality : BoneWeight::max_bones;
}

void SkinnedMeshRenderer::skin_matrices(std::vector<Mat4>& out) const {
    out.clear();
    if (!m_mesh) return;
    const auto& bind = m_mesh->bind_poses();
    const Mat4& own = transform().local_to_world();
    out.reserve(bind.size());
    for (std::size_t i = 0; i < bind.size(); ++i) {
        // The bone list may be shorter than the bind poses: with 3 poses and 2 bones, the third
        // matrix is the renderer's own, without a bind pose. The output still has one matrix per
        // pose, so bone indices stay valid.
        const Transform* bone = i < bones.size() ? bones[i].get() : nullptr;
        out.push_back(bone ? bone->local_to_world() * bind[i] : own);
    }
}

void SkinnedMeshRenderer::deformed_world(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const {
    positions.clear();
    normals.clear();
    if (!m_mesh) return;
    // This pointer must outlive the skinning call, because p and n may refer to its buffers.
    const auto blended = blended_vertices();
    const std::vector<Vec3>& p = blended ? blended->positions : m_mesh->vertices();
    const std::vector<Vec3>& n = blended ? blended->normals : m_mesh->normals();
    std::vector<Mat4> skin;
    skin_matrices(skin);
    skin_vertices(*m_mesh, skin, transform().local_to_world(), bones_per_vertex(), p, n, positions, normals);
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (update_when_offscreen && m_mesh) {
        std::vector<Vec3> positions, normals;
        deformed_world(positions, normals);
        // A mesh without vertices falls through to the local bounds instead of giving a zero box
        // at the world origin.
        if (!positions.empty()) return Bounds::around(positions);
    }
    const Transform* root = root_bone.get();
    return local_bounds.transformed((root ? *root : transform()).local_to_world());
}

void SkinnedMeshRenderer::bake_mesh(Mesh& out) const {
    std::vector<Vec3> positions, normals;
    deformed_world(positions, normals);
    const Mat4 to_local = transform().world_to_local();
    for (Vec3& p : positions) p = Vec3(to_local * Vec4(p, 1.0f));
    // The 3x3 part leaves out translation, which must not affect directions; normalising then
    // removes the scale.
    const glm::mat3 turn(to_local);
    for (Vec3& n : normals) n = normalize(turn * n);
    if (!m_mesh) {
        out.set({}, {});
        return;
    }
    // set() has to come first: it merges the sub-meshes into one and may drop colours, and the two
    // setters after it check their data against the new vertices and indices.
    out.set(std::move(positions), m_mesh->triangles(), std::move(normals), m_mesh->uv());
    out.set_colors(m_mesh->colors());
    out.set_submeshes(m_mesh->submeshes());
}

}  // namespace engine
