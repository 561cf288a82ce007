/*
 * Bus messages open and close fire, while update does the timing and shooting. "start_fire" only
 * schedules "start_shell", and that message sets `m_start_fire`, which update polls. Each shot
 * goes through add_bullet, which closes fire and starts the reload when the last round leaves.
 */
#include "extras/toys/weapons/gun.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

void gun::describe(engine::Fields& f) {
    f.add("m_start_audio", &gun::m_start_audio);
    f.add("m_end_audio", &gun::m_end_audio);
    f.add("m_start_time", &gun::m_start_time);
    f.add("m_gun_fire_effect", &gun::m_gun_fire_effect);
    f.add("m_bullet", &gun::m_bullet);
    f.add("m_auto", &gun::m_auto);
    f.add("m_time", &gun::m_time);
    f.add("m_rand", &gun::m_rand);
    f.add("m_start_fire", &gun::m_start_fire);
    f.add("m_bullet_max", &gun::m_bullet_max);
    f.add("m_bullet_num", &gun::m_bullet_num);
    f.add("m_bullet_sub", &gun::m_bullet_sub);
    f.add("m_unit", &gun::m_unit);
    f.add("m_reload_time", &gun::m_reload_time);
    f.add("m_shoot_anim", &gun::m_shoot_anim);
    f.add("m_reload_anim", &gun::m_reload_anim);
    f.add("m_idle_anim", &gun::m_idle_anim);
}

void gun::heard(std::string_view key) {
    if (key == "start_fire") {
        weapon_kit::post("start_shell", m_start_time);
        weapon_kit::play_audio(m_start_audio);
    } else if (key == "start_shell") {
        m_start_fire = true;
    } else if (key == "end_fire") {
        end_fire();
        weapon_kit::play_audio(m_end_audio);
    } else if (key == "reload") {
        weapon_kit::play_anim(m_unit, m_reload_anim);
    }
}

void gun::update() {
    const float dt = engine::time().delta();
    // The reload lock returns before the shot clock, so no time towards the next shot builds up
    // during it.
    if (m_reload_time.x > 0) {
        m_reload_time.x -= dt;
        return;
    }
    if (!m_start_fire) return;
    m_time.x += dt;
    // With `m_time`.y at 0.1 and frames of 0.04 s, x reaches 0.04, 0.08, then 0.12 and fires on
    // the third frame; the reset to 0 drops the extra 0.02.
    if (m_time.y > m_time.x) return;
    m_time.x = 0;
    add_bullet();
    // Grows only on frames that fire, after the shot, so the first shot uses the spread as it
    // stood. The last step can carry x slightly past y.
    if (m_rand.x < m_rand.y) m_rand.x += dt * 10;
}

void gun::add_bullet() {
    // Automatic fire keeps the one muzzle effect on until end_fire; otherwise each shot shows a
    // short-lived copy.
    if (m_auto) {
        if (m_gun_fire_effect) m_gun_fire_effect->set_active(true);
    } else {
        add_effect();
    }
    weapon_kit::play_anim(m_unit, m_shoot_anim);
    // One round per shot, however many projectiles `m_bullet_sub` sends out.
    --m_bullet_num;
    if (const engine::SceneObject* muzzle = m_gun_fire_effect.get(); muzzle && m_bullet) {
        for (int i = 0; i < m_bullet_sub; ++i) weapon_kit::fire_shot(m_shots, *m_bullet, *muzzle, m_rand.x);
    }
    if (m_bullet_num <= 0) {
        // end_fire clears `m_start_fire`, so the refilled gun stays quiet after the lock until
        // another "start_shell".
        end_fire();
        reload();
    }
}

void gun::add_effect() {
    if (const engine::SceneObject* muzzle = m_gun_fire_effect.get()) {
        weapon_kit::show_copy(m_flashes, *muzzle, muzzle->parent(), weapon_kit::k_flash_life);
    }
}

void gun::end_fire() {
    m_start_fire = false;
    if (m_gun_fire_effect) m_gun_fire_effect->set_active(false);
    if (m_auto) m_rand.x = 0;
}

void gun::reload() {
    m_time.x = 0;
    // y is how long the gun is locked, z the delay before "reload" is posted to play the
    // animation.
    m_reload_time.x = m_reload_time.y;
    m_bullet_num = m_bullet_max;
    weapon_kit::post("reload", m_reload_time.z);
}
