#pragma once
// s_part: one piece a character model wears: the slot it takes, its object (the skinned piece's own
// object, or the copy hung on a bone) and every object it added under the model's bones (bone copies
// and the children it hung on them). Taking the piece off removes exactly these.

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

struct s_part {
    std::string type;
    engine::Ref<engine::SceneObject> obj;
    std::vector<engine::Ref<engine::SceneObject>> bones;

    void add_bones(engine::SceneObject& bone) { bones.emplace_back(&bone); }
};
