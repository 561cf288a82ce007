#pragma once
// other_language: on a fixed label of a scene; when it starts, the label shows the language text of
// its key (a key without a text leaves the label's own text), and a label named "gril_name" shows the
// heroine's name.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

class other_language : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "other_language";
    static void describe(engine::Fields& f);

    std::string text;  // the language key; empty for none

    void start() override;
};
