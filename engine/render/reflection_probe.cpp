/*
 * Fills six textures by turning one camera through the directions in kFaces. render_probe copies
 * the probe's settings to that camera on each call, then moves each finished picture into the
 * texture that face() hands out. Camera and textures are made when first needed and kept for later
 * calls. Without a render backend the call ends after counting, before a camera is made.
 */
#include "engine/render/reflection_probe.h"

#include <algorithm>

#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Where each face looks, and its up, as cube maps lay them out.
struct FaceView {
    Vec3 forward, up;
};
constexpr std::array<FaceView, ReflectionProbe::face_count> kFaces{{
    {{1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, -1}},
    {{0, -1, 0}, {0, 0, 1}},
    {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}},
}};

// eye() finds a copied child by this name, so creation and search have to use the same one.
constexpr const char* kEyeName = "probe eye";

}  // namespace

void ReflectionProbe::describe(Fields& f) {
    f.add("resolution", &ReflectionProbe::resolution);
    f.add("near_clip_plane", &ReflectionProbe::near_clip_plane);
    f.add("far_clip_plane", &ReflectionProbe::far_clip_plane);
    f.add("background_color", &ReflectionProbe::background_color);
    f.add("culling_mask", &ReflectionProbe::culling_mask);
}

// An index out of range is clamped, so 7 gives face 5. A changed resolution puts a new black
// texture in the slot; a pointer copied earlier keeps the old picture.
const std::shared_ptr<Texture>& ReflectionProbe::face(int i) {
    std::shared_ptr<Texture>& face = m_faces.at(std::size_t(std::clamp(i, 0, face_count - 1)));
    const int size = std::clamp(resolution, 1, max_resolution);
    if (!face || face->width() != size) {
        face = std::make_shared<Texture>(object().name() + " probe face",
                                         Image(size, size, Rgba8{0, 0, 0, 255}));
    }
    return face;
}

Camera& ReflectionProbe::eye() {
    if (Camera* cam = m_eye.get()) return *cam;
    // A copy of a probe brings its eye along: use it rather than growing a second one.
    if (SceneObject* copied = object().find_child(kEyeName)) {
        if (auto* cam = copied->get_component<Camera>()) {
            m_eye = Ref<Camera>(cam);
            return *cam;
        }
    }
    SceneObject& holder = object().create_child(kEyeName);
    Camera& cam = holder.add_component<Camera>();
    cam.set_enabled(false);  // it draws only inside render_probe
    m_eye = Ref<Camera>(&cam);
    return cam;
}

void ReflectionProbe::render_probe() {
    if (!is_active_and_enabled()) return;
    ++m_renders;
    if (!has_render_backend()) {
        if (!m_said_headless) {
            m_said_headless = true;
            logf("ReflectionProbe \"{}\": nothing is drawn without a window", object().path());
        }
        return;
    }
    const int size = std::clamp(resolution, 1, max_resolution);
    Camera& cam = eye();
    cam.field_of_view = 90.0f;
    cam.near_clip_plane = near_clip_plane;
    cam.far_clip_plane = far_clip_plane;
    cam.clear_flags = int(CameraClear::solid_color);
    cam.background_color = background_color;
    cam.culling_mask = culling_mask;
    // A return added between here and the disabling below would leave the camera switched on.
    cam.set_enabled(true);
    for (int i = 0; i < face_count; ++i) {
        cam.transform().set_rotation(
            look_rotation(kFaces[std::size_t(i)].forward, kFaces[std::size_t(i)].up));
        // The texture object stays the same and only its image changes, so whoever holds the face
        // sees the new picture. If no picture comes back, the old one remains.
        if (auto picture = render_camera(cam, size, size)) face(i)->image() = std::move(*picture);
    }
    cam.set_enabled(false);
}

void ReflectionProbe::on_destroy() {
    m_eye = {};
}

}  // namespace engine
