/*
 * Moves, turns and hides objects over time, counting in seconds from the frame's delta so that the
 * pace does not depend on the frame rate. The shake takes its amplitude from the message bus and
 * the shadow finds its model through the director; the others work from their own fields.
 * Following in Attach happens in late_update(), after positions set in update().
 */
#include "room_ui/scene_motion.h"

#include "core/cmessage_center.h"
#include "director/director.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/sprite.h"

void shake::describe(engine::Fields& f) {
    f.add("m_shake", &shake::m_shake);
}

void shake::start() {
    cmessage_center::join(this);
}

// Pairs with join() in start(), so the centre does not keep a pointer to a destroyed shake.
void shake::on_destroy() {
    cmessage_center::leave(this);
}

void shake::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type == "shake_ui" && !message->m_floats.empty()) m_shake = message->m_floats.front();
}

// Each frame writes a random offset around zero over the local position. The object must therefore
// rest at its parent's origin, because both the shaking and the final reset discard any other
// place. An amplitude of 0.3 lasts 0.1 s.
void shake::update() {
    if (m_shake <= 0) return;
    engine::Random& random = engine::random();
    transform().set_local_position({random.range_float(-m_shake, m_shake),
                                    random.range_float(-m_shake, m_shake),
                                    random.range_float(-m_shake, m_shake)});
    m_shake -= 3 * engine::time().delta();
    if (m_shake <= 0) transform().set_local_position({0, 0, 0});
}

void hide_time::describe(engine::Fields& f) {
    f.add("m_time", &hide_time::m_time);
}

void hide_time::update() {
    // Covers both a time that has run out and one never set: an object with m_time at 0 is not
    // hidden at all.
    if (m_time <= 0) return;
    m_time -= engine::time().delta();
    if (m_time <= 0) object().set_active(false);
}

void shadow::describe(engine::Fields& f) {
    f.add("m_root", &shadow::m_root);
    f.add("m_unit", &shadow::m_unit);
}

void shadow::update() {
    // Her model is made after the room starts and is built anew on a scene load; the director lists it.
    if (!m_root && !m_unit.empty())
        if (director* story = director::_instance.get())
            m_root = engine::Ref<engine::SceneObject>(story->get_unit(m_unit));
    // A shadow left on the floor without what casts it would be plainly wrong.
    const bool shown = m_root && m_root->active_in_hierarchy();
    // Done before the return below, so that a missing root hides the blob too. The comparison
    // avoids setting a state the renderer already has.
    if (auto* blob = object().get_component<engine::Renderer>(); blob && blob->enabled() != shown)
        blob->set_enabled(shown);
    if (!m_root) return;
    const engine::Vec3 root = m_root->transform().position();
    transform().set_position({root.x, transform().position().y, root.z});
}

void Attach::describe(engine::Fields& f) {
    f.add("ropeEnd", &Attach::ropeEnd);
    f.add("bear", &Attach::bear);
    f.add("offset", &Attach::offset);
}

void Attach::late_update() {
    if (ropeEnd && bear) bear->transform().set_position(ropeEnd->transform().position() + offset);
}

void AuraRotate::describe(engine::Fields& f) {
    f.add("speed", &AuraRotate::speed);
    f.add("SpList", &AuraRotate::SpList);
    f.add("isUpdateSprite", &AuraRotate::isUpdateSprite);
}

void AuraRotate::describe_methods(engine::Methods& m) {
    m.add("UpdateAnimation", &AuraRotate::UpdateAnimation);
}

void AuraRotate::start() {
    if (!isUpdateSprite) return;
    // Names set in the scene are replaced when isUpdateSprite is on. The six pictures change every
    // 0.2 s, so a full round takes 1.2 s.
    SpList.clear();
    for (int i = 1; i <= 6; ++i) SpList.push_back("qmv_uigq_00" + std::to_string(i));
    // Called by its text name, which must match the one registered in describe_methods().
    invoke_repeating("UpdateAnimation", 0.05f, 0.2f);
}

void AuraRotate::on_enable() {
    // The random turn is added to the current rotation at every enabling, so auras shown together
    // start at unrelated angles.
    const float turn = float(engine::random().range_int(0, 360));
    transform().set_local_rotation(transform().local_rotation() * engine::quat_from_euler({0, 0, -turn}));
}

void AuraRotate::update() {
    const float turn = speed * engine::time().delta();
    transform().set_local_rotation(transform().local_rotation() * engine::quat_from_euler({0, 0, -turn}));
}

void AuraRotate::UpdateAnimation() {
    if (SpList.empty()) return;
    // Guards a list shorter than six, as the wrap below is fixed at six pictures: with four names,
    // index 4 goes back to 0 here.
    if (index >= int(SpList.size())) index = 0;
    if (auto* sprite = object().get_component<engine::UISprite>())
        sprite->set_sprite_name(SpList[std::size_t(index)]);
    if (++index > 5) index = 0;
}
