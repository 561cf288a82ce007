#pragma once
// Certification: the checks of the real-name form. A scene component of the loader scene with no
// behaviour of its own; the checks are static so the form and tests call them without one.
//
// Each check is false for an empty text and otherwise matches the whole text (UTF-8) against its
// pattern; a text that is not valid UTF-8 fails.

#include <string_view>

#include "engine/scene/component.h"

class Certification : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Certification";

    // Two to thirty characters: Latin letters with "." and "·", or CJK ideographs with "·".
    [[nodiscard]] static bool CheckRealName(std::string_view name);
    // An identity-card number: 18 characters with a birth year of 18xx, 19xx or 20xx to 39xx, or the
    // older 15 characters; a plausible month and day; the last character may be "X".
    [[nodiscard]] static bool CheckIDCard(std::string_view number);
    // Eight to eighteen letters, digits or ._@*~!,
    [[nodiscard]] static bool CheckPassWord(std::string_view password);
};
