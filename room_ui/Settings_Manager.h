#pragma once
// The settings panel of the room: its buttons lead to the face-shape editor ("editRoles") and to the
// account login panel ("load_data"), and it holds the display-mode panel (show_mode). The room
// screen's settings button opens it over the room screen; "close_seting" brings the room screen back.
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
    engine::Ref<engine::SceneObject> m_login_panel;  // the account login panel, where the scene has one
    engine::Ref<engine::SceneObject> m_callTarget;   // shown again on close

    // Hides and remembers the caller, shows the panel and returns it.
    engine::SceneObject* OpenSettings(engine::SceneObject* caller);
    // "editRoles": the face-shape editor ("show_editRoles_gui"; from the room it is the dress-up
    // scene's); "load_data": the login panel; "close_seting": back to the caller.
    void click(engine::SceneObject* button);

    void awake() override { (void)claim_instance(); }
    void on_destroy() override { (void)release_instance(); }
};
