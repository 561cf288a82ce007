/*
 * Ties entries in the director's registry to component lifetime: start adds objects, on_destroy
 * removes the same ones, and each looks the director up anew because it may be absent at either
 * moment.
 */
#include "director/director_object.h"

#include "director/director.h"
#include "engine/scene/scene_object.h"

void director_object::describe(engine::Fields& f) {
    f.add("m_active", &director_object::m_active);
}

void director_object::start() {
    director* stage = director::_instance.get();
    if (!stage) return;
    stage->add_object(object());
    // Set only once add_object has run, so on_destroy skips an object that never entered the
    // registry.
    m_registered = true;
    object().set_active(m_active);
}

void director_object::on_destroy() {
    if (!m_registered) return;
    if (director* stage = director::_instance.get()) stage->remove_object(object());
}

void director_objects::describe(engine::Fields& f) {
    f.add("m_objects", &director_objects::m_objects);
}

void director_objects::start() {
    director* stage = director::_instance.get();
    if (!stage) return;
    for (const auto& listed : m_objects) {
        if (listed) stage->add_object(*listed);
    }
}

void director_objects::on_destroy() {
    director* stage = director::_instance.get();
    if (!stage) return;
    for (const auto& listed : m_objects) {
        if (listed) stage->remove_object(*listed);
    }
}
