/*
 * Spawns reward icons and moves them through two chained components. Activating a copy that
 * carries ItemDrop picks a landing point, throws the icon there and starts drop(); that task times
 * the hops, then switches ItemDrop off and has FlyToTheTarget enabled. Both throws draw an
 * acceleration, get their start velocity from throw_speed and advance through throw_step. They
 * write the same transform, so the drop has to be over before the flight begins.
 */
#include "life/reward_flight.h"

#include <algorithm>
#include <cmath>

#include "core/sys.h"
#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"
#include "engine/scene/transform.h"
#include "life/ManagerCtrl.h"
#include "life/day_neighbours.h"

namespace reward_flight {

void launch(engine::SceneObject& root, const engine::SceneObject& icon, int count) {
    for (int i = 0; i < std::max(count, 1); ++i) {
        engine::SceneObject& copy = engine::instantiate(icon, &root);
        copy.transform().set_local_position({0, 0, 0});
        copy.transform().set_local_scale({1, 1, 1});
        copy.transform().set_local_euler_angles({0, 0, 0});
        copy.set_active(true);
        engine::destroy(&copy, kIconLife);
    }
}

void launch_rewards(engine::SceneObject& root, const engine::SceneObject* diamond_icon,
                    const engine::SceneObject* affection_icon, int diamonds, int affection) {
    // Integer division, so 99 diamonds give 0 + 1 = 1 icon, 100 give 2 and 250 give 3.
    if (diamonds > 0 && diamond_icon) launch(root, *diamond_icon, diamonds / 100 + 1);
    if (affection > 0 && affection_icon) launch(root, *affection_icon, affection / 1000 + 1);
}

// Solves d = v * t + g * t² / 2 for v; t must not be 0. A drop of 70 in 0.5 s under g = -1920
// needs -140 + 480 = 340, so the icon first pops upwards.
engine::Vec3 throw_speed(engine::Vec3 a, engine::Vec3 b, float t, float g) {
    const engine::Vec3 d = b - a;
    return {d.x / t, d.y / t - t * g / 2, d.z / t};
}

}  // namespace reward_flight

namespace {

// One physics step of a throw: the start velocity plus what the acceleration has added so far, along
// the icon's own axes. It ends exactly on the target once the flight time has run, so that an icon
// rests where it was thrown instead of sailing on.
bool throw_step(engine::Transform& icon, engine::Vec3 speed, engine::Vec3& gravity, float& flown, float g,
                float flight_time, engine::Vec3 target) {
    const float dt = engine::time().fixed_delta();
    flown += dt;
    gravity.y = g * flown;
    icon.translate(speed * dt);
    icon.translate(gravity * dt);
    if (flown < flight_time) return false;
    // Adding the speed up in steps only approximates the curve that throw_speed solved, so the
    // last step sets the position outright. The caller keeps the returned true and stops stepping.
    icon.set_position(target);
    return true;
}

engine::Vec3 start_at_icon(engine::Ref<engine::SceneObject>& point, const engine::Transform& icon) {
    if (point) point->transform().set_position(icon.position());
    return icon.position();
}

}  // namespace

// ---- FlyToTheTarget ----

void FlyToTheTarget::describe(engine::Fields& f) {
    f.add("pointA", &FlyToTheTarget::pointA);
    f.add("pointB", &FlyToTheTarget::pointB);
    f.add("isdia", &FlyToTheTarget::isdia);
}

// Each enabling starts a fresh throw from wherever the icon is now. The target's position is read
// once here, so moving pointB later doesn't bend the flight.
void FlyToTheTarget::on_enable() {
    engine::Transform& icon = transform();
    icon.set_local_scale({1, 1, 1});
    engine::Random& random = engine::random();
    // A negative g bows the path above the straight line, a positive one below it, and 0 flies
    // straight. A draw of -5 gives -0.5 * 480 = -240.
    g = float(random.range_int(-8, 8)) / 10 * reward_flight::kUnitsPerSceneUnit;
    time = random.range_float(1.1f, 1.4f);
    const engine::Vec3 start = start_at_icon(pointA, icon);
    m_target = pointB ? pointB->transform().position() : start;
    speedV3 = reward_flight::throw_speed(start, m_target, time, g);
    Gravity = {};
    dTime = 0;
    m_landed = false;
    sys::add_alpha_anim(object(), 0.7f, 1, 0, 0.6f);
    sys::add_scale_anim(object(), 0.7f, 1, 0.5f, 0.3f);
    // The flag is copied so that the callback needs nothing from this component. The room screen
    // is looked up when the delay ends, and the call is skipped if there is none by then.
    const bool diamond = isdia;
    (void)start_task(ManagerCtrl::DelayFunc(time, [diamond] {
        if (day_room_screen* room = day_neighbours::room_screen.get()) room->UpdateDia(diamond);
    }));
}

void FlyToTheTarget::fixed_update() {
    if (m_landed) return;
    m_landed = throw_step(transform(), speedV3, Gravity, dTime, g, time, m_target);
}

// ---- ItemDrop ----

