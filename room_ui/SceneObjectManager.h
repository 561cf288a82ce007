#pragma once
// SceneObjectManager: the room's decorations. The manager's object holds one ready-made object for
// every room object the shop sells (items of type 30), each named by its item id. It shows the ones
// the player owns and hides the others, hides the one an activity or a story uses while that shows a
// copy of its own, and shows one a story names. Bus keys: "Hide_Scene_Object" [item id] (the day for
// the activity's first needed item, "0" when it needs none; a story's command) and
// "Update_Scene_Object" [object name] (a story's command; shown whether owned or not). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class SceneObjectManager : public engine::Behaviour,
                           public IMessage,
                           public scene_singleton<SceneObjectManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "SceneObjectManager";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr int kRoomObjectType = 30;

    std::vector<engine::Ref<engine::SceneObject>> sceneObj;  // the room objects, in child order

    // Shows every owned room object; a bought one is shown at once by the shop.
    void ShowObject();
    // Shows the owned ones again, then hides the first named `id`.
    void HideSceneObject(const std::string& id);

    void awake() override { (void)claim_instance(); }
    void start() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override { (void)release_instance(); }
    void message(const std::shared_ptr<s_message>& message) override;

  private:
    [[nodiscard]] engine::SceneObject* first_named(const std::string& name) const;
    bool m_started = false;  // the bus is joined from start on, and again after a disable
};
