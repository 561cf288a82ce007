#pragma once
// The small figures the story names beside the heroine: "player_m", the player as a young man in a
// shirt and trousers, on her skeleton (so her clips move him) and shown small by his template; "mm"
// is the heroine's own model shown small in her own template, in other clothes.

#include "tools/content/model.h"

namespace content {

[[nodiscard]] Model player_model();

}  // namespace content
