/*
 * Keeps a time-stamped list of the places an object has been. late_update drops expired points and
 * adds new ones at the back, so the list runs from oldest to newest, and positions() returns it
 * with the object's current place at the end.
 */
#include "engine/render/trail_renderer.h"

#include "engine/files/texture.h"
#include "engine/render/effect_draw.h"
#include "engine/scene/engine.h"
#include "engine/scene/referenced_assets.h"
#include "engine/scene/transform.h"

namespace engine {

void TrailRenderer::describe(Fields& f) {
    f.add("time", &TrailRenderer::time);
    f.add("min_vertex_distance", &TrailRenderer::min_vertex_distance);
    f.add("start_width", &TrailRenderer::start_width);
    f.add("end_width", &TrailRenderer::end_width);
    f.add("start_color", &TrailRenderer::start_color);
    f.add("end_color", &TrailRenderer::end_color);
    f.add("emitting", &TrailRenderer::emitting);
    f.add("blend", &TrailRenderer::blend);
    f.add("texture", &TrailRenderer::m_texture_path);
}

void TrailRenderer::awake() {
    // A texture set before this runs is kept.
    if (!m_texture) m_texture = load_referenced<Texture>(object(), m_texture_path);
}

std::vector<Vec3> TrailRenderer::positions() const {
    std::vector<Vec3> out;
    out.reserve(m_points.size() + 1);
    for (const Point& p : m_points) out.push_back(p.position);
    // With no points left the result stays empty, not a lone position.
    if (!m_points.empty()) out.push_back(transform().position());
    return out;
}

void TrailRenderer::late_update() {
    const double now = Engine::current().time().time();
    // Expiry comes before the `emitting` check, so old points go even while no new ones are left.
    std::erase_if(m_points, [&](const Point& p) { return now - p.left_at >= double(time); });
    if (!emitting) return;
    const Vec3 here = transform().position();
    if (m_points.empty() || distance(m_points.back().position, here) >= min_vertex_distance) {
        m_points.push_back({here, now});
        // A trail that never fades (a time from data that is not a number) keeps its newest points.
        if (m_points.size() > max_points) m_points.erase(m_points.begin());
    }
}

void TrailRenderer::on_enable() {
    list_effect(*this, true);
}

void TrailRenderer::on_disable() {
    list_effect(*this, false);
}

}  // namespace engine
