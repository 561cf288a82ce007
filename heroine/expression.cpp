/*
 * Blends the vertex positions of two source meshes into a working mesh shown by the MeshFilter on
 * m_base. Waking loads the sources and checks them; only if all checks pass does the working mesh
 * pointer stay set, and the morph does nothing without it. Each update then passes the three
 * public numbers to the morph, which remembers what it last applied. Bus messages take a separate
 * path, to the Animator on this component's own object.
 */
#include "heroine/expression.h"

#include <algorithm>

#include "core/cmessage_center.h"
#include "engine/anim/animator.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

void expression::describe(engine::Fields& f) {
    // This key fills the path list, not the member of the same name, which awake loads from those
    // paths.
    f.add("m_Meshes", &expression::m_mesh_paths);
    f.add("m_base", &expression::m_base);
    f.add("m_anims", &expression::m_anims);
    f.add("m_lerp", &expression::m_lerp);
    f.add("m_src_id", &expression::m_src_id);
    f.add("m_dst_id", &expression::m_dst_id);
}

void expression::awake() {
    if (m_Meshes.empty())
        for (const auto& path : m_mesh_paths) m_Meshes.push_back(engine::Resources::load<engine::Mesh>(path));
    // set_up assigns m_Mesh before it compares vertex counts, so a late failure must clear it
    // again.
    if (!set_up()) m_Mesh = nullptr;
}

bool expression::set_up() {
    engine::MeshFilter* display = m_base ? m_base->get_component<engine::MeshFilter>() : nullptr;
    // Null entries are ruled out first because the vertex count check below dereferences each
    // mesh.
    for (std::size_t i = 0; i < m_Meshes.size(); ++i)
        if (!m_Meshes[i]) {
            engine::log(fmt::format("MeshMorpher mesh  {} has not been setup correctly", i));
            return false;
        }
    if (m_Meshes.size() < 2) {
        engine::log("The mesh morpher needs at least 2 source meshes");
        return false;
    }
    if (!display) {
        engine::log_error("expression: m_base has no MeshFilter to show the morph");
        return false;
    }
    display->set_shared_mesh(m_Meshes[0]);
    m_Mesh = &display->mesh();
    for (std::size_t i = 0; i < m_Meshes.size(); ++i)
        if (m_Meshes[i]->vertex_count() != m_Mesh->vertex_count()) {
            engine::log(fmt::format("Mesh {} doesn't have the same number of vertices as the first mesh", i));
            return false;
        }
    return true;
}

void expression::start() {
    cmessage_center::join(this);
}

void expression::on_destroy() {
    cmessage_center::leave(this);
}

void expression::update() {
    if (!m_Meshes.empty()) SetComplexMorph(m_src_id, m_dst_id, m_lerp);
}

void expression::set_target(int dst) {
    m_src_id = 0;
    m_dst_id = dst;
}

void expression::SetComplexMorph(int src, int dst, float t) {
    if (!m_Mesh) return;
    // The remembered values start at 0, 0, 0, which matches a working mesh that starts as mesh 0.
    // They are updated after the range check, so a refused call does not disturb them.
    if (src == m_old_srcIndex && dst == m_old_dstIndex && t == m_old_t) return;
    const auto count = static_cast<int>(m_Meshes.size());
    if (src < 0 || dst < 0 || src >= count || dst >= count) return;
    m_old_srcIndex = src;
    m_old_dstIndex = dst;
    m_old_t = t;
    std::vector<engine::Vec3>& buffer = m_flag ? m_vest1 : m_vest2;
    m_flag = !m_flag;
    buffer.resize(std::size_t(m_Mesh->vertex_count()));
    // Index i is valid in both sources and the buffer because set_up found equal vertex counts;
    // meshes swapped into m_Meshes later must keep that count.
    const auto& from = m_Meshes[std::size_t(src)]->vertices();
    const auto& to = m_Meshes[std::size_t(dst)]->vertices();
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = engine::lerp(from[i], to[i], t);
    // The mesh hands its old positions back into the buffer, so nothing is allocated after the first.
    m_Mesh->swap_vertices(buffer);
}

void expression::message(const std::shared_ptr<s_message>& m) {
    if (m->m_type != "face_ex_name") return;
    const std::string& name = m->string_at(0);
    // An empty m_anims therefore accepts no name.
    if (std::find(m_anims.begin(), m_anims.end(), name) == m_anims.end()) return;
    if (auto* animator = object().get_component<engine::Animator>()) animator->play(name);
}
