/*
 * Turns the referenced object a little each frame, scaled by frame time so the speed does not
 * depend on frame rate.
 */
#include "room_ui/waitting_gui.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void waitting_gui::describe(engine::Fields& f) {
    f.add("m_show", &waitting_gui::m_show);
}

void waitting_gui::update() {
    if (m_show) m_show->transform().rotate_by({0.0f, 0.0f, -60.0f * engine::time().delta()});
}
