#include "engine/render/scene_draw.h"

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

void build_scene_frame(SceneFrame& out) {
    out.views.clear();
    const RenderSettings& settings = render_settings();
    out.ambient = settings.ambient_light;
    out.fog = settings.fog;
    out.fog_mode = settings.fog_mode;
    out.fog_colour = settings.fog_color;
    out.fog_density = settings.fog_density;
    out.fog_start = settings.fog_start_distance;
    out.fog_end = settings.fog_end_distance;
    if (const Light* sun = Light::sun()) {
        out.light_direction = sun->transform().forward();
        out.light_colour = Color{sun->color.r * sun->intensity, sun->color.g * sun->intensity, sun->color.b * sun->intensity, 1.0f};
    } else {
        out.light_colour = Color::black();
    }

    std::vector<const Renderer*> renderers;
    for (Scene* scene : Engine::current().scenes().loaded_scenes()) {
        for (const auto& root : scene->roots()) {
            for (const Renderer* r : root->get_components_in_children<Renderer>()) {
                if (r->enabled()) renderers.push_back(r);
            }
        }
    }
    const EffectSources effects = collect_effects();
    for (const Camera* camera : Camera::all_cameras()) {
        CameraView& view = out.views.emplace_back();
        view.viewport = camera->pixel_rect();
        view.clear = camera->clear();
        view.clear_colour = view.clear == CameraClear::skybox ? settings.skybox_color : camera->background_color;
        view.view = camera->world_to_camera_matrix();
        view.projection = camera->projection_matrix();
        view.position = camera->transform().position();
        for (const Renderer* r : renderers) {
            if (!camera->draws_layer(r->object().layer())) continue;
            auto mesh = r->drawn_mesh();
            if (!mesh || mesh->triangles().empty()) continue;
            const auto& material = r->shared_material();
            view.meshes.push_back({std::move(mesh), r->transform().local_to_world(),
                                   material ? material->color() : Color::white(),
                                   material ? material->main_texture() : nullptr, r});
        }
        add_effects(*camera, effects, view.effects);
    }
}

}  // namespace engine
