#pragma once
// What the toy weapons share: the bus plumbing (a weapon hears "start_fire", "end_fire", "reload" and
// "start_shell" only while its own object is switched on), the holder's animation states and posture,
// sounds through the hub, the spread of a shot, and the pool that reuses a weapon's copies
// (projectiles, muzzle flashes, shell cases) once they are switched off, so a long burst leaves no
// trail of dead objects behind.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/IMessage.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

namespace weapon_kit {

// How long a muzzle-flash copy shows, and how long a shell case lies before it is reused.
inline constexpr float k_flash_life = 0.1f;
inline constexpr float k_shell_life = 2.0f;

// Posts a bare message (only its key and delay) on the bus.
void post(const char* key, float delay = 0.0f);
// Plays a clip once through the hub; nothing without a hub or clip.
void play_audio(const std::string& clip_path);
// Plays a state of the holder's animation state machine and logs it.
void play_anim(const engine::Ref<engine::SceneObject>& holder, const std::string& state);
// Writes the holder's head and body turn into its animation parameters.
void hold_posture(const engine::Ref<engine::SceneObject>& holder, float head, float body);
// Puts a shot where the muzzle is, turned as it is, then turns its yaw by up to `spread` degrees
// either way.
void place_with_spread(engine::SceneObject& shot, const engine::SceneObject& muzzle, float spread);

// Copies of one template, reused once switched off. A copy taken is placed by the caller while
// still off and then switched on, so its components see where it starts. With a life, the copy
// switches itself off that many seconds after it comes on.
class copy_pool {
  public:
    // A switched-off copy ready to be placed (the first free one, else a new one under `parent`).
    engine::SceneObject& take(const engine::SceneObject& source, engine::SceneObject* parent,
                              float life = 0.0f);
    // Destroys every copy, in use or not.
    void destroy_all();

  private:
    std::vector<engine::Ref<engine::SceneObject>> m_items;
};

// One projectile from the pool: re-armed, placed at the muzzle with spread, switched on.
engine::SceneObject& fire_shot(copy_pool& pool, const engine::SceneObject& projectile,
                               const engine::SceneObject& muzzle, float spread);
// A copy of `source` where it stands, under `parent`, switched on for `life` seconds.
void show_copy(copy_pool& pool, const engine::SceneObject& source, engine::SceneObject* parent, float life);

// Switches its object off `m_life` seconds after each time it comes on.
class switch_off_after : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "switch_off_after";
    static void describe(engine::Fields& f);

    float m_life = 1.0f;

    void on_enable() override { m_left = m_life; }
    void update() override;

  private:
    float m_left = 0.0f;
};

// The base of every weapon: joins the bus when it starts, leaves it when destroyed (taking its
// copies with it), and hands on the keys it hears while its own object is switched on.
class weapon : public engine::Behaviour, public IMessage {
  public:
    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) final;

  protected:
    virtual void heard(std::string_view key) = 0;

    // What the weapon copies; the copies go with it.
    copy_pool m_shots, m_flashes, m_cases;
};

}  // namespace weapon_kit
