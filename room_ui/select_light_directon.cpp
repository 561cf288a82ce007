/*
 * Keeps a group of buttons exclusive without any of them knowing the others: a click only posts
 * the button's name, and each joined instance, the sender included, switches itself when that
 * message arrives.
 */
#include "room_ui/select_light_directon.h"

#include "core/cmessage_center.h"
#include "engine/scene/scene_object.h"

void select_light_directon::describe(engine::Fields& f) {
    f.add("m_light", &select_light_directon::m_light);
}

void select_light_directon::describe_methods(engine::Methods& m) {
    m.add("click", &select_light_directon::click);
}

void select_light_directon::start() {
    cmessage_center::join(this);
}

void select_light_directon::on_destroy() {
    cmessage_center::leave(this);
}

void select_light_directon::click(engine::SceneObject* button) {
    auto message = std::make_shared<s_message>("select_light_directon");
    message->m_string = {name(), button ? button->name() : std::string()};
    cmessage_center::post(std::move(message));
}

void select_light_directon::message(const std::shared_ptr<s_message>& message) {
    // The empty check has to come before front(), which needs at least one string.
    if (message->m_type != "select_light_directon" || message->m_string.empty()) return;
    const bool chosen = message->m_string.front() == name();
    if (m_light) m_light->set_active(chosen);
    mark(chosen);
}

void select_light_directon::on_enable() {
    // The light's own state decides, so the marker is right even if it changed meanwhile.
    mark(m_light && m_light->active_self());
}

void select_light_directon::mark(bool lit) {
    if (engine::SceneObject* marker = object().find("Light")) marker->set_active(lit);
}
