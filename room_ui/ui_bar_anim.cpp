/*
 * Moves a shown fill level towards a target share by a limited step per frame and writes it to a
 * sprite. set_val only changes the target; update does the moving, so a new target never makes the
 * bar jump.
 */
#include "room_ui/ui_bar_anim.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"

void ui_bar_anim::describe(engine::Fields& f) {
    f.add("m_bar", &ui_bar_anim::m_bar);
    f.add("m_target_val", &ui_bar_anim::m_target_val);
    f.add("m_cur_val", &ui_bar_anim::m_cur_val);
    f.add("m_speed", &ui_bar_anim::m_speed);
}

void ui_bar_anim::set_val(double target, double max) {
    // A bar without a maximum is empty rather than filled with infinity or NaN.
    m_target_val = max != 0 ? target / max : 0.0;
}

void ui_bar_anim::update() {
    const double step = m_speed * engine::time().delta();
    const double gap = m_target_val - m_cur_val;
    // Within one step it snaps, so it cannot swing around the target: with steps of 0.1 towards
    // 0.25 it goes 0.1, 0.2, 0.25. The abs here is the class's own, which keeps the fraction.
    if (abs(gap) <= step)
        m_cur_val = m_target_val;
    else
        m_cur_val += gap > 0 ? step : -step;
    if (auto* sprite = m_bar ? m_bar->get_component<engine::UISprite>() : nullptr) {
        sprite->set_fill_amount(static_cast<float>(m_cur_val));
    }
}
