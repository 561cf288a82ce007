/*
 * Turns the live scene into a SceneFrame that a backend can draw. build_scene_frame() writes fog
 * and lights, prepares the draws of each listed renderer once, fits the sun's shadow map around
 * the casters, and then gives each camera the draws that pass its layer mask and view test. The
 * renderers come from a per-run registry kept up by list_renderer(). The record is refilled in
 * place, so each part has to reset what the last frame left in it.
 */
#include "engine/render/scene_draw.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// One renderer's draws, the same for every camera that sees it.
struct RendererDraws {
    const Renderer* renderer;
    std::vector<MeshDraw> draws;
    // A still mesh's box in the world; none for skinned meshes, whose bones carry them past theirs.
    std::optional<Bounds> still_bounds;
};

// Every corner of the box beyond one plane of the view (in clip space, -w..w on each axis): nothing
// of it can reach the picture, so the rasteriser is not asked to draw it.
bool outside_view(const Mat4& view_projection, const Bounds& b) {
    // One counter per plane; a plane rules the box out only when all 8 corners are beyond it. A
    // box with 4 corners beyond the left and 4 beyond the top is kept, so the test may keep a
    // hidden box but does not drop a visible one.
    int beyond[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        const Vec4 c = view_projection * Vec4(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                                              i & 4 ? b.max.z : b.min.z, 1.0f);
        // Comparing with w instead of dividing by it avoids a zero divide and a flipped sign for
        // corners level with or behind the eye.
        beyond[0] += c.x < -c.w;
        beyond[1] += c.x > c.w;
        beyond[2] += c.y < -c.w;
        beyond[3] += c.y > c.w;
        beyond[4] += c.z < -c.w;
        beyond[5] += c.z > c.w;
    }
    return std::find(std::begin(beyond), std::end(beyond), 8) != std::end(beyond);
}

// The mesh must not be null. Values shared by all sub-meshes, such as the bones, go into base
// once, and each sub-mesh's draw starts as a copy of it.
RendererDraws draws_of(const Renderer& r, std::shared_ptr<const Mesh> mesh) {
    RendererDraws out{&r, {}, {}};
    // Renderers of other kinds keep no box, so build_scene_frame() skips the view test for them.
    if (dynamic_cast<const MeshRenderer*>(&r)) out.still_bounds = r.bounds();
    // Figures are what the skinned renderers draw: they get the rim light unless their material says.
    constexpr float kFigureRim = 0.35f;
    float rim = 0.0f;
    MeshDraw base;
    base.mesh = mesh;
    base.renderer = &r;
    base.model = r.transform().local_to_world();
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&r)) {
        rim = kFigureRim;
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
    // With two materials and four sub-meshes, sub-mesh 0 takes the first and 1 to 3 take the
    // second. An empty sub-mesh is skipped but still uses up its index, so the later ones keep
    // their materials.
    for (std::size_t i = 0; i < submeshes.size(); ++i) {
        if (submeshes[i].index_count == 0) continue;
        MeshDraw d = base;
        d.submesh = submeshes[i];
        d.receive_shadows = r.receive_shadows;
        // Sub-meshes beyond the materials take the last one, as they did when it was their only one.
        const Material* material =
            materials.empty() ? nullptr : materials[std::min(i, materials.size() - 1)].get();
        d.material = material_draw(material, rim);
        out.draws.push_back(std::move(d));
    }
    return out;
}

}  // namespace