void ItemDrop::describe(engine::Fields& f) {
    f.add("pointA", &ItemDrop::pointA);
    f.add("pointB", &ItemDrop::pointB);
    f.add("time", &ItemDrop::time);
    f.add("jumpDuration", &ItemDrop::jumpDuration);
    f.add("height", &ItemDrop::height);
    f.add("count", &ItemDrop::count);
}

void ItemDrop::describe_methods(engine::Methods& m) {
    m.add("StartFlight", &ItemDrop::StartFlight);
}

void ItemDrop::on_enable() {
    engine::Transform& icon = transform();
    // Reset before the points are used: a pointB that is a child of the icon is then measured from
    // the spawn point at scale 1.
    icon.set_local_position({0, 0, 0});
    icon.set_local_scale({1, 1, 1});
    engine::Random& random = engine::random();
    const int a = random.range_int(-75, -64);
    const int b = random.range_int(-100, 100);
    // Must come before m_target is taken below, which reads this point's world position.
    if (pointB) pointB->transform().set_local_position({float(b), float(a), 0});
    const int e = random.range_int(-25, -14);
    g = float(e) / 5 * reward_flight::kUnitsPerSceneUnit;
    const engine::Vec3 start = start_at_icon(pointA, icon);
    // Without its point the icon lands where pointB would have put it under the icon's parent.
    engine::SceneObject* parent = object().parent();
    m_target = pointB ? pointB->transform().position()
                      : (parent ? parent->transform().transform_point({float(b), float(a), 0}) : start);
    speedV3 = reward_flight::throw_speed(start, m_target, time, g);
    Gravity = {};
    dTime = 0;
    IsJump = false;
    m_landed = false;
    (void)start_task(drop());
}

engine::Task ItemDrop::drop() {
    // Longer than the default drop time of 0.5 s, so the icon has landed when its position becomes
    // the base of the hops. A drop still under way here would put the base in mid-air.
    co_await engine::wait_seconds(0.6f);
    _homePos = transform().local_position();
    IsJump = true;
    CalculateAAndB();
    const float bounce_end = engine::random().range_float(1.45f, 1.55f);
    // The first 0.6 s are already spent, so the bounce ends 1.45 to 1.55 s after the start. With
    // the 0.3 s pause and at most 1.4 s of flight that makes 3.25 s, inside kIconLife.
    co_await engine::wait_seconds(bounce_end - 0.6f);
    IsJump = false;
    invoke("StartFlight", 0.3f);  // a delayed call keeps running while this component is off
    set_enabled(false);
}

void ItemDrop::fixed_update() {
    if (m_landed) return;
    m_landed = throw_step(transform(), speedV3, Gravity, dTime, g, time, m_target);
}

void ItemDrop::update() {
    if (!IsJump) return;
    engine::Transform& icon = transform();
    if (_curTime < jumpDuration) {
        // A hop ends on its base, not a frame's worth past it and below.
        _curTime = std::min(_curTime + engine::time().delta(), jumpDuration);
        engine::Vec3 p = icon.local_position();
        p.y = _homePos.y + _a * _curTime * _curTime + _b * _curTime;
        icon.set_local_position(p);
    }
    // With the defaults the hops last 0.2, 0.14 and 0.098 s and peak at 50, 25 and 12.5. They end
    // after about 0.44 s; then count is 0, _curTime stays at jumpDuration and the icon rests on
    // its base.
    if (count > 0 && _curTime >= jumpDuration) {
        _curTime = 0;
        count -= 1;
        jumpDuration *= 0.7f;
        height *= 0.5f;
        CalculateAAndB();
    }
}

// With y = _a * t² + _b * t, y is 0 at t = 0 and at t = jumpDuration, which must not be 0. For
// height 50 and 0.2 s, _a = -5000 and _b = 1000, so at 0.1 s y = -50 + 100 = 50.
void ItemDrop::CalculateAAndB() {
    _a = -4 * height / (jumpDuration * jumpDuration);
    _b = -_a * jumpDuration;
}

void ItemDrop::StartFlight() {
    if (auto* flight = object().get_component<FlyToTheTarget>()) flight->set_enabled(true);
}

// ---- Floating ----

void Floating::describe(engine::Fields& f) {
    f.add("speed", &Floating::speed);
    f.add("xRadius", &Floating::xRadius);
    f.add("yRadius", &Floating::yRadius);
}

float Floating::ping_pong(float v, float length) {
    if (length <= 0) return 0;
    // Rounding down, not towards zero, keeps the phase from 0 to 2 * length for negative v too: -3
    // over 10 becomes 17 and folds back to 3.
    const float phase = v - std::floor(v / (2 * length)) * 2 * length;
    return phase <= length ? phase : 2 * length - phase;
}

void Floating::on_enable() {
    oldPos = transform().local_position();
}

void Floating::update() {
    const float t = float(engine::time().time());
    // The offset runs from 0 to the radius, so the object never goes below its rest coordinate. At
    // x = 300 and speed 0.01 it moves 3 units a second and needs 3.3 s to cover a radius of 10; an
    // axis resting at 0 stays still.
    transform().set_local_position({oldPos.x + ping_pong(t * speed * oldPos.x, xRadius),
                                    oldPos.y + ping_pong(t * speed * oldPos.y, yRadius), oldPos.z});
}
