#pragma once
// PlayEffect_onCamera: a tap on the room spawns its effect where the main camera's ray through the
// pointer meets the scene, turned like the object it hit. PlayTimeControl: a button handler that does
// nothing (the scene binds a button to it).

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class PlayEffect_onCamera : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "PlayEffect_onCamera";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> Effect;  // the effect's template

    void update() override;
};

class PlayTimeControl : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "PlayTimeControl";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_pop;

    void click(engine::SceneObject* /*button*/) {}
};
