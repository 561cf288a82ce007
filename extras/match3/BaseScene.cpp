/*
 * Opens popups from templates and keeps them in a list, oldest first, that decides their drawing
 * depth and which one closes next. OpenPopup() in the header calls open_popup(), then either runs
 * the caller's set-up or hands a popup of the wrong kind to refuse(). The list holds references
 * that can go null, so its readers check each entry.
 */
#include "extras/match3/BaseScene.h"

#include <algorithm>

#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/panel.h"
#include "extras/match3/AlertPopup.h"
#include "extras/match3/Popup.h"

namespace {
// Popups draw over the scene and each over the one before it.
constexpr int kFirstPopupDepth = 300;
constexpr int kDepthPerPopup = 10;
}  // namespace

void BaseScene::describe(engine::Fields& f) {
    f.add("popupRoot", &BaseScene::popupRoot);
}

void BaseScene::awake() {
    if (!popupRoot) {
        if (auto* o = object().find_child("Popups")) popupRoot = o->ref();
    }
}

Popup* BaseScene::open_popup(const std::string& path) {
    const auto prefab = engine::Resources::load<engine::Prefab>(path);
    if (!prefab) {
        engine::log_errorf("{}: no popup template \"{}\"", type_name(), path);
        return nullptr;
    }
    engine::SceneObject& made = engine::instantiate(*prefab, popupRoot ? popupRoot.get() : &object());
    auto* popup = made.get_component<Popup>();
    if (!popup) {
        engine::log_errorf("{}: the template \"{}\" has no popup", type_name(), path);
        engine::destroy(&made);
        return nullptr;
    }
    // Dead entries go before the size is used for the depth: with two popups still listed, the new
    // one gets 300 + 10 * 2 = 320.
    std::erase_if(m_popups, [](const engine::Ref<Popup>& p) { return !p; });
    if (auto* panel = made.get_component<engine::UIPanel>()) {
        panel->set_depth(kFirstPopupDepth + kDepthPerPopup * int(m_popups.size()));
    }
    popup->parentScene = engine::Ref<BaseScene>(this);
    m_popups.push_back(engine::Ref<Popup>(popup));
    return popup;
}

void BaseScene::refuse(Popup& popup, const std::string& path) {
    engine::log_errorf("{}: the popup \"{}\" is not of the kind asked for", type_name(), path);
    // open_popup() has already listed the popup, so it is taken off before its object is
    // destroyed.
    forget(popup);
    engine::destroy(&popup.object());
}

void BaseScene::CloseCurrentPopup() {
    for (auto it = m_popups.rbegin(); it != m_popups.rend(); ++it) {
        // Popups already closing are skipped, so a second call during a closing animation reaches
        // the next one down.
        if (*it && !(*it)->closing()) {
            (*it)->Close();
            return;
        }
    }
}

bool BaseScene::has_popup() const {
    // A popup that is still closing no longer counts as open.
    return std::ranges::any_of(m_popups, [](const engine::Ref<Popup>& p) { return p && !p->closing(); });
}

void BaseScene::forget(const Popup& popup) {
    std::erase_if(m_popups, [&](const engine::Ref<Popup>& p) { return !p || p.get() == &popup; });
}

void BaseScene::OpenAlert(const std::string& text, const std::string& title) {
    OpenPopup<AlertPopup>("Popups/AlertPopup", [&](AlertPopup& alert) { alert.SetText(text, title); });
}
