#pragma once
// The editor's automatic joint list of the chain tools: every object under a root, root first, depth
// first, each entry logged for the author to proofread ("Child not found" when the root stands alone).

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace bones {

void list_joints(engine::SceneObject& root, std::vector<engine::Ref<engine::SceneObject>>& joints);

}  // namespace bones
