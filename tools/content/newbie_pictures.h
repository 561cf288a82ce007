#pragma once
// The tutorial overlay's pictures, the atlas "newbie" of the built-in resources (written to
// resources/atlases/newbie/<name>.png of the content folder): "mask", the dim that lies over the room,
// darker toward its edges; "hand", the pointing hand, its fingertip at the top left; "ring", the glow
// around the spot to tap; "tip", the frame of a step's hint. Drawn texel by texel.

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> newbie_pictures();

}  // namespace content
