/*
 * Drives the button with tweens and one per-frame turn. The light's pulse is begun once in start,
 * while the fly-in is begun again at each enable, and update only turns the pointer.
 */
#include "room_ui/ui_radar_button.h"

#include "engine/math/curve.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace {

using engine::Keyframe;

// Overshooting arrivals: the first two pieces at once, the third after a pause.
const engine::AnimationCurve& early_curve() {
    // Values are shares of the way: at 0.7 of the time a piece is 1.1 of the way, so one starting
    // at 59 stands near -5.9 before it settles at 0.
    static const engine::AnimationCurve curve(
        {Keyframe{0, 0}, Keyframe{0.7f, 1.1f}, Keyframe{0.8f, 0.95f}, Keyframe{1, 1}});
    return curve;
}

const engine::AnimationCurve& late_curve() {
    static const engine::AnimationCurve curve(
        {Keyframe{0, 0}, Keyframe{0.5f, 0}, Keyframe{0.7f, 1.05f}, Keyframe{0.8f, 0.98f}, Keyframe{1, 1}});
    return curve;
}

void fly_in(const engine::Ref<engine::SceneObject>& part, engine::Vec3 start,
            const engine::AnimationCurve& curve) {
    if (!part) return;
    // begin is given only the end, the parent's origin, so the piece has to stand at its start
    // first.
    part->transform().set_local_position(start);
    auto& tween = engine::TweenPosition::begin(*part, 0.6f, engine::Vec3(0.0f));
    tween.set_curve(curve);
}

}  // namespace

void ui_radar_button::describe(engine::Fields& f) {
    f.add("m_part_1", &ui_radar_button::m_part_1);
    f.add("m_part_2", &ui_radar_button::m_part_2);
    f.add("m_part_3", &ui_radar_button::m_part_3);
    f.add("m_light", &ui_radar_button::m_light);
    f.add("m_cur", &ui_radar_button::m_cur);
}

void ui_radar_button::start() {
    if (!m_light) return;
    auto& pulse = engine::TweenAlpha::begin(*m_light, 0.5f, 0.0f);
    // Half a second each way, so a full pulse takes one second.
    pulse.set_style(engine::Tweener::Style::ping_pong);
}

void ui_radar_button::on_enable() {
    fly_in(m_part_1, {0.0f, 59.0f, 0.0f}, early_curve());
    fly_in(m_part_2, {61.0f, 0.0f, 0.0f}, early_curve());
    fly_in(m_part_3, {150.0f, 150.0f, 0.0f}, late_curve());
}

void ui_radar_button::update() {
    // The minus sign makes the turn clockwise.
    if (m_cur) m_cur->transform().rotate_by({0.0f, 0.0f, -180.0f * engine::time().smooth_delta()});
}
