#pragma once
// lr_tool: the short digest that seals a design code. A scene component only because the game keeps it
// as one; its hooks do nothing and the digest is static.

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class lr_tool : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "lr_tool";

    // Bytes 4 to 11 of the MD5 of the text's UTF-8 bytes, as 16 lower-case hex digits. It uses no key:
    // it finds damage and mismatched halves, not forgery.
    [[nodiscard]] static std::string MD5Encrypt(std::string_view text);
};
