#pragma once
// The colour a sprite without a picture is drawn in: derived from its name, so one name always gets
// one colour and neighbouring buttons of a page look different until their art arrives.

#include <string_view>

#include "engine/math/color.h"

namespace engine {

[[nodiscard]] Color placeholder_colour(std::string_view name);

}  // namespace engine
