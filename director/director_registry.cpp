// The director's registries of units, objects and the objects scripts made, and the small operations
// on what they hold. Entries are weak: one whose object has gone reads empty and is passed over.

#include <algorithm>

#include "core/cmessage_center.h"
#include "core/sys.h"
#include "director/director.h"
#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "heroine/unit.h"

namespace {

using object_list = std::vector<engine::Ref<engine::SceneObject>>;

// When several live objects share a name, the one registered first wins. Inactive objects are
// found as well, which is what lets show_object bring back a hidden one.
engine::SceneObject* first_named(const object_list& list, std::string_view name) {
    for (const auto& entry : list) {
        if (engine::SceneObject* object = entry.get(); object && object->name() == name) return object;
    }
    return nullptr;
}

// Destroys the first entry that is `object` and drops it; false when there is none.
bool destroy_entry(object_list& list, engine::SceneObject& object) {
    const auto found = std::find(list.begin(), list.end(), engine::Ref<engine::SceneObject>(&object));
    if (found == list.end()) return false;
    // The object is destroyed while its entry still exists: the erase invalidates the iterator
    // through which it is reached.
    engine::destroy(found->get());
    list.erase(found);
    return true;
}

}  // namespace

// ---- units ----

engine::SceneObject* director::get_unit(std::string_view name) const {
    return first_named(m_units, name);
}

// Null means either that no live unit has the name or that the object found carries no unit
// component.
unit* director::get_unit_component(std::string_view name) const {
    engine::SceneObject* object = get_unit(name);
    return object ? object->get_component<unit>() : nullptr;
}

void director::add_unit(engine::SceneObject& object) {
    m_units.emplace_back(&object);
}

namespace {

// Compares identity, not names, so two units of the same name can both be registered.
bool registered(const object_list& list, const engine::SceneObject& object) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &object; });
}

}  // namespace

// A unit may already have been entered through add_unit, which doesn't check for duplicates. The
// test here avoids a second entry, which matters because destroy_entry drops just one.
void director::unit_started(unit& model) {
    if (!registered(m_units, model.object())) add_unit(model.object());
}

// Goes through destroy_entry, so a registered unit's object is destroyed along with its entry; an
// object that was not registered is left alone.
void director::unit_destroyed(unit& model) {
    remove_unit(model.object());
}

void director::remove_unit(engine::SceneObject& object) {
    destroy_entry(m_units, object);
}

// ---- objects ----

engine::SceneObject* director::get_object(std::string_view name) const {
    return first_named(m_objects, name);
}

void director::add_object(engine::SceneObject& object) {
    m_objects.emplace_back(&object);
}

// Destroys every object of that name, not just the first one get_object would return, and sweeps
// out entries whose object has gone on the way.
void director::remove_object(std::string_view name) {
    std::erase_if(m_objects, [name](const engine::Ref<engine::SceneObject>& entry) {
        engine::SceneObject* object = entry.get();
        if (!object) return true;
        if (object->name() != name) return false;
        engine::destroy(object);
        return true;
    });
}

// An object outside m_objects is destroyed only if a script made it; anything else is left
// untouched. Its entry in m_temp_objects stays behind, and remove_TempObject passes over it once
// it reads empty.
void director::remove_object(engine::SceneObject& object) {
    if (destroy_entry(m_objects, object)) return;
    for (const auto& made : m_temp_objects) {
        if (made.get() == &object) engine::destroy(&object);
    }
}

void director::remove_TempObject() {
    // The list is taken out before anything is destroyed, so the loop runs over a local copy and
    // m_temp_objects is already empty for new entries.
    const object_list made = std::exchange(m_temp_objects, {});
    for (const auto& entry : made) {
        if (engine::SceneObject* object = entry.get()) {
            // An object a script made may also stand in m_objects. destroy_entry then destroys it
            // and drops that entry; the direct call is for those found only in the temporary list,
            // so neither case destroys twice.
            if (!destroy_entry(m_objects, *object)) engine::destroy(object);
        }
    }
    // Both messages go out even when there was nothing to remove.
    cmessage_center::post("unlock_blink");
    auto face = std::make_shared<s_message>("face_name");
    face->m_string.emplace_back("girl01_smile02");
    cmessage_center::post(std::move(face));
}

void director::show_object(std::string_view name) {
    engine::SceneObject* object = get_object(name);
    if (!object) return;
    object->set_active(true);
    // "Pole" goes back to its parent's origin each time it is shown this way; other objects keep
    // the position they had. The overload with a position makes no such exception.
    if (name == "Pole") object->transform().set_local_position({0, 0, 0});
}

void director::show_object(std::string_view name, engine::Vec3 local_position) {
    engine::SceneObject* object = get_object(name);
    if (!object) return;
    object->set_active(true);
    object->transform().set_local_position(local_position);
}

void director::hide_object(std::string_view name) {
    if (engine::SceneObject* object = get_object(name)) object->set_active(false);
}

std::shared_ptr<engine::Texture> director::get_texture(std::string_view name) const {
    for (const std::string& path : m_textures) {
        // For a path without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path
        // is compared. The name has to include an extension if the path has one.
        const std::string_view file = std::string_view(path).substr(path.rfind('/') + 1);
        if (file != name) continue;
        // A path that fails to load doesn't end the search: a later one with the same file name
        // may still serve.
        if (auto texture = engine::Resources::load<engine::Texture>(path)) return texture;
    }
    return nullptr;
}

// ---- head, captions, recentring ----

void director::set_head_pos(engine::SceneObject* object) {
    // A null object keeps the previous one, so the position can be replaced here but not cleared;
    // set_head_angle does the same.
    if (object) m_head_pos = object;
}

void director::set_head_angle(engine::SceneObject* object) {
    if (object) m_head_angle = object;
}

void director::show_head_point(float delay) {
    cmessage_center::post("show_head_point", delay);
}

void director::hide_head_point(float delay) {
    cmessage_center::post("hide_head_point", delay);
}

void director::show_recenter() {
    if (m_recenter) m_recenter->set_active(true);
}

void director::hide_recenter() {
    if (m_recenter) m_recenter->set_active(false);
}

// Local angles, so the rotation of a parent is not included.
engine::Vec3 director::GetEulerAngles() const {
    return transform().local_euler_angles();
}

namespace {

// The fade runs even when the caption has no UILabel to take the text.
void fade_in_caption(engine::SceneObject* caption, const std::string& text) {
    if (!caption) return;
    if (auto* label = caption->get_component<engine::UILabel>()) label->set_text(text);
    sys::add_alpha_anim(*caption, 0.2f, 0, 1, 0);
}

}  // namespace

void director::set_film_label(const std::string& text) {
    fade_in_caption(m_film_label.get(), text);
}

void director::set_center_label(const std::string& text) {
    fade_in_caption(m_center_label.get(), text);
}
