#pragma once
// LineRenderer: a ribbon through a list of points, facing the camera, in world space or in its
// object's space. Width and colour run from the start values at the first point to the end values
// at the last. The corner and cap vertex counts are kept for data that sets them; corners are drawn
// as plain joins.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class Texture;

class LineRenderer final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "LineRenderer";
    static void describe(Fields& f);

    bool use_world_space = true;
    float start_width = 1.0f;
    float end_width = 1.0f;
    Color start_color = Color::white();
    Color end_color = Color::white();
    int num_corner_vertices = 0;
    int num_cap_vertices = 0;
    int blend = 0;  // ParticleBlend: 0 alpha, 1 additive

    [[nodiscard]] int position_count() const { return int(m_positions.size()); }
    // New points start at the origin; a negative count is 0.
    void set_position_count(int count);
    // Out of range: the origin, or nothing set.
    [[nodiscard]] Vec3 position(int index) const;
    void set_position(int index, Vec3 position);
    void set_positions(std::vector<Vec3> positions) { m_positions = std::move(positions); }
    // The points in world space.
    [[nodiscard]] std::vector<Vec3> world_positions() const;
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void set_texture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }

    void awake() override;
    // Listed among the effects the renderer draws while active and enabled.
    void on_enable() override;
    void on_disable() override;
    void copy_state(const LineRenderer& source) { m_texture = source.m_texture; }

  private:
    std::vector<Vec3> m_positions;
    std::string m_texture_path;
    std::shared_ptr<Texture> m_texture;
};

}  // namespace engine
