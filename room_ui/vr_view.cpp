/*
 * Switches the view's objects on and off and tells the settings and the mode panel; each of the
 * three is skipped when it is absent.
 */
#include "room_ui/vr_view.h"

#include "engine/scene/scene_object.h"
#include "room_ui/Settings_Manager.h"
#include "room_ui/show_mode.h"

void vr_view::describe(engine::Fields& f) {
    f.add("m_view", &vr_view::m_view);
}

void vr_view::describe_methods(engine::Methods& m) {
    m.add("open", &vr_view::open);
    m.add("leave", &vr_view::leave);
}

void vr_view::open() {
    if (m_view) m_view->set_active(true);
    if (Settings_Manager* settings = Settings_Manager::_instance.get()) settings->CloseSettings();
}

void vr_view::leave() {
    if (m_view) m_view->set_active(false);
    // Only the mark is changed by name here; the view itself is already hidden above.
    if (show_mode* mode = show_mode::_instance.get()) mode->mark_by_name("DEF");
}
