#pragma once
// mini_gun: the rotary gun. "start_fire" spins it up (its start sound, and "start_shell" after
// `m_start_time`, which opens fire); it then fires every `m_shoot_time`.y seconds, one muzzle effect
// and a thick stream of shell cases while it fires, until its `m_bullet_num` rounds are gone for
// good (it has no reload).

#include <string>

#include "extras/toys/weapons/paced_weapon.h"

class mini_gun : public paced_weapon {
  public:
    static constexpr const char* component_type_name = "mini_gun";
    static constexpr float k_shells_per_second = 20;
    static constexpr int k_shells_at_most = 500;
    static void describe(engine::Fields& f);

    float m_start_time = 0;
    std::string m_start_audio, m_end_audio;

    void start() override;
    void update() override;
    void add_bullet();
    void end_fire() { stop_fire(); }

  private:
    void heard(std::string_view key) override;
};
