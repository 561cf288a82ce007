/*
 * Replaces only the fade step of the base's showing, choosing its direction by m_isHide and its
 * length by m_time.
 */
#include "room_ui/ui_show_hide_effect.h"

#include "core/sys.h"

void ui_show_hide_effect::describe(engine::Fields& f) {
    ui_show_hide::describe(f);
    f.add("m_isHide", &ui_show_hide_effect::m_isHide);
}

void ui_show_hide_effect::fade_in() {
    if (m_isHide)
        sys::add_alpha_anim(object(), m_time, 1.0f, 0.0f, 0.0f);
    else
        sys::add_alpha_anim(object(), m_time, 0.0f, 1.0f, 0.0f);
}
