/*
 * Turns pointer, touch and wheel input into the rig's turn and the holder's distance each frame,
 * and applies fixed camera presets on request. An update first settles whether the room is
 * pressed, then either pinches (two or more touches) or drags, so a drag sees this frame's press
 * state. Wheel, pinch and changeCamDistance share set_holder_distance, while the presets write
 * whole positions. The presets also overwrite m_angle, because the next drag carries on from its
 * y. The height panel is shown at once but hidden only at the end of the frame, from a 0-or-1
 * flag.
 */
#include "room_ui/CamRootControl.h"

#include <algorithm>

#include "core/game_data.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rect.h"
#include "room_ui/room_neighbours.h"

namespace {

// Degrees the rig turns for each pixel the pointer moves.
constexpr float kTurnPerPixel = 0.2f;
// Holder distance per pixel of finger spread.
constexpr float kZoomPerPixel = 0.001f;
// Holder distance per second the wheel turns.
constexpr float kWheelSpeed = 5.0f;

bool pointer_down() {
    const engine::InputState& in = engine::input();
    return in.mouse_button(0) || in.touch_count() > 0;
}

// The mouse takes precedence over the first touch. With nothing held the result is (0, 0), not the
// resting cursor, so a hover test has to read mouse_position itself, as the wheel code does.
engine::Vec2 pointer_position() {
    const engine::InputState& in = engine::input();
    if (in.mouse_button(0)) return in.mouse_position();
    if (in.touch_count() > 0) return in.touches()[0].position;
    return engine::Vec2(0.0f);
}

// Whether an interface widget takes a pointer at these pixels (the room does not).
bool over_interface(engine::Vec2 pixels) {
    // A hit alone is not enough, since an object of the scene can be hit too; it must also belong
    // to an interface root.
    const engine::SceneObject* hit = engine::ui_events().hit_test_screen(pixels);
    return hit && engine::ui_root_of(*hit);
}

// Also false when there is no room_display_mode instance, so the height panel then behaves as it
// does outside AR.
bool ar_mode_on() {
    const room_display_mode* mode = room_neighbours::display_mode.get();
    return mode && mode->m_bIsArMode();
}

}  // namespace

void CamRootControl::describe(engine::Fields& f) {
    f.add("m_PhotoCamera", &CamRootControl::m_PhotoCamera);
    f.add("m_arCamera", &CamRootControl::m_arCamera);
    f.add("m_defCamera", &CamRootControl::m_defCamera);
    f.add("m_max_distance", &CamRootControl::m_max_distance);
    f.add("m_max_height", &CamRootControl::m_max_height);
    f.add("m_cam", &CamRootControl::m_cam);
    f.add("m_camHeightControl", &CamRootControl::m_camHeightControl);
    f.add("m_camHeightBack", &CamRootControl::m_camHeightBack);
    f.add("m_resetToOpening", &CamRootControl::m_resetToOpening);
}

void CamRootControl::describe_methods(engine::Methods& m) {
    m.add("press", &CamRootControl::press);
    m.add("release", &CamRootControl::release);
    m.add("changeCamHeight", &CamRootControl::changeCamHeight);
    m.add("changeCamDistance", &CamRootControl::changeCamDistance);
    m.add("setPhotoCamera", &CamRootControl::setPhotoCamera);
    m.add("resetCam", &CamRootControl::resetCam);
    m.add("MoveCamForMakeup", &CamRootControl::MoveCamForMakeup);
    m.add("moveCamForTarot", &CamRootControl::moveCamForTarot);
    m.add("showCamHeightControl", &CamRootControl::showCamHeightControl);
    m.add("hideCamHeightControl", &CamRootControl::hideCamHeightControl);
}

void CamRootControl::awake() {
    (void)claim_instance();
    // Recorded before a preset can move anything. m_cam has to be assigned by now for the holder's
    // half of the view to be filled.
    m_opening.root_position = transform().local_position();
    m_opening.root_angles = transform().local_euler_angles();
    if (m_cam) {
        m_opening.cam_position = m_cam->transform().local_position();
        m_opening.cam_angles = m_cam->transform().local_euler_angles();
    }
}

void CamRootControl::on_enable() {
    m_angle = {-18, 0, 0};
    m_drag.reset(pointer_position());
}

void CamRootControl::on_destroy() {
    // The task this cuts off is settle_height_panel, which may still be waiting for the frame to
    // end.
    if (release_instance()) stop_all_tasks();
}

