#pragma once
// SlotM_DemoGUI: the slot-machine demo's help, a fixed label in the top-left corner. Nothing answers
// the keys it names on its behalf.

#include "engine/imgui/gui.h"
#include "engine/scene/fields.h"

class SlotM_DemoGUI : public engine::GuiBehaviour {
  public:
    static constexpr const char* component_type_name = "SlotM_DemoGUI";
    static constexpr const char* help =
        " - Press ' Q ' to Start \n - ' E ' to Stop \n - ' Mouse ' to orbit camera";
    static void describe(engine::Fields&) {}

    void on_gui(engine::Gui& gui) override { gui.label({20, 20, 200, 200}, help); }
};
