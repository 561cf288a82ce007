#pragma once
// ParticleSystem: emits short-lived points from its object and moves them, for sparks, shell cases,
// ripples and auras. Each particle starts with the system's start values and a direction from its
// shape (a cone along the object's +z, or a sphere), falls with `gravity_modifier` x gravity, grows
// and fades by the size and colour ramps over its life, and dies when its lifetime has passed. The
// window draws them as quads facing the camera, blended over the scene or added to it.
//
// Playing: `play` starts emitting `rate_over_time` particles a second (for `duration` seconds, again
// and again while `looping`); `stop` stops emitting and lets the living ones finish; `clear` removes
// them at once; `emit(n)` adds n now, playing or not. A system that plays on awake starts by itself.
// It runs in late_update with the scaled frame time times `simulation_speed`. Particles live in the
// object's local space (they move with it) or in world space (they stay where they were made).
//
// `max_particles` is capped at max_particle_cap (a warning says so); emitting past the maximum drops
// the new ones. Each system draws from its own random generator (`random_seed`), so runs repeat.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class Methods;
class Texture;

struct Particle {
    Vec3 position{0.0f};  // in the system's simulation space
    Vec3 velocity{0.0f};
    float start_lifetime = 1.0f;
    float remaining_lifetime = 1.0f;
    float start_size = 1.0f;
    float size = 1.0f;      // start size times the size ramp at its age
    float rotation = 0.0f;  // degrees, about the view axis
    Color start_color;
    Color color;  // start colour times the colour ramp at its age

    // 0 when born, 1 when it dies.
    [[nodiscard]] float age() const {
        return start_lifetime > 0 ? 1.0f - remaining_lifetime / start_lifetime : 1.0f;
    }
};

enum class ParticleShape : int { cone = 0, sphere = 1 };
enum class ParticleBlend : int { alpha = 0, additive = 1 };
enum class SimulationSpace : int { local = 0, world = 1 };

class ParticleSystem final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "ParticleSystem";
    static constexpr int max_particle_cap = 100000;
    static void describe(Fields& f);
    static void describe_methods(Methods& m);

    // Main settings.
    float duration = 5.0f;
    bool looping = true;
    bool play_on_awake = true;
    float start_lifetime = 5.0f;
    float start_speed = 5.0f;
    float start_size = 1.0f;
    float start_rotation = 0.0f;
    Color start_color = Color::white();
    float gravity_modifier = 0.0f;
    float simulation_speed = 1.0f;
    int simulation_space = int(SimulationSpace::local);
    float rate_over_time = 10.0f;
    // Shape: a cone of half-angle `shape_angle` degrees whose base is a disc of `shape_radius`, or a
    // sphere of that radius, particles leaving it outwards.
    int shape = int(ParticleShape::cone);
    float shape_angle = 25.0f;
    float shape_radius = 1.0f;
    // Over a particle's life (0..1): multiplies its start size and colour.
    Ramp size_over_lifetime;
    Gradient color_over_lifetime;
    // Drawing.
    int blend = int(ParticleBlend::alpha);
    std::int64_t random_seed = 1;

    [[nodiscard]] int max_particles() const { return m_max_particles; }
    // Capped at max_particle_cap with a warning; living particles beyond the new maximum go.
    void set_max_particles(int count);
    // The picture of each particle; none: a soft round dot.
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void set_texture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }

    void play();
    void stop();
    void clear();
    void emit(int count);
    [[nodiscard]] bool is_playing() const { return m_playing; }
    // Playing, or with particles still alive.
    [[nodiscard]] bool is_alive() const { return m_playing || !m_particles.empty(); }
    // Seconds into the current pass of `duration`.
    [[nodiscard]] float time() const { return m_time; }

    [[nodiscard]] std::size_t particle_count() const { return m_particles.size(); }
    [[nodiscard]] std::span<const Particle> particles() const { return m_particles; }
    // Replaces the living particles (beyond the maximum they are dropped).
    void set_particles(std::span<const Particle> particles);
    // The particles' world positions (their own, for world-space systems).
    [[nodiscard]] Vec3 world_position(const Particle& p) const;

    // One step of dt seconds (late_update does it with the frame time).
    void simulate(float dt);

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void late_update() override;
    // A copy starts with the source's picture (its particles are its own).
    void copy_state(const ParticleSystem& source) { m_texture = source.m_texture; }

  private:
    void spawn(int count);
    [[nodiscard]] int capped(int count, const char* what) const;

    int m_max_particles = 1000;
    std::string m_texture_path;
    std::shared_ptr<Texture> m_texture;
    std::vector<Particle> m_particles;
    Random m_random;
    float m_time = 0.0f;
    float m_emit_debt = 0.0f;  // fractions of particles owed by the rate
    bool m_playing = false;
};

}  // namespace engine
