#pragma once
// Components of the demo scene: they show the frame loop working in a headless run by logging when
// they start and when their delayed calls come due.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace demo {

// Logs its greeting when it starts and its reply once `m_delay` seconds later.
class Greeter : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoGreeter";
    std::string m_greeting = "hello";
    std::string m_reply = "still here";
    float m_delay = 1.0f;

    void start() override;
    void reply();
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);
};

// Logs the device clock every `m_interval` seconds, counting the ticks.
class ClockWatch : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoClockWatch";
    float m_interval = 2.0f;
    int m_ticks = 0;

    void start() override;
    void tick();
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);
};

// These, the springs scene's ball (app/springs_demo.h) and the offers board (app/offers_demo.h).
void register_demo_components();

}  // namespace demo
