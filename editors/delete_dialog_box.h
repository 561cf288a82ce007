#pragma once
// delete_dialog_box: a confirmation for deleting a pose, with a text, a picture and a yes button whose
// action the opener gives. No page of the game opens it yet. Room-scene singleton.

#include <functional>
#include <string>

#include "core/scene_singleton.h"
#include "editors/editors_ui.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace engine

class delete_dialog_box : public engine::Behaviour,
                          public scene_singleton<delete_dialog_box, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "delete_dialog_box";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UILabel> m_des;
    engine::Ref<engine::UITexture> m_icon;
    engine::Ref<engine::SceneObject> m_doubleYes;
    engine::Ref<engine::SceneObject> m_gui;
    remembered_page m_callTarget;

    // Shows the dialog over `target` with the text and the built-in picture "ui/icon/<texName>";
    // `yesEvent` runs when yes is pressed (an earlier opening's action is dropped).
    void openPoseDeleteDialog(engine::SceneObject* target, const std::string& content,
                              std::function<void()> yesEvent, const std::string& texName);
    // Any button closes the dialog; yes also runs its action.
    void click(engine::SceneObject* button);

    void awake() override;
    void on_destroy() override;

  private:
    std::function<void()> m_yes;
};
