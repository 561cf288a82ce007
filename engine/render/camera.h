#pragma once
// Camera: a view of the 3D scene. Left-handed like the world: it looks along its +z, y up. Cameras
// draw in order of depth (lower first) into their viewport (rect: x, y, width, height in 0..1 of the
// screen, or of its target texture, from the bottom-left), clearing it first as clear_flags say. Screen
// points are pixels from the bottom-left corner with z the distance in front of the camera, as input
// positions are.

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class RenderTexture;
struct TextureBlit;
class Camera;

enum class CameraClear : int { skybox = 1, solid_color = 2, depth = 3, nothing = 4 };

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    [[nodiscard]] Vec3 point(float distance) const { return origin + direction * distance; }
};

// A component on a camera's object that copies pictures into the camera's target texture once the
// camera has drawn (TextureBlit, scene_draw.h). It lists itself on the camera while enabled; the
// camera asks it each frame it is drawn, so nothing searches for it.
class CameraAfterRender {
  public:
    virtual void after_render(const Camera& camera, std::vector<TextureBlit>& blits) = 0;

  protected:
    ~CameraAfterRender() = default;
};

class Camera final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "Camera";
    static void describe(Fields& f);

    float field_of_view = 60.0f;  // vertical, degrees
    float near_clip_plane = 0.3f;
    float far_clip_plane = 1000.0f;
    float depth = 0.0f;
    bool orthographic = false;
    float orthographic_size = 5.0f;  // half the view's height in world units
    int clear_flags = int(CameraClear::skybox);
    Color background_color{0.19f, 0.30f, 0.47f, 0.0f};
    Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    int culling_mask = -1;  // layers drawn, a bit per layer
    // Where it draws: null the screen, else this picture (its viewport and aspect are the picture's).
    std::shared_ptr<RenderTexture> target_texture;

    [[nodiscard]] CameraClear clear() const { return static_cast<CameraClear>(clear_flags); }
    [[nodiscard]] ScreenRect pixel_rect() const;
    [[nodiscard]] float aspect() const;
    [[nodiscard]] Mat4 projection_matrix() const;
    // World to camera space (+z forward), without the object's scale.
    [[nodiscard]] Mat4 world_to_camera_matrix() const;
    [[nodiscard]] bool draws_layer(int layer) const { return (culling_mask >> layer) & 1; }

    [[nodiscard]] Vec3 world_to_screen_point(Vec3 world) const;
    [[nodiscard]] Vec3 screen_to_world_point(Vec3 screen) const;
    [[nodiscard]] Vec3 world_to_viewport_point(Vec3 world) const;
    [[nodiscard]] Ray screen_point_to_ray(Vec2 screen) const;

    // Active and enabled cameras of the loaded scenes, by depth (then hierarchy order).
    [[nodiscard]] static std::vector<Camera*> all_cameras();
    // The first of them tagged "MainCamera", or null.
    [[nodiscard]] static Camera* main();

    // Hooks asked after it has drawn, in the order they were listed; listing one twice lists it once.
    void add_after_render(CameraAfterRender& hook);
    void remove_after_render(CameraAfterRender& hook);
    [[nodiscard]] const std::vector<CameraAfterRender*>& after_render_hooks() const { return m_after_render; }

    // The cameras list themselves while active and enabled.
    void on_enable() override;
    void on_disable() override;

  private:
    std::vector<CameraAfterRender*> m_after_render;
};

}  // namespace engine
