/*
 * Turns a camera's fields and its object's transform into a pixel viewport, matrices, and
 * conversions between world, viewport, screen and ray. Results are computed on each call from the
 * current values, so a changed field or target texture takes effect at the next call. The pixel
 * rectangle feeds the aspect, the aspect feeds the projection, and the point conversions build on
 * them. Enabled cameras sit in a shared registry that the static lookups read.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/device.h"
#include "engine/render/render_texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

void Camera::describe(Fields& f) {
    f.add("field_of_view", &Camera::field_of_view);
    f.add("near_clip_plane", &Camera::near_clip_plane);
    f.add("far_clip_plane", &Camera::far_clip_plane);
    f.add("depth", &Camera::depth);
    f.add("orthographic", &Camera::orthographic);
    f.add("orthographic_size", &Camera::orthographic_size);
    f.add("clear_flags", &Camera::clear_flags);
    f.add("background_color", &Camera::background_color);
    f.add("rect", &Camera::rect);
    f.add("culling_mask", &Camera::culling_mask);
}

ScreenRect Camera::pixel_rect() const {
    const float w = float(target_texture ? target_texture->width() : device().screen_width());
    const float h = float(target_texture ? target_texture->height() : device().screen_height());
    // The edges are clamped, not the size: x = -0.25 with width 0.5 leaves 0 to 0.25, which is 320
    // pixels of a 1280 pixel screen.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.z, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.w, 0.0f, 1.0f);
    return {int(std::lround(x0 * w)), int(std::lround(y0 * h)), int(std::lround((x1 - x0) * w)),
            int(std::lround((y1 - y0) * h))};
}

void Camera::add_after_render(CameraAfterRender& hook) {
    // Only the address is kept, so a hook has to be removed before it is destroyed.
    if (std::find(m_after_render.begin(), m_after_render.end(), &hook) == m_after_render.end())
        m_after_render.push_back(&hook);
}

void Camera::remove_after_render(CameraAfterRender& hook) {
    std::erase(m_after_render, &hook);
}

float Camera::aspect() const {
    const ScreenRect r = pixel_rect();
    // A viewport without height gives 1 instead of a division by zero.
    return r.height > 0 ? float(r.width) / float(r.height) : 1.0f;
}

Mat4 Camera::projection_matrix() const {
    // Keeps the depth range from being empty: near 0.3 with far 0.1 gives far 0.301.
    const float n = std::max(near_clip_plane, 1e-4f), f = std::max(far_clip_plane, n + 1e-3f);
    if (orthographic) {
        const float h = orthographic_size, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(std::clamp(field_of_view, 1e-2f, 179.0f) * deg2rad, aspect(), n, f);
}

Mat4 Camera::world_to_camera_matrix() const {
    const Transform& t = transform();
    // With unit scale the view's z stays in world units, which the conversions below return as
    // distance.
    return glm::inverse(trs(t.position(), t.rotation(), vec3_one));
}

Vec3 Camera::world_to_viewport_point(Vec3 world) const {
    const Vec4 view = world_to_camera_matrix() * Vec4(world, 1.0f);
    const Vec4 clip = projection_matrix() * view;
    // In perspective w is the depth in front of the camera, so a point in the camera's own plane
    // would divide by zero.
    const float w = std::fabs(clip.w) > 1e-9f ? clip.w : 1e-9f;
    return Vec3((clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z);
}

Vec3 Camera::world_to_screen_point(Vec3 world) const {
    const Vec3 v = world_to_viewport_point(world);
    const ScreenRect r = pixel_rect();
    return Vec3(float(r.x) + v.x * float(r.width), float(r.y) + v.y * float(r.height), v.z);
}

Vec3 Camera::screen_to_world_point(Vec3 screen) const {
    const Ray ray = screen_point_to_ray(Vec2(screen));
    // z is the distance along the camera's forward axis, not along the ray.
    const Vec3 forward = transform().forward();
    const float along = glm::dot(ray.direction, forward);
    const Vec3 on_near = ray.origin;
    const float origin_z = glm::dot(on_near - transform().position(), forward);
    // The ray starts on the near plane, so that depth is taken off first: depth 10 with near 0.3
    // leaves 9.7, and a ray whose forward part is 0.8 travels 9.7 / 0.8 = 12.125.
    return on_near + ray.direction * ((screen.z - origin_z) / std::max(along, 1e-6f));
}

Ray Camera::screen_point_to_ray(Vec2 screen) const {
    const ScreenRect r = pixel_rect();
    const Vec2 ndc((screen.x - float(r.x)) / float(std::max(1, r.width)) * 2.0f - 1.0f,
                   (screen.y - float(r.y)) / float(std::max(1, r.height)) * 2.0f - 1.0f);
    const Mat4 inverse = glm::inverse(projection_matrix() * world_to_camera_matrix());
    // Depths -1 and 1 are the near and far planes for the NO projections; dividing by w then
    // undoes the perspective.
    Vec4 a = inverse * Vec4(ndc, -1.0f, 1.0f), b = inverse * Vec4(ndc, 1.0f, 1.0f);
    a /= a.w;
    b /= b.w;
    return {Vec3(a), normalize(Vec3(b) - Vec3(a))};
}

namespace {
RunRegistry<Camera> g_cameras;
}  // namespace

void Camera::on_enable() {
    g_cameras.join(*this);
}

void Camera::on_disable() {
    g_cameras.leave(*this);
}

std::vector<Camera*> Camera::all_cameras() {
    // A copy, so that sorting leaves the registry's own order alone.
    std::vector<Camera*> out = g_cameras.members();
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    // The first of all_cameras() so tagged: the lowest depth, the first in hierarchy order among equals.
    Camera* best = nullptr;
    for (Camera* c : g_cameras.members()) {
        // The strict comparison keeps the earlier camera when depths are equal, matching the
        // stable sort above.
        if (c->object().tag() == "MainCamera" && (!best || c->depth < best->depth)) best = c;
    }
    return best;
}

}  // namespace engine
