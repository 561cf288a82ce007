/*
 * Starts a slide and a fade whenever the object is enabled and clears its alpha when it is
 * disabled. The resting place is taken once, so repeated showings do not drift.
 */
#include "room_ui/ui_show_hide.h"

#include "core/sys.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

void ui_show_hide::describe(engine::Fields& f) {
    f.add("m_add_position", &ui_show_hide::m_add_position);
    f.add("m_end_position", &ui_show_hide::m_end_position);
    f.add("m_time", &ui_show_hide::m_time);
    f.add("m_first", &ui_show_hide::m_first);
}

void ui_show_hide::on_enable() {
    engine::Transform& t = transform();
    // Taken only while m_first is set, before the offset is applied; stored as false, the
    // m_end_position from the scene is used.
    if (m_first) {
        m_end_position = t.local_position();
        m_first = false;
    }
    t.set_local_position(m_end_position + m_add_position);
    auto& slide = engine::Tweener::begin<engine::TweenPosition>(object(), m_time);
    slide.set_method(engine::Tweener::Method::ease_in_out);
    slide.from = m_end_position + m_add_position;
    slide.to = m_end_position;
    // Virtual, so a derived class replaces the fade and keeps the slide.
    fade_in();
}

void ui_show_hide::fade_in() {
    sys::add_alpha_anim(object(), 0.6f, 0.0f, 1.0f, 0.0f);
}

void ui_show_hide::on_disable() {
    if (auto* panel = object().get_component<engine::UIPanel>())
        panel->set_alpha(0);
    else if (auto* sprite = object().get_component<engine::UISprite>())
        sprite->set_alpha(0);
}
