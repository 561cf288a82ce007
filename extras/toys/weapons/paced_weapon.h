#pragma once
// The weapons that fire on a shot countdown (the hand gun, the submachine gun, the mini gun): the
// fields they share, the holder's posture when they come on, and the shell emitter some of them run
// while firing. magazine_weapon adds the reload lock of the hand gun and the submachine gun, which
// resume firing by themselves once it has run out unless "end_fire" came meanwhile.

#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "extras/toys/weapons/weapon_kit.h"

class paced_weapon : public weapon_kit::weapon {
  public:
    engine::Ref<engine::SceneObject> m_gun_fire_effect;
    engine::Ref<engine::SceneObject> m_bullet;
    engine::Ref<engine::SceneObject> m_bullet_case;
    engine::Vec2 m_rand{0.0f};
    bool m_start_fire = false;
    engine::Vec2 m_shoot_time{0.0f};
    int m_bullet_max = 0;
    int m_bullet_num = 0;
    engine::Ref<engine::SceneObject> m_unit;
    std::string m_shoot_anim, m_idle_anim;
    float m_Head_Horizontal = 0;
    float m_Body_Horizontal = 0;

    void on_enable() override;

  protected:
    static void describe_shared(engine::Fields& f);
    void hold_posture();
    // The shell emitter of `m_bullet_case`: particles a second and at most alive.
    void shell_rate(float per_second, int at_most);
    // Switches the muzzle effect on when it is off, starting the shells and the shot state.
    void open_fire(float shells_per_second, int shells_at_most);
    // Stops the muzzle effect and the shells, and goes back to the idle state.
    void stop_fire();
    // Spread grows by the frame time x its limit, up to the limit.
    void widen_spread(float dt);
    // One round of a magazine: the spread widens, the muzzle and shells run, and a shot flies.
    void fire_round(float shells_per_second, int shells_at_most);
};

class magazine_weapon : public paced_weapon {
  public:
    engine::Vec3 m_reload_time{0.0f};
    std::string m_reload_anim;
    bool m_switch = false;
    std::string m_shoot_audio, m_reload_audio;

    void update() override;
    virtual void add_bullet() = 0;
    virtual void end_fire() = 0;
    void reload();

  protected:
    static void describe_magazine(engine::Fields& f);

  private:
    void heard(std::string_view key) override;
};
