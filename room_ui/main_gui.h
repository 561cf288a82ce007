#pragma once
// main_gui: brings the room view back, a scene singleton (_instance). The day manager calls
// OpenMainVive when play starts, after the gift scene and when the schedule restarts; the first time
// in a run it tells a player without an adult real-name record how much play time is left today.

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class main_gui : public engine::Behaviour, public scene_singleton<main_gui, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "main_gui";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    bool isShow = true;                               // the notice has not shown yet
    engine::Ref<engine::SceneObject> m_selectedMode;  // the view shown last

    void OpenMainVive();
    // Entry points for bindings in the scene.
    void MYStart();
    void OpenStartGameVive();

    void awake() override;
    void on_destroy() override;

  private:
    void minors_notice();
};
