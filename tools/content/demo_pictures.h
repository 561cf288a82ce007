#pragma once
// The body-map demo's pictures (written to resources/textures/demos/<name>.png of the content folder):
// four patterns the body map can take, each also its button's picture ("map_dots", "map_stripes",
// "map_checks", "map_hearts": the pattern in colour over a clear ground, so the body's own colour
// shows between), and "map_frame", a gold ring with a clear middle that marks the chosen button.

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> demo_pictures();

}  // namespace content
