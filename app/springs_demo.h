#pragma once
// The springs scene's ball: a sphere collider the player moves with the pointer, across the plane of
// the chains as the main camera sees it. Once the pointer has rested for m_idle_seconds the ball
// sweeps through the chains by itself, so the scene also shows something untouched. It logs when a
// chain starts giving way to it and when it has swung free for half a second (a chain pressed
// against the ball touches it on and off from step to step), which is what a headless run can tell.

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/ref.h"

class SmoothJoint;

namespace demo {

class SpringsBall : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoSpringsBall";
    static void describe(engine::Fields& f);

    float m_plane_z = 0;       // the plane the ball moves in
    float m_idle_seconds = 3;  // pointer rest before the ball sweeps by itself
    engine::Vec3 m_sweep_centre{0.0f};
    engine::Vec2 m_sweep_size{0.5f, 0.15f};  // half width and half height of the figure of eight
    float m_sweep_period = 8;                // seconds for one figure of eight
    std::vector<engine::Ref<SmoothJoint>> m_chains;

    void start() override;
    void update() override;

  private:
    void follow_pointer(engine::Vec2 pointer);
    void sweep(float dt);
    void report_contacts(float dt);

    engine::Vec2 m_last_pointer{0.0f};
    float m_resting = 0;  // seconds since the pointer last moved
    float m_sweep_time = 0;
    std::vector<bool> m_touching;   // per chain, as last reported
    std::vector<float> m_free_for;  // per chain, seconds without a contact
};

}  // namespace demo
