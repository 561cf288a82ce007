#include "room_ui/ui_num_anim.h"

#include <cmath>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

void ui_num_anim::describe(engine::Fields& f) {
    f.add("m_target", &ui_num_anim::m_target);
    f.add("m_cur", &ui_num_anim::m_cur);
    f.add("m_speed", &ui_num_anim::m_speed);
    f.add("m_label", &ui_num_anim::m_label);
}

void ui_num_anim::update() {
    // The size of the step: a negative target counts down towards it, not away.
    const float step = std::fabs(engine::time().delta() * m_target / m_speed);
    if (std::fabs(m_target - m_cur) > step) m_cur += m_target > m_cur ? step : -step;
    // Lands once: a counter already at its target does not pulse again every frame. A gap of exactly
    // one step lands too, or the counter would stop one step short for good.
    if (m_cur != m_target && std::fabs(m_target - m_cur) <= step) {
        m_cur = m_target;
        play_scale_anim();
    }
    if (m_label) m_label->set_text(std::to_string(static_cast<int>(m_cur)));
}

void ui_num_anim::play_scale_anim() {
    if (!m_label) return;
    for (engine::TweenScale* pulse : m_label->object().get_components<engine::TweenScale>()) {
        pulse->set_enabled(true);
        pulse->play_forward();
        pulse->reset_to_beginning();
    }
}
