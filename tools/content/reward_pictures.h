#pragma once
// The reward bubbles' pictures (the atlas "reward"): the glass of a bubble in two tints, the glow of a
// full bubble and the six ripple frames of its gauge in pink (affection) and blue (diamonds); the six
// frames of the award page's spinning aura ("qmv_uigq_001".."qmv_uigq_006").

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> reward_pictures();

}  // namespace content
