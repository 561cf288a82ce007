#pragma once
// Textures of the scene effects: "flow_stripes" bright bands that a scrolling material runs along a
// conveyor or a beam (it repeats seamlessly both ways), "ripple_ring" the ring a water ripple spreads,
// "spot_pulse" the AR view's placing spot as a sheet of four frames of a widening ring,
// "billboard_star" the glowing star of a card that faces the camera,
// "ground_shadow" the soft dark blob under the heroine's feet, "photo_frame" the frame laid over the
// room's photos (clear in the middle).

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> effect_pictures();

}  // namespace content
