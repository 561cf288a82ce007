#pragma once
// The settings panel of the room: its buttons lead to the face-shape editor ("editRoles") and to the
// account login panel ("load_data"), and it holds the display-mode panel (show_mode). The room
// screen's settings button opens it over the room screen; "close_seting" brings the room screen back.
// The login panel is the loader's login screen, which lives through the whole run (core.login_screen):
// the room carries no second one; leaving it (as a guest, or signed in) brings the settings back.
// A room started on its own, without the loader, has none: the button says it is not open yet.
// A scene singleton. Main thread only.

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class Settings_Manager : public engine::Behaviour,
                         public scene_singleton<Settings_Manager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "Settings_Manager";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_main_panel;
    engine::Ref<engine::SceneObject> m_callTarget;  // shown again on close

    // Hides and remembers the caller, shows the panel and returns it.
    engine::SceneObject* OpenSettings(engine::SceneObject* caller);
    // "editRoles": the face-shape editor ("show_editRoles_gui"; from the room it is the dress-up
    // scene's); "load_data": the login panel; "close_seting": back to the caller.
    void click(engine::SceneObject* button);
    // Hides the panel and shows the caller again.
    void CloseSettings();

    void awake() override { (void)claim_instance(); }
    void on_destroy() override { (void)release_instance(); }

  private:
    // The panel, and the display modes it wants.
    engine::SceneObject* show_panel();
};
