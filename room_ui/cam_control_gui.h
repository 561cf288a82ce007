#pragma once
// cam_control_gui: an on-screen pad that moves, turns, raises and zooms a camera while one of its
// buttons is held (the names of move_ui.h); "close" brings the screen it came from back.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "room_ui/move_ui.h"

class cam_control_gui : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "cam_control_gui";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_main_gui;  // shown again on close
    float m_speed = 0.3f;
    engine::Ref<engine::SceneObject> m_root;  // moved and turned
    engine::Ref<engine::SceneObject> m_cam;   // zoomed and raised
    move_ui_type m_type = move_ui_type::mv_null;

    void press(engine::SceneObject* button);
    void release(engine::SceneObject* button);
    void click(engine::SceneObject* button);
    // What the held direction does this frame.
    void cam_control();

    void update() override { cam_control(); }
};
