/*
 * Gathers shapes into shared vertex and index arrays and splits the indices into commands by
 * texture and clip. Setting the state only stores it; the next shape opens a command if needed, so
 * a state without triangles leaves none. Each shape must fetch its command before adding indices,
 * because a new command starts at their current end.
 */
#include "engine/render/draw_list.h"

namespace engine {

void DrawList::clear() {
    m_vertices.clear();
    m_indices.clear();
    m_commands.clear();
    m_texture.reset();
    m_clip.reset();
}

void DrawList::set_state(std::shared_ptr<const Texture> texture, std::optional<ScreenRect> clip) {
    m_texture = std::move(texture);
    m_clip = clip;
}

DrawCommand& DrawList::current() {
    // Only the last command is compared, so textures A, B, A make three commands and the drawing
    // order is kept.
    if (m_commands.empty() || m_commands.back().texture != m_texture || m_commands.back().clip != m_clip) {
        m_commands.push_back({m_texture, m_clip, std::uint32_t(m_indices.size()), 0});
    }
    return m_commands.back();
}

void DrawList::add_quad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Rgba8 colour) {
    const Rgba8 colours[4] = {colour, colour, colour, colour};
    add_quad(corners, uvs, colours);
}

void DrawList::add_quad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Rgba8 (&colours)[4]) {
    DrawCommand& c = current();
    const auto base = std::uint32_t(m_vertices.size());
    for (int i = 0; i < 4; ++i) m_vertices.push_back({corners[i], uvs[i], colours[i]});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m_indices.push_back(base + i);
    c.index_count += 6;
}

void DrawList::add_fan(std::span<const Vec2> points, Rgba8 colour) {
    // Leaving before the command is fetched avoids opening an empty one.
    if (points.size() < 3) return;
    DrawCommand& c = current();
    const auto base = std::uint32_t(m_vertices.size());
    for (Vec2 p : points) m_vertices.push_back({p, Vec2(0.0f), colour});
    // Five points give three triangles: 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        m_indices.insert(m_indices.end(), {base, base + i, base + i + 1});
        c.index_count += 3;
    }
}

void DrawList::add_triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    DrawCommand& cmd = current();
    const auto base = std::uint32_t(m_vertices.size());
    m_vertices.insert(m_vertices.end(), {a, b, c});
    m_indices.insert(m_indices.end(), {base, base + 1, base + 2});
    cmd.index_count += 3;
}

}  // namespace engine
