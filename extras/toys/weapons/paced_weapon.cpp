/*
 * Holds what the paced weapons share: the firing effects, the spread and the magazine loop. A
 * derived weapon decides when to shoot and calls fire_round or its own add_bullet, and stop_fire
 * undoes what open_fire switched on. The muzzle effect's active state doubles as the record that a
 * burst is under way.
 */
#include "extras/toys/weapons/paced_weapon.h"

#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

void paced_weapon::describe_shared(engine::Fields& f) {
    f.add("m_gun_fire_effect", &paced_weapon::m_gun_fire_effect);
    f.add("m_bullet", &paced_weapon::m_bullet);
    f.add("m_bullet_case", &paced_weapon::m_bullet_case);
    // In `m_rand` x is the present spread and y its limit; in `m_shoot_time` x is the time left
    // and y the interval it restarts from.
    f.add("m_rand", &paced_weapon::m_rand);
    f.add("m_start_fire", &paced_weapon::m_start_fire);
    f.add("m_shoot_time", &paced_weapon::m_shoot_time);
    f.add("m_bullet_max", &paced_weapon::m_bullet_max);
    f.add("m_bullet_num", &paced_weapon::m_bullet_num);
    f.add("m_unit", &paced_weapon::m_unit);
    f.add("m_shoot_anim", &paced_weapon::m_shoot_anim);
    f.add("m_idle_anim", &paced_weapon::m_idle_anim);
    f.add("m_Head_Horizontal", &paced_weapon::m_Head_Horizontal);
    f.add("m_Body_Horizontal", &paced_weapon::m_Body_Horizontal);
}

void paced_weapon::on_enable() {
    hold_posture();
    weapon_kit::play_anim(m_unit, m_idle_anim);
}

void paced_weapon::hold_posture() {
    weapon_kit::hold_posture(m_unit, m_Head_Horizontal, m_Body_Horizontal);
}

void paced_weapon::shell_rate(float per_second, int at_most) {
    if (!m_bullet_case) return;
    if (auto* shells = m_bullet_case->get_component<engine::ParticleSystem>()) {
        shells->rate_over_time = per_second;
        shells->set_max_particles(at_most);
    }
}

void paced_weapon::open_fire(float shells_per_second, int shells_at_most) {
    // Called for every round, but an effect already on means the burst is open, so the shell rate
    // and shooting animation are set only on its first round.
    if (!m_gun_fire_effect || m_gun_fire_effect->active_self()) return;
    m_gun_fire_effect->set_active(true);
    shell_rate(shells_per_second, shells_at_most);
    weapon_kit::play_anim(m_unit, m_shoot_anim);
}

void paced_weapon::stop_fire() {
    if (m_gun_fire_effect) m_gun_fire_effect->set_active(false);
    // Zero for both the rate and the limit ends the shell stream; the next open_fire restores
    // them.
    shell_rate(0, 0);
    m_rand.x = 0;
    weapon_kit::play_anim(m_unit, m_idle_anim);
}

void paced_weapon::widen_spread(float dt) {
    // Adds a share of the limit per call: with y at 4 and a 0.02 s frame each round adds 0.08, so
    // about 50 rounds take it from 0 to full.
    if (m_rand.x < m_rand.y) m_rand.x += dt * m_rand.y;
}

void paced_weapon::fire_round(float shells_per_second, int shells_at_most) {
    // Widening comes before the shot, so even the first round of a burst can have some spread.
    widen_spread(engine::time().delta());
    open_fire(shells_per_second, shells_at_most);
    // There is no check for an empty weapon here; the caller must make sure a round is left.
    --m_bullet_num;
    if (m_bullet && m_gun_fire_effect)
        weapon_kit::fire_shot(m_shots, *m_bullet, *m_gun_fire_effect, m_rand.x);
}

void magazine_weapon::describe_magazine(engine::Fields& f) {
    describe_shared(f);
    f.add("m_reload_time", &magazine_weapon::m_reload_time);
    f.add("m_reload_anim", &magazine_weapon::m_reload_anim);
    f.add("m_switch", &magazine_weapon::m_switch);
    f.add("m_shoot_audio", &magazine_weapon::m_shoot_audio);
    f.add("m_reload_audio", &magazine_weapon::m_reload_audio);
}

void magazine_weapon::heard(std::string_view key) {
    if (key == "start_fire") {
        m_start_fire = true;
    } else if (key == "end_fire") {
        // Cleared before end_fire, whose job is the effects and the spread; left set, update would
        // go on shooting.
        m_start_fire = false;
        end_fire();
    } else if (key == "reload") {
        weapon_kit::play_anim(m_unit, m_reload_anim);
    }
}

void magazine_weapon::update() {
    const float dt = engine::time().delta();
    // Both clocks run at the same time, so a shot interval shorter than the reload adds no wait
    // after it.
    if (m_reload_time.x > 0) m_reload_time.x -= dt;
    if (m_shoot_time.x > 0) m_shoot_time.x -= dt;
    if (m_start_fire && m_reload_time.x <= 0 && m_shoot_time.x <= 0) add_bullet();
}

void magazine_weapon::reload() {
    m_reload_time.x = m_reload_time.y;
    // The rounds are back at once; it is the lock in `m_reload_time`.x that makes the reload take
    // time.
    m_bullet_num = m_bullet_max;
    weapon_kit::post("reload", m_reload_time.z);
    weapon_kit::play_audio(m_reload_audio);
}
