#pragma once
// Popup: the base of the kit's popups, templates at "Popups/<name>" that a kit scene opens over
// itself (BaseScene::OpenPopup). A popup's template has a full-screen "shade" that takes every touch
// behind it and a "panel" that holds what it shows; opening fades the shade in and pops the panel
// up, closing does the reverse and then destroys the popup. Listeners hear it open and close.
//
// ClosePenal, bound to a popup's close button before its Close, makes that close leave the whole
// mini-game (GemlaneRoot::ClosePlayPanel).

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/ui/binding.h"

class BaseScene;

class Popup : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Popup";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<BaseScene> parentScene;
    engine::Ref<engine::SceneObject> shade;
    engine::Ref<engine::SceneObject> panel;

    engine::UICallbacks<Popup&> onOpen;
    engine::UICallbacks<Popup&> onClose;

    // Plays the closing; when it is gone from sight the close listeners run and the popup is destroyed.
    void Close();
    void FinishClose();
    void ClosePenal();
    [[nodiscard]] bool closing() const { return m_closing; }

    void start() override;
    void on_destroy() override;

  protected:
    // What the popup shows once its scene has set it up (after onOpen).
    virtual void on_open() {}

  private:
    bool m_closing = false;
};
