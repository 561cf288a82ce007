#pragma once
// The little double's stage: when it starts it plays its story's label "start", which brings her on and
// has her say hello and smile; each of its buttons plays the label named like the button ("hello",
// "smile"). Her talking and smiling mouth is the mesh-morph face her unit's steps pick.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

namespace engine {
class SceneObject;
}

namespace demo {

class DoubleStage : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoDoubleStage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    std::string m_story = "little_double";  // the story file of data/streaming/config

    void start() override;
    void click(engine::SceneObject* button);
};

void register_double_demo_components();

}  // namespace demo
