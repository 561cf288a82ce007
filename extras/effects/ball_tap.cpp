/*
 * Detects a tap, casts a ray from the main camera through it, and runs the bound callbacks if the
 * ray hits the ball. start() turns the configured target and method into one more binding in
 * m_list. update() asks isClick() first and stores the touch count and position last, because both
 * the test and the tap's place depend on the previous frame's values.
 */
#include "extras/effects/ball_tap.h"

#include "core/sys.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

void OnMouseCilick::describe(engine::Fields& f) {
    f.add("m_DelegateTarget", &OnMouseCilick::m_DelegateTarget);
    f.add("m_MethodName", &OnMouseCilick::m_MethodName);
    f.add("m_list", &OnMouseCilick::m_list);
}

void OnMouseCilick::start() {
    engine::Component* target = m_DelegateTarget.get();
    if (!target || m_MethodName.empty()) return;
    engine::UIEventBinding call;
    call.target = engine::Ref<engine::SceneObject>(&target->object());
    call.component = target->type_name();
    call.method = m_MethodName;
    // Goes behind the entries m_list already holds.
    m_list.push_back(std::move(call));
}

bool OnMouseCilick::isClick() const {
    const engine::InputState& in = engine::input();
    if (engine::device().platform() == engine::Platform::WindowsEditor) return in.mouse_button(0);
    // Any drop in the count is a tap: from two fingers to one counts too, and the ray then goes
    // through the finger still down.
    return int(in.touch_count()) < m_fingerCount || in.mouse_button_up(0);
}

void OnMouseCilick::update() {
    const engine::InputState& in = engine::input();
    if (isClick()) {
        if (const engine::Camera* cam = engine::Camera::main()) {
            // A lifted finger is gone by the frame its count drops: it tapped where it was last seen.
            const bool lifted = int(in.touch_count()) < m_fingerCount;
            const engine::Vec2 pointer = !in.touches().empty() ? in.touches().front().position
                                         : lifted              ? m_last_touch
                                                               : in.mouse_position();
            engine::RaycastHit hit;
            if (engine::physics().raycast(cam->screen_point_to_ray(pointer), hit)) {
                const std::string& hit_name = hit.object().name();
                engine::logf("OnMouseCilick: tapped {}", hit_name);
                if (hit_name == kBallName) {
                    engine::call_bindings(m_list, {});
                    if (sys* hub = sys::_instance.get()) hub->stop_sound();
                }
            }
        }
    }
    // Must stay after the test above; stored earlier, the count could never look lower than the
    // last one.
    m_fingerCount = int(in.touch_count());
    if (!in.touches().empty()) m_last_touch = in.touches().front().position;
}
