/*
 * Sends each request to the editor singleton that matches the design kind. The singleton is looked
 * up on every call, so no pointer to an editor is kept between calls.
 */
#include "editors/design_owners.h"

#include "core/sys.h"
#include "editors/MakeupPage.h"
#include "editors/PoseManager.h"
#include "engine/log.h"

namespace design_owners {

// A kind with no branch here returns nothing without a log line; a known kind whose editor is
// absent logs a warning first.
std::optional<std::string> current_code(int type) {
    if (type == eFileType_MAKEUP) {
        if (MakeupPage* page = MakeupPage::_instance.get()) return page->getMakeupData();
        engine::log_warning("design: no makeup page to take the look from");
    } else if (type == eFileType_POSE) {
        if (PoseManager* editor = PoseManager::_instance.get()) return editor->getPoseData();
        engine::log_warning("design: no pose editor to take the pose from");
    }
    return std::nullopt;
}

// False covers a refused code, an absent editor and an unknown kind alike.
bool load(int type, const std::string& code) {
    if (type == eFileType_MAKEUP) {
        if (MakeupPage* page = MakeupPage::_instance.get()) return page->loadMakeupData(code);
        engine::log_warning("design: no makeup page to apply the look");
    } else if (type == eFileType_POSE) {
        if (PoseManager* editor = PoseManager::_instance.get()) return editor->importPoseData(code);
        engine::log_warning("design: no pose editor to apply the pose");
    }
    return false;
}

}  // namespace design_owners
