// The toy weapons on the bus: what each key does to each weapon, a switched-off weapon hearing
// nothing, empty magazines, the spin-up, the projectiles' flight and sweep, and a long burst reusing
// its copies instead of piling them up.

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"
#include "engine/scene/transform.h"
#include "extras/toys/weapons/MuzzleFlashAnimateEx.h"
#include "extras/toys/weapons/bullet.h"
#include "extras/toys/weapons/gun.h"
#include "extras/toys/weapons/hand_gun.h"
#include "extras/toys/weapons/mini_gun.h"
#include "extras/toys/weapons/submachine_gun.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

class Weapons : public test_hub::HubTest {
  protected:
    Weapons() { make_hub(); }

    // The switched-off templates a weapon copies: a muzzle effect looking down +z, a projectile, a
    // shell case.
    SceneObject& muzzle() {
        if (!m_muzzle) {
            m_muzzle = &make_object("muzzle");
            m_muzzle->set_active(false);
        }
        return *m_muzzle;
    }
    SceneObject& projectile(float speed = 20) {
        if (!m_projectile) {
            m_projectile = &make_object("shot");
            m_projectile->add_component<bullet>().m_speed = speed;
            m_projectile->set_active(false);
        }
        return *m_projectile;
    }
    SceneObject& shell() {
        if (!m_shell) {
            m_shell = &make_object("shell");
            m_shell->set_active(false);
        }
        return *m_shell;
    }

    gun& make_gun(bool automatic = false) {
        auto& g = make_object("gun").add_component<gun>();
        g.m_gun_fire_effect = &muzzle();
        g.m_bullet = &projectile();
        g.m_auto = automatic;
        g.m_time = {0, 0.1f};
        g.m_bullet_max = g.m_bullet_num = 5;
        g.m_bullet_sub = 1;
        g.m_reload_time = {0, 0.5f, 0.2f};
        g.m_start_time = 0.1f;
        g.m_reload_anim = "gun_reload";
        return g;
    }
    template <class W>
    W& make_paced(const char* name, int rounds = 3) {
        auto& w = make_object(name).template add_component<W>();
        w.m_gun_fire_effect = &muzzle();
        w.m_bullet = &projectile();
        w.m_bullet_case = &shell();
        w.m_shoot_time = {0, 0.1f};
        w.m_bullet_max = w.m_bullet_num = rounds;
        if constexpr (std::is_base_of_v<magazine_weapon, W>) {
            w.m_reload_time = {0, 0.5f, 0.1f};
            w.m_reload_anim = std::string(name) + "_reload";
        } else {
            w.m_start_time = 0.1f;
        }
        return w;
    }

    void post(const char* key) {
        cmessage_center::post(key);
        step();
    }

    // Every object of the scene, switched off ones too.
    std::size_t object_count() {
        std::size_t n = 0;
        const std::function<void(const SceneObject&)> visit = [&](const SceneObject& o) {
            ++n;
            for (const auto& c : o.children()) visit(*c);
        };
        for (const auto& r : engine::active_scene().roots()) visit(*r);
        return n;
    }

    SceneObject* m_muzzle = nullptr;
    SceneObject* m_projectile = nullptr;
    SceneObject* m_shell = nullptr;
};

TEST_F(Weapons, EachKeyReachesTheWeaponsThatHandleIt) {
    gun& g = make_gun();
    mini_gun& mini = make_paced<mini_gun>("mini");
    hand_gun& hand = make_paced<hand_gun>("hand");
    submachine_gun& smg = make_paced<submachine_gun>("smg");
    step();

    // "start_shell" opens fire on the spinning guns only.
    post("start_shell");
    EXPECT_TRUE(g.m_start_fire);
    EXPECT_TRUE(mini.m_start_fire);
    EXPECT_FALSE(hand.m_start_fire);
    EXPECT_FALSE(smg.m_start_fire);

    // One "reload" plays the reload state of every weapon that has one.
    post("reload");
    for (const char* state : {"gun_reload", "hand_reload", "smg_reload"}) {
        EXPECT_EQ(log().count(std::string("weapon: ") + state), 1u) << state;
    }
    EXPECT_EQ(log().count("weapon: mini_reload"), 0u);

    post("end_fire");
    for (bool firing : {g.m_start_fire, mini.m_start_fire, hand.m_start_fire, smg.m_start_fire}) {
        EXPECT_FALSE(firing);
    }
}

