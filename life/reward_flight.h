#pragma once
// How reward icons move on the room screen when something pays. A spawned icon (launch) first runs
// ItemDrop: it pops out of where it was spawned, lands a little below, bounces three times, and hands
// over to FlyToTheTarget, which throws it on an arc to its target (a counter of the room screen),
// fading and shrinking on the way, and makes that counter react as it lands. Floating lets an object
// drift back and forth around where it rests.
//
// Which icon templates carry which motion, and where their targets are, is scene data: a template
// holds ItemDrop (enabled) and FlyToTheTarget (disabled), each with its own two points, and the
// flight's pointB is the counter. The throws run in the physics step, the bounce in frame time.
// Main thread only.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

namespace reward_flight {

// The accelerations are tuned in scene units; the icons fly in UI units, 480 to a scene unit (a
// scene unit spans half the screen's height, as under a two-unit-high interface camera).
inline constexpr float kUnitsPerSceneUnit = 480;
// A spawned icon's life: its drop, bounce, pause and flight take about 3.2 s at most.
inline constexpr float kIconLife = 3.7f;

// max(count, 1) shown copies of `icon` under `root`, each at the root's origin with scale 1 and no
// turn, each removed kIconLife seconds later.
void launch(engine::SceneObject& root, const engine::SceneObject& icon, int count);
// The icons of one payment: diamonds / 100 + 1 diamond icons when diamonds > 0, and affection / 1000
// + 1 affection icons when affection > 0. A missing template spawns none of its kind.
void launch_rewards(engine::SceneObject& root, const engine::SceneObject* diamond_icon,
                    const engine::SceneObject* affection_icon, int diamonds, int affection);

// The start velocity that carries a throw from a to b in t seconds under the vertical acceleration g.
[[nodiscard]] engine::Vec3 throw_speed(engine::Vec3 a, engine::Vec3 b, float t, float g);

}  // namespace reward_flight

// The flight to a counter, started by enabling the component.
class FlyToTheTarget : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "FlyToTheTarget";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> pointA;  // moved to the icon's start
    engine::Ref<engine::SceneObject> pointB;  // the target
    bool isdia = true;                        // a diamond, else affection
    float time = 0;                           // flight time, drawn at the start
    float g = 0;                              // vertical acceleration, UI units/s²
    engine::Vec3 speedV3{};
    engine::Vec3 Gravity{};
    float dTime = 0;  // seconds flown

    void on_enable() override;
    void fixed_update() override;

    [[nodiscard]] bool landed() const { return m_landed; }

  private:
    engine::Vec3 m_target{};
    bool m_landed = false;
};

// The drop and bounce where an icon was spawned; it enables the object's FlyToTheTarget at its end.
class ItemDrop : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "ItemDrop";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> pointA;  // moved to the icon's start
    engine::Ref<engine::SceneObject> pointB;  // where it lands, placed at random below the start
    float time = 0.5f;                        // flight time of the drop
    float g = 0;                              // vertical acceleration, UI units/s²
    engine::Vec3 speedV3{};
    engine::Vec3 Gravity{};
    float dTime = 0;
    float jumpDuration = 0.2f;  // of the current hop
    float height = 50;          // of the current hop
    int count = 2;              // hops left after the first
    float _curTime = 0;
    float _a = 0, _b = 0;     // the hop's parabola
    engine::Vec3 _homePos{};  // the hop's base (local)
    bool IsJump = false;

    void on_enable() override;
    void fixed_update() override;
    void update() override;

    // The hop that starts and ends at the base and peaks at `height` halfway.
    void CalculateAAndB();
    // Enables the object's FlyToTheTarget (a delayed call 0.3 s after the drop ends).
    void StartFlight();

  private:
    engine::Task drop();

    engine::Vec3 m_target{};
    bool m_landed = false;
};

// Drifts its object back and forth around its rest position; each axis at a rate proportional to its
// rest coordinate.
class Floating : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Floating";
    static void describe(engine::Fields& f);

    float speed = 0.01f;
    float xRadius = 10;
    float yRadius = 10;
    engine::Vec3 oldPos{};  // rest position (local)

    // The triangle wave that rises from 0 to `length` and falls back to 0 as v runs through 2 × length.
    [[nodiscard]] static float ping_pong(float v, float length);

    void on_enable() override;
    void update() override;
};
