#pragma once
// chip_py throws a casino chip at `m_target` on the bus message "chip_py" (its first string, if any,
// the chip's value: "unit/item/chips/chip_<value>", else the 1k chip): a copy of the chip's template
// at the thrower, pushed towards the target with a force of 500 x the distance, give or take a tenth,
// while the thrower turns to a new random yaw within 20 degrees. chip_py_item is the chip: it clinks
// each time it starts touching something and goes on "remove_chip_py".

#include <memory>
#include <string>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class chip_py : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "chip_py";
    static constexpr const char* k_chip_folder = "unit/item/chips/chip_";
    static constexpr const char* k_default_value = "1k";
    static constexpr float k_force_per_unit = 500;
    static constexpr float k_yaw_range = 20;
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> m_target;

    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;
    // Throws one chip of that value; null when there is no such chip.
    engine::SceneObject* throw_chip(const std::string& value);
};

class chip_py_item : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "chip_py_item";
    static constexpr const char* k_clink = "sound/LM/player_act_21beton01";
    static void describe(engine::Fields& /*f*/) {}
    static void describe_methods(engine::Methods& m);

    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;
    void touched(engine::SceneObject* other);
};
