/*
 * Looks up the dialog component on the referenced object once, at start, and hands it to the
 * message bus.
 */
#include "room_ui/ui_base.h"

#include "core/cmessage_center.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "room_ui/select_dialog_box.h"

void ui_base::describe(engine::Fields& f) {
    f.add("m_select_dialog_box", &ui_base::m_select_dialog_box);
}

void ui_base::start() {
    // An unset reference and an object without the component both end in the logged error.
    auto* dialog = m_select_dialog_box ? m_select_dialog_box->get_component<select_dialog_box>() : nullptr;
    if (!dialog) {
        engine::log_error("ui_base: m_select_dialog_box carries no select_dialog_box; dialogs will not open");
        return;
    }
    cmessage_center::join(dialog);
}
