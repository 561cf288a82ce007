#pragma once
// TrailRenderer: a ribbon left behind its object as it moves, facing the camera: a point every
// `min_vertex_distance` of movement, each gone `time` seconds (scaled time) after it was left. Its
// width and colour run from the start values at the object to the end values at the tail. While
// `emitting` is off no new points are left (the old ones still fade); `clear` drops them all.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class Texture;

class TrailRenderer final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "TrailRenderer";
    static void describe(Fields& f);

    static constexpr std::size_t max_points = 10000;

    float time = 5.0f;
    float min_vertex_distance = 0.1f;
    float start_width = 1.0f;
    float end_width = 0.0f;
    Color start_color = Color::white();
    Color end_color = Color::clear();
    bool emitting = true;
    int blend = 0;  // ParticleBlend: 0 alpha, 1 additive

    void clear() { m_points.clear(); }
    // The points left so far, oldest first, then the object's own position (world space).
    [[nodiscard]] std::vector<Vec3> positions() const;
    [[nodiscard]] std::size_t position_count() const { return m_points.size(); }
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void set_texture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }

    void awake() override;
    // Listed among the effects the renderer draws while active and enabled.
    void on_enable() override;
    void on_disable() override;
    void late_update() override;
    void copy_state(const TrailRenderer& source) { m_texture = source.m_texture; }

  private:
    struct Point {
        Vec3 position;
        double left_at;  // scaled time
    };
    std::vector<Point> m_points;
    std::string m_texture_path;
    std::shared_ptr<Texture> m_texture;
};

}  // namespace engine
