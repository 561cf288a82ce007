#pragma once
// SwitchOpenSceneCamera: the room screen's scene-camera panel. A button named after a camera of the
// story camera set shows that camera behind the fade, with the schedule clock and the story scripts
// paused; "MainCamera" brings the room camera back behind the fade and lets the clock run again.

#include "engine/scene/component.h"
#include "engine/scene/methods.h"

class SwitchOpenSceneCamera : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "SwitchOpenSceneCamera";
    static void describe_methods(engine::Methods& m);

    void click(engine::SceneObject* button);
};
