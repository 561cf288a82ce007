#pragma once
// hand_gun: the pistol of the toy weapons. While "start_fire" holds it fires every `m_shoot_time`.y
// seconds, the holder's two shot states in turn, a muzzle flash and an ejected shell case each shot;
// an empty magazine reloads it (locked `m_reload_time`.y seconds) and it fires on afterwards unless
// "end_fire" came. Its spread stays what the scene set until the first stop, then 0.

#include "extras/toys/weapons/paced_weapon.h"

class hand_gun : public magazine_weapon {
  public:
    static constexpr const char* component_type_name = "hand_gun";
    static void describe(engine::Fields& f) { describe_magazine(f); }

    void add_bullet() override;
    void end_fire() override;
    void add_effect();
};