TEST_F(Weapons, ASwitchedOffWeaponHearsNothingAndFiresOnWhenBackOn) {
    hand_gun& hand = make_paced<hand_gun>("hand", 1000);
    step();
    post("start_fire");
    ASSERT_TRUE(hand.m_start_fire);
    hand.object().set_active(false);
    post("end_fire");
    post("reload");
    EXPECT_TRUE(hand.m_start_fire);
    EXPECT_EQ(log().count("weapon: hand_reload"), 0u);
    hand.object().set_active(true);
    const int before = hand.m_bullet_num;
    step(10);
    EXPECT_LT(hand.m_bullet_num, before);
}

TEST_F(Weapons, AnEmptyMagazineStopsEachWeaponItsOwnWay) {
    // The rifle stops and waits for the next "start_fire".
    gun& g = make_gun();
    step();
    post("start_fire");
    advance_seconds(3);
    EXPECT_FALSE(g.m_start_fire);
    EXPECT_EQ(g.m_bullet_num, g.m_bullet_max);

    // The hand gun and the submachine gun reload and fire on by themselves.
    restart_run();
    start_bus();
    make_hub();
    m_muzzle = m_projectile = m_shell = nullptr;
    hand_gun& hand = make_paced<hand_gun>("hand");
    submachine_gun& smg = make_paced<submachine_gun>("smg");
    step();
    post("start_fire");
    advance_seconds(0.45);  // three shots, then the reload lock
    EXPECT_GT(hand.m_reload_time.x, 0);
    EXPECT_GT(smg.m_reload_time.x, 0);
    EXPECT_EQ(hand.m_bullet_num, hand.m_bullet_max);
    advance_seconds(0.45);  // past it, into the next magazine
    EXPECT_TRUE(hand.m_start_fire);
    EXPECT_LT(hand.m_bullet_num, hand.m_bullet_max);
    EXPECT_LT(smg.m_bullet_num, smg.m_bullet_max);

    // The mini gun fires its rounds once and stops for good.
    restart_run();
    start_bus();
    make_hub();
    m_muzzle = m_projectile = m_shell = nullptr;
    mini_gun& mini = make_paced<mini_gun>("mini");
    step();
    post("start_fire");
    advance_seconds(3);
    EXPECT_EQ(mini.m_bullet_num, 0);
    EXPECT_FALSE(muzzle().active_self());
    EXPECT_EQ(log().count("weapon: mini_reload"), 0u);
}

TEST_F(Weapons, AStopDuringTheSpinUpDoesNotWithdrawTheStartShell) {
    gun& g = make_gun();
    g.m_start_time = 0.3f;
    step();
    post("start_fire");
    post("end_fire");
    EXPECT_FALSE(g.m_start_fire);
    advance_seconds(0.4);
    EXPECT_TRUE(g.m_start_fire);
    EXPECT_LT(g.m_bullet_num, g.m_bullet_max);
}

TEST_F(Weapons, AnAutomaticRifleKeepsOneMuzzleEffectAndDropsItsSpreadOnStop) {
    gun& g = make_gun(true);
    g.m_rand = {0, 30};
    g.m_bullet_max = g.m_bullet_num = 1000;
    step();
    post("start_fire");
    advance_seconds(1);
    EXPECT_TRUE(muzzle().active_self());
    EXPECT_GT(g.m_rand.x, 0);
    const std::size_t count = object_count();
    post("end_fire");
    EXPECT_FALSE(muzzle().active_self());
    EXPECT_EQ(g.m_rand.x, 0);
    EXPECT_EQ(object_count(), count);
}

TEST_F(Weapons, AProjectileSweepsEveryEnemyItCrossesOnceAndIsSpent) {
    // Two enemies and a wall inside one frame's flight (speed 100, 0.02 s: 2 units).
    auto box = [&](const char* name, float z, const char* tag) -> SceneObject& {
        SceneObject& o = make_object(name);
        o.transform().set_position(Vec3(0, 0, z));
        o.add_component<engine::BoxCollider>().set_size(Vec3(1, 1, 0.2f));
        o.set_tag(tag);
        return o;
    };
    SceneObject& first = box("first", 0.8f, "enemy");
    SceneObject& second = box("second", 1.4f, "enemy");
    box("wall", 1.7f, "Untagged");
    SceneObject& blood = make_object("blood");
    blood.set_active(false);
    SceneObject& shot = make_object("shot");
    auto& b = shot.add_component<bullet>();
    b.m_blood = &blood;
    step(1, 0.0f);  // starts it where it stands
    step();
    EXPECT_EQ(b.m_units.size(), 2u);
    EXPECT_FALSE(b.is_unit(&first));
    EXPECT_FALSE(b.is_unit(&second));
    EXPECT_TRUE(b.m_destroy);
    step();
    EXPECT_FALSE(shot.active_self());
    EXPECT_EQ(engine::find_components<bullet>().size(), 0u);

    // Re-armed and placed again, its sweep starts where it now is: only the first is in reach.
    b.init();
    EXPECT_TRUE(b.is_unit(&first));
    shot.transform().set_position(Vec3(0, 0, -1));
    shot.set_active(true);
    step();
    ASSERT_EQ(b.m_units.size(), 1u);
    EXPECT_EQ(b.m_units.front().get(), &first);
}

