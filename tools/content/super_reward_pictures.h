#pragma once
// The pictures of the super-reward ball game, the atlas "super_reward" of the built-in resources: the
// big glowing affection ball with a heart inside, the golden rays that turn behind it, the small
// heart each tap sends off, the round badge of the countdown and the plate under the counters. Drawn
// texel by texel; the same code always gives the same pixels.

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> super_reward_pictures();

}  // namespace content
