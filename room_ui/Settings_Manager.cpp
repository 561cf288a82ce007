/*
 * Opens and closes the settings panel and routes its buttons. Opening hides the calling screen and
 * keeps it in m_callTarget, and closing shows that screen again. The panel steps aside for the
 * face editor or the login screen, and the login screen's callback brings it back.
 */
#include "room_ui/Settings_Manager.h"

#include "core/cmessage_center.h"
#include "core/core_neighbours.h"
#include "engine/scene/scene_object.h"
#include "room_ui/room_neighbours.h"
#include "room_ui/show_mode.h"

void Settings_Manager::describe(engine::Fields& f) {
    f.add("m_main_panel", &Settings_Manager::m_main_panel);
    f.add("m_callTarget", &Settings_Manager::m_callTarget);
}

void Settings_Manager::describe_methods(engine::Methods& m) {
    m.add("click", &Settings_Manager::click);
}

engine::SceneObject* Settings_Manager::OpenSettings(engine::SceneObject* caller) {
    // A null caller leaves the earlier m_callTarget in place, so closing still returns to that
    // one.
    if (caller) {
        m_callTarget = caller->ref();
        caller->set_active(false);
    }
    return show_panel();
}

engine::SceneObject* Settings_Manager::show_panel() {
    if (!m_main_panel) return nullptr;
    m_main_panel->set_active(true);
    if (ArManager* modes = ArManager::_instance.get()) modes->showArSetting();
    return m_main_panel.get();
}

void Settings_Manager::click(engine::SceneObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    if (name == "editRoles") {
        if (m_main_panel) m_main_panel->set_active(false);
        // The message goes out whether or not a face editor is registered.
        cmessage_center::post("show_editRoles_gui");
        // The room has no face editor of its own: the dress-up scene opens with it.
        if (room_face_editor* editor = room_neighbours::face_editor.get()) editor->open_face_editor();
    } else if (name == "load_data") {
        core_login_screen* login = core_neighbours::login_screen.get();
        // Tested before the panel is hidden, so without a login screen the player stays on the
        // settings.
        if (!login) {
            room_pages::say_not_open();
            return;
        }
        if (m_main_panel) m_main_panel->set_active(false);
        // The callback holds a Ref because the login screen can outlive this object; if the
        // settings are gone, it does nothing. It calls show_panel, not OpenSettings, so the
        // remembered caller is untouched.
        login->open_login([settings = engine::Ref<Settings_Manager>(this)] {
            if (Settings_Manager* back = settings.get()) back->show_panel();
        });
    } else if (name == "close_seting") {
        // Without this the panel would stay over the room screen for good.
        CloseSettings();
    }
}

void Settings_Manager::CloseSettings() {
    if (m_main_panel) m_main_panel->set_active(false);
    if (m_callTarget) m_callTarget->set_active(true);
}