TEST_F(Weapons, APenetratingProjectileFliesOnAfterItsHits) {
    SceneObject& target = make_object("target");
    target.transform().set_position(Vec3(0, 0, 1));
    target.add_component<engine::BoxCollider>();
    target.set_tag("enemy");
    SceneObject& shot = make_object("shot");
    auto& b = shot.add_component<bullet>();
    b.m_penetration = true;
    b.m_speed = 50;
    step(1, 0.0f);
    step(5);
    EXPECT_EQ(b.m_units.size(), 1u);
    EXPECT_FALSE(b.m_destroy);
    EXPECT_GT(shot.transform().position().z, 4.0f);
}

TEST_F(Weapons, AProjectileFliesLevelAndGoesOutAfterItsLife) {
    SceneObject& shot = make_object("shot");
    shot.transform().set_euler_angles(Vec3(-45, 0, 0));  // aimed upwards
    auto& b = shot.add_component<bullet>();
    b.m_speed = 10;
    step(1, 0.0f);
    step(50);  // one second
    const Vec3 at = shot.transform().position();
    EXPECT_NEAR(at.y, 0, 1e-5);
    EXPECT_NEAR(at.z, 10 * std::cos(45 * engine::deg2rad), 0.05);
    EXPECT_TRUE(shot.active_self());
    step(55);
    EXPECT_FALSE(shot.active_self());
    EXPECT_TRUE(b.m_destroy);
}

TEST_F(Weapons, AMinuteOfFireLeavesNoObjectsBehind) {
    // Every weapon reuses its projectiles, muzzle flashes and shell cases once they are switched off,
    // so after the first bursts the scene holds as many objects as it will for good.
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"rifle", [&] { make_gun().m_bullet_max = 40; }},
        {"hand gun", [&] { make_paced<hand_gun>("hand", 12); }},
        {"submachine gun", [&] { make_paced<submachine_gun>("smg", 30); }},
        {"mini gun", [&] { make_paced<mini_gun>("mini", 100000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart_run();
        start_bus();
        make_hub();
        m_muzzle = m_projectile = m_shell = nullptr;
        c.make();
        step();
        post("start_fire");
        advance_seconds(5, 0.05f);
        const std::size_t settled = object_count();
        advance_seconds(55, 0.05f);
        EXPECT_EQ(object_count(), settled);
        EXPECT_GT(settled, 10u);  // it did fire
    }
}

TEST_F(Weapons, AWeaponTakesItsCopiesWithItWhenItGoes) {
    (void)muzzle();
    (void)projectile();
    (void)shell();
    const std::size_t before = object_count();
    hand_gun& hand = make_paced<hand_gun>("hand", 100);
    step();
    post("start_fire");
    advance_seconds(1);
    EXPECT_GT(object_count(), before + 10);  // projectiles, flashes and cases out
    engine::destroy(&hand.object());
    step();
    EXPECT_EQ(object_count(), before);
}

TEST_F(Weapons, TheMuzzleLightBlinksOnlyWhileTheFlashShows) {
    SceneObject& flash = make_object("flash");
    SceneObject& light = make_object("light");
    SceneObject& a = make_object("a", &flash);
    SceneObject& b = make_object("b", &flash);
    auto& m = flash.add_component<MuzzleFlashAnimateEx>();
    m.m_light = &light;
    m.m_bullet = {&a, &b};
    step();
    int switches = 0;
    bool was = light.active_self();
    for (int i = 0; i < 50; ++i) {  // one second
        step();
        if (light.active_self() != was) ++switches;
        was = light.active_self();
        EXPECT_NE(a.active_self(), b.active_self());  // one variant shows at a time
    }
    EXPECT_NEAR(switches, 20, 2);
    flash.set_active(false);
    step(5);
    EXPECT_FALSE(light.active_self());
}

}  // namespace
