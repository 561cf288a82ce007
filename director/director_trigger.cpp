/*
 * Turns a click into a "play_director" message, and bus messages into enabled or disabled
 * colliders. The open state has no flag of its own: it lives in the colliders, which set_open
 * switches together. start joins the bus and the director's registry, and on_destroy undoes both
 * only if that happened.
 */
#include "director/director_trigger.h"

#include "core/cmessage_center.h"
#include "director/director.h"
#include "director/director_ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

void director_trigger::describe(engine::Fields& f) {
    f.add("m_director", &director_trigger::m_director);
}

void director_trigger::describe_methods(engine::Methods& m) {
    m.add("OnClick", &director_trigger::click);
}

void director_trigger::click() {
    if (!m_director.empty()) {
        const director_ref split = split_director_ref(m_director);
        auto play = std::make_shared<s_message>("play_director");
        play->m_string = {split.file, split.label};
        cmessage_center::post(std::move(play));
    }
    // Runs for an empty reference too, so such a trigger still closes on a click.
    set_open(false);
}

void director_trigger::set_open(bool open) {
    if (auto* sphere = object().get_component<engine::SphereCollider>()) sphere->set_enabled(open);
    if (auto* box = object().get_component<engine::BoxCollider>()) box->set_enabled(open);
}

void director_trigger::start() {
    director* stage = director::_instance.get();
    if (!stage || !cmessage_center::_instance) {
        set_enabled(false);
        return;
    }
    stage->add_object(object());
    cmessage_center::join(this);
    m_joined = true;
}

void director_trigger::on_destroy() {
    // Still false when start never ran or returned early; then there is nothing to undo.
    if (!m_joined) return;
    if (director* stage = director::_instance.get()) stage->remove_object(object());
    cmessage_center::leave(this);
}

void director_trigger::message(const std::shared_ptr<s_message>& m) {
    const std::string& key = m->m_type;
    if (key == "open_director_trigger") {
        if (m->string_at(0) != object().name()) return;
        set_open(true);
        // The new reference stays for later clicks; a message with a name alone keeps the old one.
        if (m->m_string.size() > 1) m_director = m->m_string[1];
    } else if (key == "close_director_trigger") {
        if (m->string_at(0) == object().name()) set_open(false);
    } else if (key == "open_director_alltrigger") {
        set_open(true);
    } else if (key == "close_director_alltrigger") {
        set_open(false);
    }
}
