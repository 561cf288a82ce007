/*
 * Switches the overlay object on and off and, while it is active in the scene, turns its icon a
 * little every frame.
 */
#include "core/Loading.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void Loading::describe(engine::Fields& f) {
    f.add("m_gui", &Loading::m_gui);
    f.add("m_loading", &Loading::m_loading);
}

void Loading::describe_methods(engine::Methods& m) {
    m.add("showGui", &Loading::showGui);
    m.add("hideGui", &Loading::hideGui);
}

void Loading::awake() {
    (void)claim_instance();
}

void Loading::showGui() {
    if (m_gui) m_gui->set_active(true);
}

void Loading::hideGui() {
    if (m_gui) m_gui->set_active(false);
}

void Loading::update() {
    // A parent switched off counts as hidden too, so the icon then keeps its angle.
    if (!m_gui || !m_gui->active_in_hierarchy() || !m_loading) return;
    // -60 degrees a second of game time: the icon stands still while the game is paused.
    const engine::Quat turn = engine::quat_from_euler({0, 0, -60.0f * engine::time().delta()});
    // Multiplying on the right turns the icon about its own z axis; a 0.02 s frame adds -1.2
    // degrees.
    m_loading->set_local_rotation(m_loading->local_rotation() * turn);
}

void Loading::on_destroy() {
    if (release_instance()) engine::destroy(&object());
}
