#pragma once
// LocalizedLabel: gives the label on its object the text of a language key in the player's language
// when it wakes, so templates name their texts by key.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

class LocalizedLabel : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "LocalizedLabel";
    static void describe(engine::Fields& f);

    std::string key;

    void awake() override;
};
