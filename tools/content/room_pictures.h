#pragma once
// The pictures of the room screen, the atlas "room" of the built-in resources (the build writes them
// to resources/atlases/room/<name>.png of its content folder): the mood faces "xqzs_ic001" to
// "xqzs_ic0010", round button faces with a glyph for each page the screen opens, the affection bar,
// the clock's hands and the two heroines' portraits of the first start. Drawn texel by texel; the
// same code always gives the same pixels.

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> room_pictures();

}  // namespace content
