#include "engine/render/scene_draw.h"

#include <algorithm>

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// One renderer's draws, the same for every camera that sees it.
struct RendererDraws {
    const Renderer* renderer;
    std::vector<MeshDraw> draws;
};

RendererDraws draws_of(const Renderer& r, std::shared_ptr<const Mesh> mesh) {
    RendererDraws out{&r, {}};
    MeshDraw base;
    base.mesh = mesh;
    base.renderer = &r;
    base.model = r.transform().local_to_world();
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&r)) {
        base.blended = skinned->blended_vertices();
        if (!mesh->bone_weights().empty()) {
            auto bones = std::make_shared<std::vector<Mat4>>();
            skinned->skin_matrices(*bones);
            base.bones = std::move(bones);
            base.bones_per_vertex = skinned->bones_per_vertex();
        }
    }
    const auto& materials = r.shared_materials();
    const auto& submeshes = mesh->submeshes();
    for (std::size_t i = 0; i < submeshes.size(); ++i) {
        if (submeshes[i].index_count == 0) continue;
        MeshDraw d = base;
        d.submesh = submeshes[i];
        // Sub-meshes beyond the materials take the last one, as they did when it was their only one.
        const Material* material = materials.empty() ? nullptr : materials[std::min(i, materials.size() - 1)].get();
        d.material = material_draw(material);
        out.draws.push_back(std::move(d));
    }
    return out;
}

}  // namespace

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

    const auto& cameras = Camera::all_cameras();
    std::vector<RendererDraws> renderers;
    if (!cameras.empty()) {
        for (Scene* scene : Engine::current().scenes().loaded_scenes()) {
            for (const auto& root : scene->roots()) {
                for (const Renderer* r : root->get_components_in_children<Renderer>()) {
                    if (!r->enabled() || r->shadow_casting() == ShadowCasting::shadows_only) continue;
                    auto mesh = r->drawn_mesh();
                    if (!mesh || mesh->triangles().empty()) continue;
                    renderers.push_back(draws_of(*r, std::move(mesh)));
                }
            }
        }
    }
    const EffectSources effects = collect_effects();
    for (const Camera* camera : cameras) {
        CameraView& view = out.views.emplace_back();
        view.viewport = camera->pixel_rect();
        view.clear = camera->clear();
        view.clear_colour = view.clear == CameraClear::skybox ? settings.skybox_color : camera->background_color;
        view.view = camera->world_to_camera_matrix();
        view.projection = camera->projection_matrix();
        view.position = camera->transform().position();
        for (const RendererDraws& r : renderers) {
            if (!camera->draws_layer(r.renderer->object().layer())) continue;
            view.meshes.insert(view.meshes.end(), r.draws.begin(), r.draws.end());
        }
        add_effects(*camera, effects, view.effects);
    }
}

}  // namespace engine
