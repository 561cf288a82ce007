/*
 * Stores a line's points and look, and hands the points out in world space for drawing. Enabling
 * and disabling the component adds it to and takes it off the list of effects. The texture is
 * found by path once the object awakes.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/files/texture.h"
#include "engine/render/effect_draw.h"
#include "engine/scene/referenced_assets.h"
#include "engine/scene/transform.h"

namespace engine {

void LineRenderer::describe(Fields& f) {
    f.add("positions", &LineRenderer::m_positions);
    f.add("use_world_space", &LineRenderer::use_world_space);
    f.add("start_width", &LineRenderer::start_width);
    f.add("end_width", &LineRenderer::end_width);
    f.add("start_color", &LineRenderer::start_color);
    f.add("end_color", &LineRenderer::end_color);
    f.add("num_corner_vertices", &LineRenderer::num_corner_vertices);
    f.add("num_cap_vertices", &LineRenderer::num_cap_vertices);
    f.add("blend", &LineRenderer::blend);
    f.add("texture", &LineRenderer::m_texture_path);
}

void LineRenderer::awake() {
    // A texture that was set or copied in before this call is kept, and the path is then not
    // loaded.
    if (!m_texture) m_texture = load_referenced<Texture>(object(), m_texture_path);
}

void LineRenderer::set_position_count(int count) {
    // Shrinking drops points from the end; growing leaves the existing ones as they are.
    m_positions.resize(std::size_t(std::max(0, count)), vec3_zero);
}

Vec3 LineRenderer::position(int index) const {
    return index >= 0 && index < position_count() ? m_positions[std::size_t(index)] : vec3_zero;
}

void LineRenderer::set_position(int index, Vec3 position) {
    if (index >= 0 && index < position_count()) m_positions[std::size_t(index)] = position;
}

std::vector<Vec3> LineRenderer::world_positions() const {
    // World-space points are returned as stored. Others go through the object's current transform,
    // so the result is out of date once the object moves.
    if (use_world_space) return m_positions;
    std::vector<Vec3> out;
    out.reserve(m_positions.size());
    for (const Vec3& p : m_positions) out.push_back(transform().transform_point(p));
    return out;
}

void LineRenderer::on_enable() {
    list_effect(*this, true);
}

void LineRenderer::on_disable() {
    list_effect(*this, false);
}

}  // namespace engine
