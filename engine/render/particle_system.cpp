/*
 * Keeps a flat list of particles and carries it forward: late_update scales the frame time and
 * hands it to simulate, which moves and ages the living, erases the dead, then works out how many
 * new ones the rate owes and passes that to spawn. emit reaches spawn directly, so both ways of
 * making particles share one maximum and one random generator. play and stop only switch the
 * rate's emission; living particles keep moving either way. awake has to run before the first
 * spawn, as it caps the loaded maximum and seeds the generator.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/effect_draw.h"
#include "engine/scene/engine.h"
#include "engine/scene/methods.h"
#include "engine/scene/referenced_assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

void ParticleSystem::describe(Fields& f) {
    f.add("duration", &ParticleSystem::duration);
    f.add("looping", &ParticleSystem::looping);
    f.add("play_on_awake", &ParticleSystem::play_on_awake);
    f.add("start_lifetime", &ParticleSystem::start_lifetime);
    f.add("start_speed", &ParticleSystem::start_speed);
    f.add("start_size", &ParticleSystem::start_size);
    f.add("start_rotation", &ParticleSystem::start_rotation);
    f.add("start_color", &ParticleSystem::start_color);
    f.add("gravity_modifier", &ParticleSystem::gravity_modifier);
    f.add("simulation_speed", &ParticleSystem::simulation_speed);
    f.add("simulation_space", &ParticleSystem::simulation_space);
    f.add("rate_over_time", &ParticleSystem::rate_over_time);
    // Bound to the member itself, so a loaded value bypasses set_max_particles; awake applies the
    // cap to it.
    f.add("max_particles", &ParticleSystem::m_max_particles);
    f.add("shape", &ParticleSystem::shape);
    f.add("shape_angle", &ParticleSystem::shape_angle);
    f.add("shape_radius", &ParticleSystem::shape_radius);
    f.add("size_over_lifetime", &ParticleSystem::size_over_lifetime);
    f.add("color_over_lifetime", &ParticleSystem::color_over_lifetime);
    f.add("blend", &ParticleSystem::blend);
    f.add("texture", &ParticleSystem::m_texture_path);
    f.add("random_seed", &ParticleSystem::random_seed);
}

void ParticleSystem::describe_methods(Methods& m) {
    m.add("Play", &ParticleSystem::play);
    m.add("Stop", &ParticleSystem::stop);
    m.add("Clear", &ParticleSystem::clear);
}

int ParticleSystem::capped(int count, const char* what) const {
    if (count <= max_particle_cap) return std::max(0, count);
    log_warningf("ParticleSystem of \"{}\": {} {} particles capped at {}", object().path(), what, count,
                 max_particle_cap);
    return max_particle_cap;
}

void ParticleSystem::set_max_particles(int count) {
    m_max_particles = capped(count, "a maximum of");
    // Cuts from the end. spawn appends and the erasing in simulate keeps the order, so the latest
    // added go first.
    if (m_particles.size() > std::size_t(m_max_particles)) m_particles.resize(std::size_t(m_max_particles));
}

void ParticleSystem::awake() {
    m_max_particles = capped(m_max_particles, "a maximum of");
    m_random.set_seed(std::uint64_t(random_seed));
    size_over_lifetime.set_keys(std::move(size_over_lifetime.keys));
    color_over_lifetime.set_keys(std::move(color_over_lifetime.keys));
    // A picture that is already set wins over the path.
    if (!m_texture) m_texture = load_referenced<Texture>(object(), m_texture_path);
}

void ParticleSystem::on_enable() {
    list_effect(*this, true);
    if (play_on_awake) play();
}

void ParticleSystem::on_disable() {
    list_effect(*this, false);
}

void ParticleSystem::play() {
    // Playing again while playing must not restart the pass or drop the fraction owed.
    if (m_playing) return;
    m_playing = true;
    m_time = 0.0f;
    m_emit_debt = 0.0f;
}

void ParticleSystem::stop() {
    m_playing = false;
}

void ParticleSystem::clear() {
    m_particles.clear();
}

void ParticleSystem::emit(int count) {
    spawn(std::min(count, max_particle_cap));
}

// The sizes and colours given last until the next simulate, which recomputes both from the start
// values.
void ParticleSystem::set_particles(std::span<const Particle> particles) {
    m_particles.assign(
        particles.begin(),
        particles.begin() + std::ptrdiff_t(std::min(particles.size(), std::size_t(m_max_particles))));
}

Vec3 ParticleSystem::world_position(const Particle& p) const {
    return simulation_space == int(SimulationSpace::world) ? p.position
                                                           : transform().transform_point(p.position);
}

void ParticleSystem::spawn(int count) {
    const bool world = simulation_space == int(SimulationSpace::world);
    const Transform& t = transform();
    // The floor keeps a zero or negative lifetime from dividing by zero in age().
    const float lifetime = std::max(start_lifetime, 1e-4f);
    for (int i = 0; i < count && m_particles.size() < std::size_t(m_max_particles); ++i) {
        Vec3 position, direction;
        if (shape == int(ParticleShape::sphere)) {
            // A direction uniform on the sphere, a start point inside it.
            const float z = m_random.range_float(-1.0f, 1.0f), a = m_random.range_float(0.0f, 2.0f * pi);
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = Vec3(r * std::cos(a), r * std::sin(a), z);
            // The cube root spreads the points evenly through the volume; the plain random value
            // would crowd them at the centre.
            position = direction * shape_radius * std::cbrt(m_random.value());
        } else {
            // A point on the base disc; its direction leans out with its distance from the axis.
            const float a = m_random.range_float(0.0f, 2.0f * pi), d = std::sqrt(m_random.value());
            const Vec3 radial(std::cos(a), std::sin(a), 0.0f);
            position = radial * shape_radius * d;
            // The clamp keeps the tangent finite and positive. With 45 degrees, a point halfway
            // out (d = 0.5) leans by 0.5, about 27 degrees; one on the rim leans the full 45.
            const float lean = std::tan(std::clamp(shape_angle, 0.0f, 89.0f) * deg2rad) * d;
            direction = normalize(vec3_forward + radial * lean);
        }
        Particle p;
        p.position = world ? t.transform_point(position) : position;
        p.velocity = (world ? t.transform_direction(direction) : direction) * start_speed;
        p.start_lifetime = p.remaining_lifetime = lifetime;
        p.start_size = start_size;
        p.size = start_size * size_over_lifetime.evaluate(0.0f);
        p.rotation = start_rotation;
        p.start_color = start_color;
        p.color = start_color * color_over_lifetime.evaluate(0.0f);
        m_particles.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    // Written as a negation so that a NaN step is turned away too, along with zero and negative
    // ones.
    if (!(dt > 0.0f)) return;
    // Gravity pulls in world space; a local system takes it into its own axes.
    const PhysicsWorld* world = physics_if_started();
    Vec3 fall = (world ? world->gravity() : Vec3(0.0f, -9.81f, 0.0f)) * gravity_modifier * dt;
    if (simulation_space != int(SimulationSpace::world)) fall = transform().inverse_transform_direction(fall);
    for (Particle& p : m_particles) {
        p.remaining_lifetime -= dt;
        // Velocity changes before position, so each move already uses this step's fall.
        p.velocity += fall;
        p.position += p.velocity * dt;
        const float age = p.age();
        p.size = p.start_size * size_over_lifetime.evaluate(age);
        p.color = p.start_color * color_over_lifetime.evaluate(age);
    }
    // Erasing comes before spawning, so the dead free their places under the maximum in the same
    // step.
    std::erase_if(m_particles, [](const Particle& p) { return p.remaining_lifetime <= 0.0f; });

    if (!m_playing) return;
    float emitting = dt;
    if (m_time + dt >= duration && !looping) {
        // The last step emits only for the time left: at 1.99 s of a 2 s duration, a 0.02 s step
        // counts as 0.01 s.
        emitting = std::max(0.0f, duration - m_time);
        m_playing = false;
    }
    m_time = looping && duration > 0 ? std::fmod(m_time + dt, duration) : m_time + dt;
    // A rate from data that is not a number emits nothing; the debt never exceeds one frame's cap.
    const float rate = std::isfinite(rate_over_time) ? std::max(0.0f, rate_over_time) : 0.0f;
    // At 20 a second and 0.02 s steps the debt grows by 0.4: 0.4, 0.8, then 1.2, which emits one
    // and keeps 0.2.
    m_emit_debt = std::min(m_emit_debt + rate * emitting, float(max_particle_cap));
    // Catches NaN, such as a zero rate times an infinite step, before the conversion to int, which
    // is undefined for it.
    if (!(m_emit_debt >= 0.0f)) m_emit_debt = 0.0f;
    const int due = int(m_emit_debt);
    m_emit_debt -= float(due);
    // The debt is already paid here, so particles refused at the maximum are not saved up for a
    // later burst.
    spawn(due);
}

void ParticleSystem::late_update() {
    // A simulation speed of zero freezes the system, since simulate ignores a step that is not
    // positive.
    simulate(Engine::current().time().delta() * simulation_speed);
}

}  // namespace engine
