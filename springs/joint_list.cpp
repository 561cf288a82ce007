/*
 * Flattens an object hierarchy into the caller's list, replacing whatever the list held before.
 */
#include "springs/joint_list.h"

#include <string>

#include "engine/log.h"

namespace bones {

void list_joints(engine::SceneObject& root, std::vector<engine::Ref<engine::SceneObject>>& joints) {
    std::vector<engine::SceneObject*> found = root.descendants(true);
    found.insert(found.begin(), &root);
    // The root is already in, so a size of 1 means no descendants; two descendants give 3 entries,
    // numbered 0 to 2.
    if (found.size() == 1) {
        joints = {&root};
        engine::log("Child not found");
        return;
    }
    joints.assign(found.begin(), found.end());
    for (std::size_t i = 0; i < found.size(); ++i)
        engine::log("Please proofread. / Array No= " + std::to_string(i) +
                    " / Object Name= " + found[i]->name());
}

}  // namespace bones
