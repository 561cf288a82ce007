#pragma once
// submachine_gun: fires every `m_shoot_time`.y seconds while "start_fire" holds, one muzzle effect
// and a stream of shell cases from its emitter while it fires, its spread widening to `m_rand`.y; an
// empty magazine reloads it and it fires on afterwards unless "end_fire" came.

#include "extras/toys/weapons/paced_weapon.h"

class submachine_gun : public magazine_weapon {
  public:
    static constexpr const char* component_type_name = "submachine_gun";
    static constexpr float k_shells_per_second = 10;
    static constexpr int k_shells_at_most = 100;
    static void describe(engine::Fields& f) { describe_magazine(f); }

    void start() override;
    void add_bullet() override;
    void end_fire() override { stop_fire(); }
};
