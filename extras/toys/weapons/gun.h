#pragma once
// gun: the rifle of the toy weapons. "start_fire" spins it up (its start sound, and "start_shell"
// after `m_start_time`, which opens fire); it then fires every `m_time`.y seconds, `m_bullet_sub`
// projectiles a shot, its spread growing towards `m_rand`.y; an empty magazine stops it and locks it
// for the reload, after which it waits for the next "start_fire". "end_fire" stops it.

#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "extras/toys/weapons/weapon_kit.h"

class gun : public weapon_kit::weapon {
  public:
    static constexpr const char* component_type_name = "gun";
    static void describe(engine::Fields& f);

    std::string m_start_audio;
    std::string m_end_audio;
    float m_start_time = 0;
    engine::Ref<engine::SceneObject> m_gun_fire_effect;
    engine::Ref<engine::SceneObject> m_bullet;
    bool m_auto = false;
    engine::Vec2 m_time{0.0f};
    engine::Vec2 m_rand{0.0f};
    bool m_start_fire = false;
    int m_bullet_max = 0;
    int m_bullet_num = 0;
    int m_bullet_sub = 0;
    engine::Ref<engine::SceneObject> m_unit;
    engine::Vec3 m_reload_time{0.0f};
    std::string m_shoot_anim, m_reload_anim, m_idle_anim;

    void update() override;
    void end_fire();
    void add_effect();
    void reload();
    void add_bullet();

  private:
    void heard(std::string_view key) override;
};
