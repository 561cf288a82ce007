#pragma once
// director_trigger: makes a scene object clickable so that a click plays a story script. The object
// carries a sphere collider, a box collider or both; the trigger is open while they are enabled, and a
// click closes it (the script plays once until a script opens it again with "open_director_trigger").
// The engine delivers a click on the collider as the named method "OnClick".
//
// Bus keys: "open_director_trigger" [name, reference (optional)] and "close_director_trigger" [name]
// act on the trigger of that object name; "open_director_alltrigger" and "close_director_alltrigger"
// on every trigger. The trigger enters its object in the director's object registry while it lives.

#include <memory>
#include <string>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

class director_trigger : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "director_trigger";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    std::string m_director;  // "file,label" played on a click

    void click();
    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

  private:
    void set_open(bool open);
    bool m_joined = false;
};
