/*
 * Lays one picture over what a camera has drawn into its target texture. start loads the picture
 * and the material, on_enable and on_disable put the component on and off the camera's
 * after-render list, and after_render adds one blit per call while both assets are held.
 */
#include "room_ui/ui_post_render.h"

#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/material_draw.h"
#include "engine/render/scene_draw.h"
#include "engine/scene/referenced_assets.h"
#include "engine/scene/scene_object.h"

void ui_post_render::describe(engine::Fields& f) {
    f.add("m_textrue", &ui_post_render::m_textrue);
    f.add("m_mat", &ui_post_render::m_mat);
    f.add("m_rect", &ui_post_render::m_rect);
    f.add("m_ui_cam", &ui_post_render::m_ui_cam);
}

void ui_post_render::start() {
    // Overwrites whatever value the field was given in the scene.
    m_rect = {0.0f, 0.0f, 1024.0f, 1024.0f};
    const auto* camera = object().get_component<engine::Camera>();
    if (!camera) {
        engine::log_errorf("ui_post_render on \"{}\": no camera on its object; it copies nothing",
                           object().path());
        return;
    }
    // Copied once; a later change of this camera's field of view is not followed.
    if (engine::Camera* second = m_ui_cam.get()) second->field_of_view = camera->field_of_view;
    m_texture = engine::load_referenced<engine::Texture>(object(), m_textrue);
    m_material = engine::load_referenced<engine::Material>(object(), m_mat);
    if (!m_texture || !m_material) {
        engine::log_errorf("ui_post_render on \"{}\": no {} \"{}\"; it copies nothing", object().path(),
                           m_texture ? "material" : "texture", m_texture ? m_mat : m_textrue);
        // Drops the one that did load, as neither is of use alone.
        m_texture = nullptr;
        m_material = nullptr;
    }
}

void ui_post_render::on_enable() {
    // The camera is remembered so that on_disable takes the component off the same one it was
    // added to.
    m_camera = engine::Ref<engine::Camera>(object().get_component<engine::Camera>());
    if (engine::Camera* camera = m_camera.get()) camera->add_after_render(*this);
}

void ui_post_render::on_disable() {
    if (engine::Camera* camera = m_camera.get()) camera->remove_after_render(*this);
    m_camera.reset();
}

void ui_post_render::after_render(const engine::Camera& camera, std::vector<engine::TextureBlit>& blits) {
    // The null checks also cover a call that comes before start has loaded the assets.
    if (!camera.target_texture || !m_texture || !m_material) return;
    blits.push_back({m_texture, engine::material_draw(m_material.get())});
}
