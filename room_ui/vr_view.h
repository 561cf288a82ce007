#pragma once
// vr_view: the head-mounted view. The display mode's "VR" button opens it (the mode panel itself only
// marks the button): the settings close to the room, whose camera is then the head, and the view's
// objects show: the gaze pointer (select_line) with its dwell ring and marker, and the view's own
// buttons in the room, which the gaze presses. Its leave button hides them and marks the normal
// view again. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class vr_view : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "vr_view";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_view;  // what shows while the view is on

    void open();
    void leave();
};