namespace {

RunRegistry<Renderer> g_renderers;

void add_lights(SceneFrame& out, const RenderSettings& settings) {
    // A negative intensity counts as zero, so ambient light cannot take light away.
    const float k = std::max(0.0f, settings.ambient_intensity);
    const bool flat = settings.ambient_mode == int(AmbientMode::flat);
    out.ambient_sky = settings.ambient_light * k;
    out.ambient_equator = (flat ? settings.ambient_light : settings.ambient_equator_color) * k;
    out.ambient_ground = (flat ? settings.ambient_light : settings.ambient_ground_color) * k;
    // Black stands for no sun. Without this reset a reused record would keep the colour of a sun
    // that is gone.
    out.light_colour = Color::black();
    out.lights.clear();
    const Light* sun = Light::sun();
    if (sun) {
        out.light_direction = sun->transform().forward();
        out.light_colour = sun->light_colour();
    }
    for (const Light* l : Light::all_lights()) {
        if (l == sun) continue;
        // The sun is skipped before this check, so it does not use up a place. Lights past the
        // limit are dropped in list order.
        if (out.lights.size() == std::size_t(Light::max_extra_lights)) break;
        LightDraw d;
        d.type = l->light_type();
        d.position = l->transform().position();
        d.direction = l->transform().forward();
        d.colour = l->light_colour();
        d.range = std::max(l->range, 1e-3f);
        // A 60 degree spot gives cos 30, about 0.866, and the clamp keeps the half angle below 90.
        // Other types get -1, the cosine of 180 degrees, which excludes no direction.
        d.spot_cos = d.type == LightType::spot
                         ? std::cos(std::clamp(l->spot_angle, 0.0f, 179.0f) * 0.5f * deg2rad)
                         : -1.0f;
        out.lights.push_back(d);
    }
}

// The sun's view of the casters: an orthographic box along its light around everything that casts.
void add_shadow(SceneFrame& out, const std::vector<const Renderer*>& casters) {
    const Light* sun = Light::sun();
    // Switched off before the early return, so a frame without sun, shadows or casters does not
    // keep the last frame's map.
    out.shadow.on = false;
    out.shadow.casters.clear();
    if (!sun || sun->shadows == int(LightShadows::none) || casters.empty()) return;
    Bounds all;
    bool first = true;
    for (const Renderer* r : casters) {
        const Bounds b = r->bounds();
        // The first box replaces the starting value of all instead of being merged with it, so
        // that value cannot stretch the result.
        all.min = first ? b.min : glm::min(all.min, b.min);
        all.max = first ? b.max : glm::max(all.max, b.max);
        first = false;
    }
    const Vec3 centre = all.centre();
    // Half the diagonal is the radius of a sphere around the box, which fits whatever way the
    // light points. A 6 x 2 x 1 box gives about 3.2. The lower limit keeps the projection from
    // shrinking to nothing.
    const float radius = std::max(glm::length(all.size()) * 0.5f, 0.01f);
    const Vec3 forward = sun->transform().forward();
    // A light pointing almost straight up or down is nearly parallel to vec3_up, which would leave
    // the view without a usable sideways axis, so vec3_forward is used instead.
    const Mat4 view = glm::lookAtLH(centre - forward * (radius * 2.0f), centre,
                                    std::fabs(forward.y) > 0.99f ? vec3_forward : vec3_up);
    // The eye sits two radii back, so the sphere covers depths of 1 to 3 radii; the planes at 0.5
    // and 3.5 leave half a radius spare at each end.
    const Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
    out.shadow.on = true;
    out.shadow.soft = sun->shadows == int(LightShadows::soft);
    out.shadow.light_view_projection = projection * view;
    // Draws are made here separately because shadows-only casters have none in the cameras' list.
    // The caller has already left out renderers without a mesh.
    for (const Renderer* r : casters) {
        auto mesh = r->drawn_mesh();
        const RendererDraws draws = draws_of(*r, std::move(mesh));
        out.shadow.casters.insert(out.shadow.casters.end(), draws.draws.begin(), draws.draws.end());
    }
}

}  // namespace

void list_renderer(Renderer& renderer, bool listed) {
    if (listed)
        g_renderers.join(renderer);
    else
        g_renderers.leave(renderer);
}

void build_scene_frame(SceneFrame& out) {
    out.views.clear();
    const RenderSettings& settings = render_settings();
    out.fog = settings.fog;
    out.fog_mode = settings.fog_mode;
    out.fog_colour = settings.fog_color;
    out.fog_density = settings.fog_density;
    out.fog_start = settings.fog_start_distance;
    out.fog_end = settings.fog_end_distance;
    add_lights(out, settings);

    const auto& cameras = Camera::all_cameras();
    std::vector<RendererDraws> renderers;
    std::vector<const Renderer*> casters;
    // With no camera nothing is gathered, and the empty caster list also turns the shadow off.
    if (!cameras.empty()) {
        for (const Renderer* r : g_renderers.members()) {
            auto mesh = r->drawn_mesh();
            if (!mesh || mesh->triangles().empty()) continue;
            if (r->shadow_casting() != ShadowCasting::off) casters.push_back(r);
            // Has to come after the caster list is filled, or a shadows-only renderer would cast
            // nothing.
            if (r->shadow_casting() == ShadowCasting::shadows_only) continue;
            renderers.push_back(draws_of(*r, std::move(mesh)));
        }
    }
    add_shadow(out, casters);
    // Collected once and shared by all cameras; add_effects() then fills each view from it.
    const EffectSources effects = collect_effects();
    for (const Camera* camera : cameras) {
        CameraView& view = out.views.emplace_back();
        view.target = camera->target_texture;
        view.viewport = camera->pixel_rect();
        view.clear = camera->clear();
        view.clear_colour =
            view.clear == CameraClear::skybox ? settings.skybox_color : camera->background_color;
        view.view = camera->world_to_camera_matrix();
        view.projection = camera->projection_matrix();
        view.position = camera->transform().position();
        const Mat4 view_projection = view.projection * view.view;
        for (const RendererDraws& r : renderers) {
            // The layer mask applies to every renderer, while the view test needs a box and so
            // lets skinned figures through.
            if (!camera->draws_layer(r.renderer->object().layer())) continue;
            if (r.still_bounds && outside_view(view_projection, *r.still_bounds)) continue;
            view.meshes.insert(view.meshes.end(), r.draws.begin(), r.draws.end());
        }
        add_effects(*camera, effects, view.effects);
        // Hooks run once the rest of the view is filled in, and their blits go to this camera's
        // view alone.
        for (CameraAfterRender* hook : camera->after_render_hooks()) hook->after_render(*camera, view.blits);
    }
}

}  // namespace engine
