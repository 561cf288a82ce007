/*
 * Supplies the single shot and the stop for the magazine weapon's loop, which calls add_bullet
 * when both its clocks allow.
 */
#include "extras/toys/weapons/hand_gun.h"

#include "engine/scene/scene_object.h"

void hand_gun::add_bullet() {
    m_shoot_time.x = m_shoot_time.y;
    if (m_bullet_num <= 0) {
        // `m_start_fire` is left alone here, so firing resumes by itself once the reload lock has
        // run out.
        end_fire();
        reload();
        return;
    }
    add_effect();
    // Picks the state name by turns: with `m_shoot_anim` "Shoot" and `m_switch` false, this shot
    // plays "Shoot1" and the next "Shoot0".
    const char* suffix = m_switch ? "0" : "1";
    m_switch = !m_switch;
    weapon_kit::play_anim(m_unit, m_shoot_anim + suffix);
    --m_bullet_num;
    if (m_bullet && m_gun_fire_effect)
        weapon_kit::fire_shot(m_shots, *m_bullet, *m_gun_fire_effect, m_rand.x);
    if (m_bullet_case) weapon_kit::show_copy(m_cases, *m_bullet_case, nullptr, weapon_kit::k_shell_life);
    weapon_kit::play_audio(m_shoot_audio);
}

void hand_gun::add_effect() {
    if (const engine::SceneObject* muzzle = m_gun_fire_effect.get()) {
        weapon_kit::show_copy(m_flashes, *muzzle, muzzle->parent(), weapon_kit::k_flash_life);
    }
}

void hand_gun::end_fire() {
    if (m_gun_fire_effect) m_gun_fire_effect->set_active(false);
    m_rand.x = 0;
}
