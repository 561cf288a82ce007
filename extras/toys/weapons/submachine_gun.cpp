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
    widen_spread(engine::time().delta());
    add_effect();
    --m_bullet_num;
    if (m_bullet && m_gun_fire_effect)
        weapon_kit::fire_shot(m_shots, *m_bullet, *m_gun_fire_effect, m_rand.x);
    weapon_kit::play_audio(m_shoot_audio);
}