void CamRootControl::press() {
    m_press = true;
}

void CamRootControl::release() {
    m_press = false;
}

engine::UISlider* CamRootControl::height_slider() const {
    // Looked up afresh on each call; a missing panel, child or slider component gives null, which
    // the presets test for.
    engine::SceneObject* slider = m_camHeightControl ? m_camHeightControl->find("slider") : nullptr;
    return slider ? slider->get_component<engine::UISlider>() : nullptr;
}

void CamRootControl::changeCamHeight(float value) {
    engine::Vec3 p = transform().local_position();
    // The value is a fraction of m_max_height: with the default 1.75, 0.82 puts the rig at 1.435.
    // x and z keep what the last preset gave them.
    p.y = m_max_height * value;
    transform().set_local_position(p);
}

void CamRootControl::set_holder_distance(float z) {
    if (!m_cam) return;
    engine::Vec3 p = m_cam->transform().local_position();
    p.z = z;
    m_cam->transform().set_local_position(p);
}

void CamRootControl::changeCamDistance(float value) {
    // 0 maps to 0.5, the same as kNearest, and 1 maps to 4.0 with the default m_max_distance.
    // Nothing is clamped here, unlike the wheel and the pinch.
    set_holder_distance(m_max_distance * value + 0.5f);
}

void CamRootControl::setPhotoCamera(const std::string& cam) {
    // Any name other than these two leaves the current camera in place.
    if (cam == "def") m_PhotoCamera = m_defCamera;
    if (cam == "ar") m_PhotoCamera = m_arCamera;
}

void CamRootControl::resetCam() {
    if (m_resetToOpening) {
        transform().set_local_position(m_opening.root_position);
        transform().set_local_euler_angles(m_opening.root_angles);
        m_angle = m_opening.root_angles;
        if (m_cam) {
            m_cam->transform().set_local_position(m_opening.cam_position);
            m_cam->transform().set_local_euler_angles(m_opening.cam_angles);
        }
        // Returns before the slider code, because the opening position already holds the rig's
        // height.
        return;
    }
    transform().set_local_position({0, 1.45f, 0});
    transform().set_euler_angles({-18, 0, 0});
    m_angle = {-18, 0, 0};
    if (m_cam) {
        m_cam->transform().set_local_position({0, 0, 0.821f});
        m_cam->transform().set_euler_angles({18, 180, 0});
    }
    if (engine::UISlider* slider = height_slider()) slider->set_value(m_camHeightBack);
    // Called directly so that the height is applied even without a slider. It replaces the 1.45
    // set above: with the default fields y ends at 0.82 * 1.75 = 1.435.
    changeCamHeight(m_camHeightBack);
}

void CamRootControl::MoveCamForMakeup() {
    transform().set_local_position({0, 0, 0});
    transform().set_local_euler_angles({-10, 0, 0});
    m_angle = {-10, 0, 0};
    if (m_cam) {
        // 0.44 is nearer than kNearest; the presets are not clamped, but the next wheel or pinch
        // step brings the holder back into the 0.5 to 5 range.
        m_cam->transform().set_local_position({0, 0, 0.44f});
        m_cam->transform().set_local_euler_angles({0, 180, 0});
    }
    engine::UISlider* slider = height_slider();
    if (slider) {
        // Must be read before set_value overwrites it, since resetCam puts this value back.
        // Without a slider the earlier m_camHeightBack stays.
        m_camHeightBack = slider->value();
        slider->set_value(0.9f);
    }
    // Replaces the zero height set at the top: 0.9 * 1.75 = 1.575 by default.
    changeCamHeight(0.9f);
}

void CamRootControl::moveCamForTarot() {
    transform().set_local_position({0, 1.462f, 0.001f});
    transform().set_euler_angles({0, 0, 0});
    m_angle = {0, 0, 0};
    if (m_cam) {
        m_cam->transform().set_local_position({0, 0, 1.15f});
        m_cam->transform().set_euler_angles({21.86f, 180, 0});
    }
    // The slider is only read here, not moved; the rig stays at 1.462 until a height is applied
    // again.
    if (engine::UISlider* slider = height_slider()) m_camHeightBack = slider->value();
}

void CamRootControl::showCamHeightControl() {
    if (!ar_mode_on() && m_camHeightControl) m_camHeightControl->set_active(true);
    // Capped at 1, so the count works as a flag: two shows followed by one hide give 0. It is set
    // in AR mode too, although the panel stays off there.
    m_camHeightControlIsShow = std::min(m_camHeightControlIsShow + 1, 1);
}

