#pragma once
// PosePage: the pose mode hub, from which the player opens the bone editor, the expression editor,
// the pose folder, the save dialog, the share panel and the photo camera. Dress-up scene singleton.

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}
class PoseManager;

class PosePage : public engine::Behaviour, public scene_singleton<PosePage, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "PosePage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<PoseManager> m_pose;
    engine::Ref<engine::SceneObject> m_gui;         // the hub
    engine::Ref<engine::SceneObject> m_callTarget;  // the page pose mode opened over

    // Opens pose mode over a page (hidden meanwhile): edit mode on, the hub shown.
    void openPoseMode(engine::SceneObject* caller);
    void showPoseMode();
    void click(engine::SceneObject* button);
    // The pose folder menu's entries: "new", "save", "list", "import", "share".
    void folderEvent(engine::SceneObject* entry);

    void awake() override;
    void on_destroy() override;
};
