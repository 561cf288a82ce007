/*
 * Logs from two small behaviours through delayed calls, and registers the demo component types. A
 * start() schedules a method by its text name, and describe_methods() ties that name to the
 * function, so the two strings must stay equal. The fields named in describe() are those a data
 * file can set.
 */
#include "app/demo_components.h"

#include "app/double_demo.h"
#include "app/effects_demo.h"
#include "app/figure_demo.h"
#include "app/motion_pad_demo.h"
#include "app/offers_demo.h"
#include "app/playground_demo.h"
#include "app/springs_demo.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"

namespace demo {

void Greeter::start() {
    engine::logf("{}: {}", object().name(), m_greeting);
    invoke("Reply", m_delay);
}

void Greeter::reply() {
    engine::logf("{}: {}", object().name(), m_reply);
}

void Greeter::describe(engine::Fields& f) {
    f.add("m_greeting", &Greeter::m_greeting);
    f.add("m_reply", &Greeter::m_reply);
    f.add("m_delay", &Greeter::m_delay);
}

void Greeter::describe_methods(engine::Methods& m) {
    m.add("Reply", &Greeter::reply);
}

void ClockWatch::start() {
    // Ticks once at once, because the repeating call first comes due a full interval later: with 2
    // seconds, ticks fall at 0, 2, 4.
    tick();
    invoke_repeating("Tick", m_interval, m_interval);
}

void ClockWatch::tick() {
    const engine::DateTime t = engine::device_clock().local_now();
    // The count is raised after it is read, so the first line says tick 0.
    engine::logf("{}: tick {} at {:04}-{:02}-{:02} {:02}:{:02}:{:02}", object().name(), m_ticks++, t.year,
                 t.month, t.day, t.hour, t.minute, t.second);
}

void ClockWatch::describe(engine::Fields& f) {
    f.add("m_interval", &ClockWatch::m_interval);
}

void ClockWatch::describe_methods(engine::Methods& m) {
    m.add("Tick", &ClockWatch::tick);
}

// Types named by scene data must be added here before that scene loads.
void register_demo_components() {
    engine::ComponentRegistry::add<Greeter>();
    engine::ComponentRegistry::add<SpringsBall>();
    engine::ComponentRegistry::add<ClockWatch>();
    engine::ComponentRegistry::add<OffersBoard>();
    engine::ComponentRegistry::add<MotionPadWatch>();
    register_playground_components();
    register_figure_components();
    register_effects_demo_components();
    register_double_demo_components();
}

}  // namespace demo
