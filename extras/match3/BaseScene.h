#pragma once
// BaseScene: a kit scene (the level scene, the game scene) that opens popups over itself. A popup is
// instantiated from its template under the scene's "Popups" child, each new one drawn over the last,
// and told its scene before it starts.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class Popup;

class BaseScene : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "BaseScene";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> popupRoot;  // else the child named "Popups"

    // The popup of the template at `path` (e.g. "Popups/AlertPopup"), or null (logged) when the template
    // is missing or carries no popup of type T. `set_up` runs before the popup starts.
    template <class T>
    T* OpenPopup(const std::string& path, const std::function<void(T&)>& set_up = {}) {
        Popup* opened = open_popup(path);
        T* popup = dynamic_cast<T*>(opened);
        if (opened && !popup) refuse(*opened, path);
        if (popup && set_up) set_up(*popup);
        return popup;
    }
    // Closes the newest popup.
    void CloseCurrentPopup();
    [[nodiscard]] bool has_popup() const;
    template <class T>
    [[nodiscard]] T* current_popup() const {
        for (auto it = m_popups.rbegin(); it != m_popups.rend(); ++it) {
            if (auto* p = dynamic_cast<T*>(it->get())) return p;
        }
        return nullptr;
    }
    void forget(const Popup& popup);
    // An alert: a title, a text and a button that closes it.
    void OpenAlert(const std::string& text, const std::string& title = {});

    void awake() override;

  private:
    Popup* open_popup(const std::string& path);
    void refuse(Popup& popup, const std::string& path);

    std::vector<engine::Ref<Popup>> m_popups;
};
