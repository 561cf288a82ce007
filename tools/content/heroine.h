#pragma once
// The heroine "girl01": skeleton, body, both roles' heads and hair, eyes, selection frame and her
// breathing idle "Take 001".

#include "tools/content/model.h"

namespace content {

[[nodiscard]] Model heroine_model();

}  // namespace content
