#pragma once
// The pictures of the match-3 mini-game, the atlas "match3" of the built-in resources (the build writes
// them to resources/atlases/match3/<name>.png of its content folder): six gems of six shapes and colours with
// their line, bomb and colour-bomb forms, the board's cells, ice and stone, effects (sparks, beams, rings,
// shards), stars, icons of diamonds, affection, coins and boosters, the level track's nodes, and the
// faces of panels and buttons. Drawn texel by texel; the same code always gives the same pixels.

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> match3_pictures();

}  // namespace content
