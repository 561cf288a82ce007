#pragma once
// select_vehicle_gui: the story's three-way chooser. "select_vehicle" [three script references] shows
// it with its items "0", "1" and "2" fading and sliding in one after another; the buttons "select_1"
// and "select_2" play the second and third script, any other the first. Like the call popup it starts
// shown, joins the bus and hides itself.

#include <memory>
#include <string>
#include <vector>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

class select_vehicle_gui : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "select_vehicle_gui";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    std::vector<std::string> m_vehicles;  // the script references of the choice on show

    void click(engine::SceneObject* clicked);

    void awake() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;
};
