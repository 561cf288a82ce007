#pragma once
// DrawList: the 2D geometry of a frame for a renderer to draw: triangles in screen pixels (from the
// bottom-left corner, y up, as input positions are) with texture coordinates and colours, in
// commands that each name a texture (or none, for plain colour) and an optional scissor rectangle.
// Consecutive triangles with the same texture and clip share one command, so a page of widgets
// becomes a handful of draw calls.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class Texture;

// Whole pixels from the bottom-left corner.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct DrawVertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};  // 0..1, v = 0 at the top row of the picture
    Rgba8 colour;
};

struct DrawCommand {
    std::shared_ptr<const Texture> texture;  // null: untextured
    std::optional<ScreenRect> clip;
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
};

class DrawList {
  public:
    void clear();
    // Later triangles use this texture and clip (a new command when either differs).
    void set_state(std::shared_ptr<const Texture> texture, std::optional<ScreenRect> clip);

    // Corners in order bottom-left, bottom-right, top-right, top-left.
    void add_quad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Rgba8 colour);
    // The same with a colour per corner (gradients).
    void add_quad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Rgba8 (&colours)[4]);
    // A convex polygon as a fan from its first point, one colour, no texture coordinates used.
    void add_fan(std::span<const Vec2> points, Rgba8 colour);
    void add_triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);

    [[nodiscard]] const std::vector<DrawVertex>& vertices() const { return m_vertices; }
    [[nodiscard]] const std::vector<std::uint32_t>& indices() const { return m_indices; }
    [[nodiscard]] const std::vector<DrawCommand>& commands() const { return m_commands; }
    [[nodiscard]] std::size_t triangle_count() const { return m_indices.size() / 3; }

  private:
    DrawCommand& current();

    std::vector<DrawVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<DrawCommand> m_commands;
    std::shared_ptr<const Texture> m_texture;
    std::optional<ScreenRect> m_clip;
};

}  // namespace engine
