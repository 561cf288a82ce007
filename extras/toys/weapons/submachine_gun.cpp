/*
 * Each add_bullet call restarts the shot countdown, then fires one round or, with none left, stops
 * the muzzle effect and reloads.
 */
#include "extras/toys/weapons/submachine_gun.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

void submachine_gun::start() {
    magazine_weapon::start();
    hold_posture();
}

void submachine_gun::add_bullet() {
    m_shoot_time.x = m_shoot_time.y;
    if (m_bullet_num <= 0) {
        end_fire();
        reload();
        return;
    }
    fire_round(k_shells_per_second, k_shells_at_most);
    weapon_kit::play_audio(m_shoot_audio);
}
