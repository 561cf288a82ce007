/*
 * Sets the button's state from the enable and disable callbacks, overriding whatever other code
 * gave it before.
 */
#include "room_ui/GameObjectRelated.h"

#include "engine/scene/scene_object.h"

void GameObjectRelated::describe(engine::Fields& f) {
    f.add("m_hideButton", &GameObjectRelated::m_hideButton);
}

void GameObjectRelated::on_enable() {
    if (m_hideButton) m_hideButton->set_active(true);
}

void GameObjectRelated::on_disable() {
    if (m_hideButton) m_hideButton->set_active(false);
}
