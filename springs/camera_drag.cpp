/*
 * Turns pointer drags into motion: one component yaws a test object, the other moves the camera in
 * y and z. Both remember the point where the press began and, on each update while the pointer is
 * held, apply the offset from that point again. The press must be handled before the release, so
 * that a press and release seen in one update leave no drag running.
 */
#include "springs/camera_drag.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/bone_math.h"

using engine::Vec3;

namespace {
// The first touch if a finger is down, else the mouse, in screen pixels.
engine::Vec2 pointer() {
    const engine::InputState& in = engine::input();
    return in.touch_count() > 0 ? in.touches()[0].position : in.mouse_position();
}
bool pressed() {
    const engine::InputState& in = engine::input();
    return in.mouse_button_down(0) ||
           (in.touch_count() > 0 && in.touches()[0].phase == engine::TouchPhase::began);
}
bool released() {
    const engine::InputState& in = engine::input();
    return in.mouse_button_up(0) ||
           (in.touch_count() > 0 && (in.touches()[0].phase == engine::TouchPhase::ended ||
                                     in.touches()[0].phase == engine::TouchPhase::canceled));
}
}  // namespace

void RotationTest::describe(engine::Fields& f) {
    f.add("TargetObj", &RotationTest::TargetObj);
    f.add("TestObj", &RotationTest::TestObj);
    f.add("RotSpeed", &RotationTest::RotSpeed);
}

void RotationTest::start() {
    RotationTestMode = true;
    cam = object().get_component<engine::Camera>();
    mouseF = false;
    oldmousePos = mousePos = Vec3(0.0f);
    turn();
}

Vec3 RotationTest::pointer_point() const {
    const engine::Camera* c = cam.get();
    if (!c) return Vec3(0.0f);
    const engine::Vec2 p = pointer();
    return c->screen_to_world_point({p.x, p.y, 1});
}

void RotationTest::update() {
    if (!RotationTestMode) return;
    if (pressed() && !mouseF) {
        mouseF = true;
        oldmousePos = pointer_point();
    }
    if (released()) {
        mouseF = false;
        oldmousePos = Vec3(0.0f);
    }
    if (mouseF) turn();
}

void RotationTest::turn() {
    engine::Transform* target = TargetObj.get();
    const engine::Camera* c = cam.get();
    // If the target, camera or test object is gone, nothing turns and mousePos keeps its last
    // value.
    if (!target || !c || !TestObj) return;
    mousePos = pointer_point();
    const Vec3 eye = c->transform().position();
    // The drag shifts an imagined eye, not the camera. With an unrotated target at the origin, the
    // eye at {0, 0, 2}, an offset of {0.1, 0, 0} and RotSpeed 1, the direction swings from +z
    // toward +x by atan(0.1 / 2), a yaw of about 2.86 degrees per update.
    const Vec3 m = eye + (mousePos - oldmousePos) * RotSpeed;
    const Vec3 from = engine::normalize(target->inverse_transform_direction(eye - target->position()));
    const Vec3 to = engine::normalize(target->inverse_transform_direction(m - target->position()));
    float yaw = 0;
    // An eye lying on the target has no direction, so yaw stays 0 and the object keeps its pose.
    if (!bones::is_zero(from) && !bones::is_zero(to)) {
        engine::Quat r = engine::from_to_rotation(from, to);
        // Small components are noise: the turn keeps only what a drag really asked for.
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(r[i]) < 0.001f) r[i] = 0;
        }
        // With no z part left, w becomes 1, which shortens large turns: 90 degrees about y has y =
        // 0.707 and comes out as 2 atan(0.707), about 70.5.
        if (std::fabs(r.z) < 0.001f) r.w = 1;
        yaw = std::fmod(engine::euler_from_quat(engine::normalize(r)).y, 360.0f);
    }
    engine::Transform& t = TestObj->transform();
    // Multiplied on the right, so the yaw is about the object's own up axis and adds to the turns
    // already made.
    t.set_local_rotation(t.local_rotation() * engine::angle_axis(yaw, engine::vec3_up));
}

void CameraOperation::describe(engine::Fields& f) {
    f.add("MaxPosition", &CameraOperation::MaxPosition);
    f.add("MiniPosition", &CameraOperation::MiniPosition);
    f.add("MouseSensibility", &CameraOperation::MouseSensibility);
}

void CameraOperation::start() {
    cam = object().get_component<engine::Camera>();
    oldMousePos = Vec3(0.0f);
    cameraMode = false;
    mouseF = false;
}

void CameraOperation::update() {
    if (!cameraMode) return;
    const engine::Vec2 p = pointer();
    const Vec3 point = Vec3(p.x, p.y, 1) * 0.0001f;
    if (pressed() && !mouseF) {
        mouseF = true;
        oldMousePos = point;
    }
    if (released()) {
        mouseF = false;
        oldMousePos = Vec3(0.0f);
    }
    if (mouseF) pan(point);
}

void CameraOperation::pan(Vec3 point) {
    // On the update of the press the two points are equal, so a click without a drag writes no
    // position: x is not zeroed and the limits are not applied.
    if (point == oldMousePos) return;
    const Vec3 d = point - oldMousePos;
    engine::Transform& t = transform();
    const Vec3 now = t.position();
    // Limits set the wrong way round hold the camera at the lower one.
    auto within = [](float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); };
    // Sideways drags move the camera along z and vertical ones along y, while x is put to 0. Ten
    // pixels up is 0.001, which at a sensibility of 100 adds 0.1 to y on each update.
    t.set_position({0, within(now.y + d.y * MouseSensibility.y, MiniPosition.y, MaxPosition.y),
                    within(now.z + d.x * MouseSensibility.x, MiniPosition.z, MaxPosition.z)});
}
