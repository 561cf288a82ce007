#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/files/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

void MeshFilter::describe(Fields& f) {
    f.add("mesh", &MeshFilter::m_mesh_path);
}

void MeshFilter::awake() {
    if (!m_mesh && !m_mesh_path.empty()) m_mesh = Resources::load<Mesh>(m_mesh_path);
}

void Renderer::describe(Fields& f) {
    f.add("material", &Renderer::m_material_path);
    f.add("cast_shadows", &Renderer::cast_shadows);
    f.add("receive_shadows", &Renderer::receive_shadows);
}

void Renderer::awake() {
    if (!m_material && !m_material_path.empty()) m_material = Resources::load<Material>(m_material_path);
}

Material& Renderer::material() {
    if (!m_own_material) {
        m_material = m_material ? std::make_shared<Material>(*m_material) : std::make_shared<Material>("Default");
        m_own_material = true;
    }
    return *m_material;
}

std::shared_ptr<const Mesh> MeshRenderer::drawn_mesh() const {
    const auto* filter = object().get_component<MeshFilter>();
    return filter ? filter->mesh() : nullptr;
}

void SkinnedMeshRenderer::describe(Fields& f) {
    Renderer::describe(f);
    f.add("mesh", &SkinnedMeshRenderer::m_mesh_path);
    f.add("bones", &SkinnedMeshRenderer::bones);
    f.add("root_bone", &SkinnedMeshRenderer::root_bone);
}

void SkinnedMeshRenderer::awake() {
    Renderer::awake();
    if (!m_mesh && !m_mesh_path.empty()) set_shared_mesh(Resources::load<Mesh>(m_mesh_path));
}

void SkinnedMeshRenderer::set_shared_mesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    m_weights.assign(m_mesh ? std::size_t(m_mesh->blend_shape_count()) : 0, 0.0f);
}

float SkinnedMeshRenderer::get_blend_shape_weight(int index) const {
    return index >= 0 && std::size_t(index) < m_weights.size() ? m_weights[std::size_t(index)] : 0.0f;
}

void SkinnedMeshRenderer::set_blend_shape_weight(int index, float weight) {
    if (index >= 0 && std::size_t(index) < m_weights.size()) m_weights[std::size_t(index)] = std::clamp(weight, 0.0f, 100.0f);
}

}  // namespace engine
