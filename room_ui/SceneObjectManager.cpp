/*
 * Keeps a list of the child objects and switches them on or off by name. Starting fills the list
 * and hides every child, then ShowObject turns on those whose item the player holds. Bus messages
 * come in through message(), which relies on that list and on the same name lookup.
 */
#include "room_ui/SceneObjectManager.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/scene/scene_object.h"

void SceneObjectManager::describe(engine::Fields& /*f*/) {}

void SceneObjectManager::describe_methods(engine::Methods& m) {
    m.add("ShowObject", &SceneObjectManager::ShowObject);
}

void SceneObjectManager::start() {
    m_started = true;
    cmessage_center::join(this);
    sceneObj.clear();
    // Everything is hidden first because ShowObject only ever switches objects on.
    for (const auto& child : object().children()) {
        sceneObj.emplace_back(child.get());
        child->set_active(false);
    }
    ShowObject();
}

void SceneObjectManager::on_enable() {
    // Enabling before start does nothing here; start joins the bus itself.
    if (m_started) cmessage_center::join(this);
}

void SceneObjectManager::on_disable() {
    cmessage_center::leave(this);
}

engine::SceneObject* SceneObjectManager::first_named(const std::string& name) const {
    for (const auto& o : sceneObj)
        if (o && o->name() == name) return o.get();
    return nullptr;
}

void SceneObjectManager::ShowObject() {
    const std::vector<int>* ids = game_data::_instance().get_itemList(kRoomObjectType);
    if (!ids) return;
    const game_player& player = game_player::_instance();
    for (const int id : *ids) {
        const std::string name = std::to_string(id);
        // Only a negative count is skipped; 0 passes.
        if (player.get_item_num_json(name) < 0) continue;
        if (engine::SceneObject* o = first_named(name)) o->set_active(true);
    }
}

void SceneObjectManager::HideSceneObject(const std::string& id) {
    // Showing comes before hiding, so the previously hidden object returns and an id no child
    // bears, such as "0", hides nothing.
    ShowObject();
    if (engine::SceneObject* o = first_named(id)) o->set_active(false);
}

void SceneObjectManager::message(const std::shared_ptr<s_message>& message) {
    // Both branches read front(), which needs at least one string.
    if (message->m_string.empty()) return;
    if (message->m_type == "Hide_Scene_Object") {
        HideSceneObject(message->m_string.front());
    } else if (message->m_type == "Update_Scene_Object") {
        if (engine::SceneObject* o = first_named(message->m_string.front())) o->set_active(true);
    }
}
