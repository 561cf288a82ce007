#pragma once
// ui_post_render, on a camera: once that camera has drawn into a target texture, the picture m_textrue
// is copied over it through the material m_mat (a see-through material lays it over the camera's
// picture: a frame or a mark on what it took). A camera drawing to the screen gets nothing. When it
// starts, m_rect becomes (0, 0, 1024, 1024) and the second camera m_ui_cam takes its camera's field of
// view. A missing camera, picture or material is logged once and it copies nothing. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

class ui_post_render : public engine::Behaviour, public engine::CameraAfterRender {
  public:
    static constexpr const char* component_type_name = "ui_post_render";
    static void describe(engine::Fields& f);

    std::string m_textrue;  // a texture resource
    std::string m_mat;      // a material resource
    engine::Vec4 m_rect{0.0f};
    engine::Ref<engine::Camera> m_ui_cam;

    void start() override;
    void on_enable() override;
    void on_disable() override;
    void after_render(const engine::Camera& camera, std::vector<engine::TextureBlit>& blits) override;

  private:
    engine::Ref<engine::Camera> m_camera;  // the one it is listed on
    std::shared_ptr<const engine::Texture> m_texture;
    std::shared_ptr<const engine::Material> m_material;
};
