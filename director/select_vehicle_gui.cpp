/*
 * Shows a three-way choice when its bus message arrives, then turns the clicked button into a
 * script to play. The message handler fills m_vehicles in argument order and click reads it by
 * index, so both must keep the same order.
 */
#include "director/select_vehicle_gui.h"

#include "core/cmessage_center.h"
#include "core/sys.h"
#include "director/director_ref.h"
#include "engine/scene/scene_object.h"

void select_vehicle_gui::describe(engine::Fields& f) {
    f.add("m_vehicles", &select_vehicle_gui::m_vehicles);
}

void select_vehicle_gui::describe_methods(engine::Methods& m) {
    m.add("click", &select_vehicle_gui::click);
}

void select_vehicle_gui::awake() {
    cmessage_center::join(this);
    object().set_active(false);
}

void select_vehicle_gui::on_destroy() {
    cmessage_center::leave(this);
}

void select_vehicle_gui::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type != "select_vehicle") return;
    m_vehicles.clear();
    object().set_active(true);
    for (int i = 0; i < 3; ++i) {
        if (engine::SceneObject* item = object().find_child(std::to_string(i))) {
            sys::add_alpha_anim(*item, 1.0f, 0.0f, 1.0f, 0.2f * float(i));
            sys::add_pos_anim(*item, 1.0f, engine::Vec3(0, 100, 0), 0.2f * float(i));
        }
        // Pushed even when the item or the argument is missing, so the list ends with three
        // entries. Given one argument, entries 1 and 2 are empty, and choosing them hides the
        // chooser without playing a script.
        m_vehicles.push_back(std::size_t(i) < message->m_string.size() ? message->m_string[i]
                                                                       : std::string());
    }
}

void select_vehicle_gui::click(engine::SceneObject* clicked) {
    const std::string name = clicked ? clicked->name() : std::string();
    // A null click has an empty name and so answers 0.
    const std::size_t answer = name == "select_2" ? 2 : name == "select_1" ? 1 : 0;
    if (answer < m_vehicles.size() && !m_vehicles[answer].empty()) post_play_director(m_vehicles[answer]);
    object().set_active(false);
}
