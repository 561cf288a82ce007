/*
 * Places the ball once per update, either where the pointer's ray meets a plane of constant z or,
 * after a rest, along a figure of eight, and then compares each chain's contacts with what was
 * last logged. The start method must run before the first update, because it sizes the per-chain
 * state that is indexed in step with m_chains.
 */
#include "app/springs_demo.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/SmoothJoint.h"
#include "springs/bone_math.h"

namespace demo {

void SpringsBall::describe(engine::Fields& f) {
    f.add("m_plane_z", &SpringsBall::m_plane_z);
    f.add("m_idle_seconds", &SpringsBall::m_idle_seconds);
    f.add("m_sweep_centre", &SpringsBall::m_sweep_centre);
    f.add("m_sweep_size", &SpringsBall::m_sweep_size);
    f.add("m_sweep_period", &SpringsBall::m_sweep_period);
    f.add("m_chains", &SpringsBall::m_chains);
}

void SpringsBall::start() {
    m_last_pointer = engine::input().mouse_position();
    m_touching.assign(m_chains.size(), false);
    m_free_for.assign(m_chains.size(), 0.0f);
}

void SpringsBall::update() {
    const float dt = engine::time().delta();
    const engine::Vec2 pointer = engine::input().mouse_position();
    if (pointer != m_last_pointer) {
        m_last_pointer = pointer;
        m_resting = 0;
        follow_pointer(pointer);
    } else {
        // Between the last pointer move and m_idle_seconds neither branch moves the ball, so it
        // stays where it was put.
        m_resting += dt;
        if (m_resting >= m_idle_seconds) sweep(dt);
    }
    report_contacts(dt);
}

void SpringsBall::follow_pointer(engine::Vec2 pointer) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->screen_point_to_ray(pointer);
    if (std::fabs(ray.direction.z) < 1e-4f) return;  // along the plane: no point on it
    // Solves origin.z + along * direction.z = m_plane_z: from z = -10 with direction.z 0.8 and the
    // plane at 0, along is 12.5. A negative result means the plane lies behind the ray, and the
    // ball keeps its place.
    const float along = (m_plane_z - ray.origin.z) / ray.direction.z;
    if (along > 0) transform().set_position(ray.point(along));
}

// m_sweep_time advances only here, so an interrupted sweep later resumes at the same phase of the
// figure.
void SpringsBall::sweep(float dt) {
    // From wherever the pointer left it, the ball eases onto the figure of eight.
    m_sweep_time += dt;
    // With a period of 8, two seconds give a = pi/2: x is at its full half width while sin(2a)
    // brings y back to the centre.
    const float a = m_sweep_time / m_sweep_period * 2 * engine::pi;
    const engine::Vec3 goal =
        m_sweep_centre + engine::Vec3(std::sin(a) * m_sweep_size.x, std::sin(2 * a) * m_sweep_size.y, 0);
    const engine::Vec3 now = transform().position();
    // A step of 0.02 s covers 6% of the remaining way; the cap at 1 keeps a step longer than a
    // third of a second from overshooting the goal.
    transform().set_position(now + (goal - now) * std::min(1.0f, dt * 3));
}

void SpringsBall::report_contacts(float dt) {
    constexpr float kFreeAfter = 0.5f;
    for (std::size_t c = 0; c < m_chains.size(); ++c) {
        const SmoothJoint* chain = m_chains[c].get();
        if (!chain) continue;
        bool touching = false;
        for (const engine::Vec3& hit : chain->HitPosition()) touching = touching || !bones::is_zero(hit);
        // One contact restarts the count, so a gap of 0.3 s between two touches stays below
        // kFreeAfter and logs nothing.
        m_free_for[c] = touching ? 0.0f : m_free_for[c] + dt;
        if (touching && !m_touching[c]) {
            m_touching[c] = true;
            engine::logf("springs: {} gives way to the ball", chain->name());
        } else if (m_touching[c] && m_free_for[c] >= kFreeAfter) {
            m_touching[c] = false;
            engine::logf("springs: {} swings free", chain->name());
        }
    }
}

}  // namespace demo
