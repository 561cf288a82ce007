/*
 * Carries a weapon from bus message to visible shot and back to idle copies. A weapon joins the
 * bus in start and passes the keys it hears to heard, while fire_shot and show_copy draw copies
 * from a pool. No copy is ever handed back: being switched off is what marks it free, whether its
 * switch_off_after timer or something else did that. A copy is prepared while off and switched on
 * last.
 */
#include "extras/toys/weapons/weapon_kit.h"

#include "core/cmessage_center.h"
#include "core/sys.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "extras/toys/weapons/bullet.h"

namespace weapon_kit {

void post(const char* key, float delay) {
    cmessage_center::post(key, delay);
}

void play_audio(const std::string& clip_path) {
    sys* hub = sys::_instance.get();
    if (!hub || clip_path.empty()) return;
    hub->play_sound(engine::Resources::load<engine::AudioClip>(clip_path));
}

void play_anim(const engine::Ref<engine::SceneObject>& holder, const std::string& state) {
    engine::logf("weapon: {}", state);
    if (!holder) return;
    if (auto* animator = holder->get_component<engine::Animator>()) animator->play(state);
}

void hold_posture(const engine::Ref<engine::SceneObject>& holder, float head, float body) {
    if (!holder) return;
    auto* animator = holder->get_component<engine::Animator>();
    if (!animator) return;
    animator->set_float("Head_Horizontal_f", head);
    animator->set_float("Body_Horizontal_f", body);
}

void place_with_spread(engine::SceneObject& shot, const engine::SceneObject& muzzle, float spread) {
    engine::Transform& t = shot.transform();
    t.set_position(muzzle.transform().position());
    t.set_rotation(muzzle.transform().rotation());
    engine::Vec3 euler = t.euler_angles();
    // Only the yaw changes: with a spread of 30, a muzzle facing 90 gives a shot between 60 and
    // 120.
    euler.y += engine::random().range_float(-spread, spread);
    t.set_euler_angles(euler);
}

engine::SceneObject& copy_pool::take(const engine::SceneObject& source, engine::SceneObject* parent,
                                     float life) {
    // Copies destroyed elsewhere read as null and must go first, since the loop below dereferences
    // the entries.
    std::erase_if(m_items, [](const engine::Ref<engine::SceneObject>& o) { return o == nullptr; });
    for (const auto& item : m_items) {
        // The first free copy is returned whatever source, parent or life was passed, so one pool
        // must serve one template and one life.
        if (!item->active_self()) {
            // A reused case starts still, not with the fall it had when it was switched off.
            if (auto* body = item->get_component<engine::Rigidbody>()) {
                body->set_velocity(engine::vec3_zero);
                body->set_angular_velocity(engine::vec3_zero);
            }
            return *item;
        }
    }
    engine::SceneObject& copy = engine::instantiate(source, parent);
    // Off before the timer is added, so on_enable first runs with the caller's life and not the
    // default of 1 second.
    copy.set_active(false);
    if (life > 0) copy.add_component<switch_off_after>().m_life = life;
    m_items.emplace_back(&copy);
    return copy;
}

engine::SceneObject& fire_shot(copy_pool& pool, const engine::SceneObject& projectile,
                               const engine::SceneObject& muzzle, float spread) {
    engine::SceneObject& shot = pool.take(projectile, nullptr);
    if (auto* b = shot.get_component<bullet>()) b->init();
    place_with_spread(shot, muzzle, spread);
    shot.set_active(true);
    return shot;
}

void show_copy(copy_pool& pool, const engine::SceneObject& source, engine::SceneObject* parent, float life) {
    engine::SceneObject& copy = pool.take(source, parent, life);
    copy.transform().set_position(source.transform().position());
    copy.transform().set_rotation(source.transform().rotation());
    copy.set_active(true);
}

void copy_pool::destroy_all() {
    for (const auto& item : m_items) {
        if (item) engine::Engine::current().destroy(*item);
    }
    m_items.clear();
}

void switch_off_after::describe(engine::Fields& f) {
    f.add("m_life", &switch_off_after::m_life);
}

void switch_off_after::update() {
    // With a life of 0.1 and frames of 0.05 s, the copy goes off on about the second update.
    m_left -= engine::time().delta();
    if (m_left <= 0) object().set_active(false);
}

void weapon::start() {
    cmessage_center::join(this);
}

void weapon::on_destroy() {
    cmessage_center::leave(this);
    // Projectiles are made without a parent, so they would outlive the weapon if not destroyed
    // here.
    m_shots.destroy_all();
    m_flashes.destroy_all();
    m_cases.destroy_all();
}

void weapon::message(const std::shared_ptr<s_message>& message) {
    // Keys are dropped, not queued: a firing weapon that is off when "end_fire" comes fires on
    // once it is back on.
    if (!object().active_self()) return;
    heard(message->m_type);
}

}  // namespace weapon_kit
