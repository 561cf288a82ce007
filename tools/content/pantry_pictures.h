#pragma once
// The icons of what the shop's food and sundries booths sell: meals, drinks, snacks, cleaning
// things, room decorations and keepsakes ("ui/icon/<icon>"), painted as tiles of one set.

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> pantry_icons();

}  // namespace content
