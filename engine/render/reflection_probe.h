#pragma once
// ReflectionProbe: the surroundings seen from its object, as the six faces of a cube (+x, -x, +y,
// -y, +z, -z, each looking along that world axis), `resolution` pixels square, for shiny surfaces to
// show (a material can take a face as its texture). render_probe() draws the faces now through the
// window's renderer, with a 90-degree camera of its own on a hidden child that is switched on only
// while it draws. Headless there is nothing to draw with: the faces stay as they were (black at
// first), the probe says so once, and renders still count.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {

class Camera;
class Texture;

class ReflectionProbe final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "ReflectionProbe";
    static constexpr int face_count = 6;
    static constexpr int max_resolution = 2048;
    static void describe(Fields& f);

    int resolution = 128;  // clamped to 1..max_resolution when it draws
    float near_clip_plane = 0.3f;
    float far_clip_plane = 1000.0f;
    Color background_color{0.19f, 0.30f, 0.47f, 1.0f};
    int culling_mask = -1;

    void render_probe();
    // Times render_probe ran on an active and enabled probe.
    [[nodiscard]] std::uint64_t render_count() const { return m_renders; }
    // Face i (0..5 in the order above); made at the resolution on first use.
    [[nodiscard]] const std::shared_ptr<Texture>& face(int i);

    void on_destroy() override;

  private:
    Camera& eye();

    std::array<std::shared_ptr<Texture>, face_count> m_faces;
    Ref<Camera> m_eye;
    std::uint64_t m_renders = 0;
    bool m_said_headless = false;
};

}  // namespace engine
