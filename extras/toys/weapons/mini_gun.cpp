/*
 * Adds a delayed start to the paced weapon: "start_shell" sets the flag update polls, and every
 * shot passes through fire_round, which also switches on the effect and shells.
 */
#include "extras/toys/weapons/mini_gun.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

void mini_gun::describe(engine::Fields& f) {
    describe_shared(f);
    f.add("m_start_time", &mini_gun::m_start_time);
    f.add("m_start_audio", &mini_gun::m_start_audio);
    f.add("m_end_audio", &mini_gun::m_end_audio);
}

void mini_gun::start() {
    paced_weapon::start();
    hold_posture();
}

void mini_gun::heard(std::string_view key) {
    if (key == "start_fire") {
        weapon_kit::post("start_shell", m_start_time);
        weapon_kit::play_audio(m_start_audio);
    } else if (key == "start_shell") {
        m_start_fire = true;
    } else if (key == "end_fire") {
        // Cleared here because end_fire stops the effects but does not touch the flag.
        m_start_fire = false;
        end_fire();
        weapon_kit::play_audio(m_end_audio);
    }
}

void mini_gun::update() {
    // Counts down even when not firing, so releasing and pressing again cannot beat the interval.
    if (m_shoot_time.x > 0) m_shoot_time.x -= engine::time().delta();
    if (m_start_fire && m_shoot_time.x <= 0) add_bullet();
}

void mini_gun::add_bullet() {
    m_shoot_time.x = m_shoot_time.y;
    if (m_bullet_num <= 0) {
        // An empty gun takes the stop path, so fire_round is reached only with a round left.
        end_fire();
        return;
    }
    fire_round(k_shells_per_second, k_shells_at_most);
}
