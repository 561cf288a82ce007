#pragma once
// AlertPopup: a notice with a title, a text and one button that closes it.

#include "engine/scene/ref.h"
#include "extras/match3/Popup.h"

namespace engine {
class UILabel;
}

class AlertPopup : public Popup {
  public:
    static constexpr const char* component_type_name = "AlertPopup";
    static void describe(engine::Fields& f);

    engine::Ref<engine::UILabel> titleText;
    engine::Ref<engine::UILabel> text;

    // An empty title keeps the template's.
    void SetText(const std::string& body, const std::string& title);
};