void CamRootControl::hideCamHeightControl() {
    m_camHeightControlIsShow = std::max(m_camHeightControlIsShow - 1, 0);
    (void)start_task(settle_height_panel());
}

// Waiting for the end of the frame lets a hide followed by a show in the same frame cancel out:
// the flag is back at 1 when it is read, and the panel does not blink. The panel reference is
// tested after the wait because the object may be gone by then.
engine::Task CamRootControl::settle_height_panel() {
    co_await engine::wait_end_of_frame();
    if (!m_camHeightControl) co_return;
    m_camHeightControl->set_active(m_camHeightControlIsShow == 1 && !ar_mode_on());
    // On these two channels the panel ends up off whatever the flag says.
    const e_distribution_channel channel = game_data::_instance().m_distribution_channel;
    if (channel == channel_ios_chinese || channel == channel_android_universal)
        m_camHeightControl->set_active(false);
}

void CamRootControl::follow_pointer_over_room() {
    const engine::InputState& in = engine::input();
    // A touch counts only as a lone finger that has just landed, so a second finger joining does
    // not press the room.
    const bool went_down = in.mouse_button_down(0) ||
                           (in.touch_count() == 1 && in.touches()[0].phase == engine::TouchPhase::began);
    if (went_down && !over_interface(pointer_position())) press();
    // Runs on each frame with nothing held, so a press cannot outlive the pointer even if no
    // release call arrives.
    if (!pointer_down()) release();
    if (in.mouse_wheel() != 0 && m_cam && !over_interface(in.mouse_position())) {
        // Only the sign of the wheel is used; the step depends on frame time. A 0.02 s frame moves
        // the holder 0.1, nearer for a positive wheel and farther for a negative one.
        const float step = engine::time().delta() * kWheelSpeed;
        const float z = m_cam->transform().local_position().z + (in.mouse_wheel() < 0 ? step : -step);
        set_holder_distance(std::clamp(z, kNearest, kFarthest));
    }
}

// Reads touches 0 and 1 without a check, so it may be called only with two or more touches, as
// update does.
void CamRootControl::pinch() {
    m_bIsDoubleFinger = true;
    const auto& touches = engine::input().touches();
    if (touches[0].phase != engine::TouchPhase::moved && touches[1].phase != engine::TouchPhase::moved)
        return;
    m_lastPt1 = touches[0].position;
    m_lastPt2 = touches[1].position;
    const float d = glm::length(m_lastPt1 - m_lastPt2);
    // The first sample of a pinch only stores the finger distance; there is nothing to compare it
    // with yet.
    if (m_dis == 0) {
        m_dis = d;
        return;
    }
    const float z = m_cam ? m_cam->transform().local_position().z : 0.0f;
    // Closing the fingers moves the holder away: from 300 to 200 pixels at z 1.0 gives 1.0 + 100 *
    // 0.001 = 1.1. Spreading them brings it nearer.
    const float next = std::clamp(z + (m_dis - d) * kZoomPerPixel, kNearest, kFarthest);
    m_dis = d;
    set_holder_distance(next);
}

void CamRootControl::drag() {
    // The double-finger flag keeps the finger left over from a pinch from turning the rig.
    const auto moved = m_drag.step(pointer_down() && m_press && !m_bIsDoubleFinger, pointer_position());
    if (!moved) return;
    // Moving 100 pixels to the right takes 20 degrees off y.
    m_angle.y -= moved->x * kTurnPerPixel;
    // Pitch and roll come from the transform, so a drag keeps the tilt of the current preset; y
    // comes from the running total in m_angle.
    const engine::Vec3 now = transform().local_euler_angles();
    transform().set_local_euler_angles({now.x, m_angle.y, now.z});
}

void CamRootControl::update() {
    follow_pointer_over_room();
    const engine::InputState& in = engine::input();
    m_InputCount = int(in.touch_count());
    if (m_InputCount >= 2) {
        pinch();
        return;
    }
    // Forgets the last finger distance, so the next pinch starts with a fresh sample instead of
    // jumping by the difference from the old one.
    m_dis = 0;
    // Cleared only once all fingers are up; going from two fingers to one keeps it set.
    if (m_InputCount == 0) m_bIsDoubleFinger = false;
    drag();
}
