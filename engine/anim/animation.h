#pragma once
// Animation: the clip player of an object. It holds clips under names, each with a state (time, speed,
// weight, wrap mode), and blends the states that play onto the object and its children after the
// frame's updates (the animation system samples it; see docs "Animation: frame order").
//
//   play(name)               the state plays alone at full weight (from its start unless it plays)
//   cross_fade(name, fade)   it fades in over `fade` seconds while every other state fades out and
//                            stops
//   cross_fade_queued(name, fade, mode)
//                            a copy of the state ("<name> - Queued Clone") that cross-fades in now
//                            (play_now) or once the states playing now are done (complete_others: each
//                            within `fade` of its end, a looping one of the end of its cycle, counted
//                            from the end of the coming frame); the copy goes once it stops. Its speed
//                            can be set on the state returned. Queuing a clip again while its copy
//                            still waits replaces that copy, so waiting copies stay one per clip.
//
// Wrap modes: once stops at the end (its last pose stays on the bones) and rewinds; loop wraps;
// ping_pong reflects; clamp_forever holds the last pose and keeps playing. Events of a clip call their
// named method on the animated object's components when play passes their time (forward play; each
// loop fires them again). Unknown clip names are logged once per player and ignored.
//
// Data files: {"type": "Animation", "clip": "anim/idle", "clips": ["anim/walk", "models/mannequin#wave"],
// "play_automatically": true}: clip files or clips of models (clip_lookup.h), added under their own
// names; the default clip plays at start when play_automatically is set.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/pose_blender.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class Animation;

enum class QueueMode { complete_others, play_now };

class AnimationState {
  public:
    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const std::shared_ptr<AnimationClip>& clip() const { return m_clip; }
    [[nodiscard]] float length() const { return m_clip->length(); }

    // Seconds since the state started (past the length for a looping state).
    [[nodiscard]] float time() const { return m_time; }
    void set_time(float seconds);
    // time / length.
    [[nodiscard]] float normalized_time() const;
    void set_normalized_time(float t) { set_time(t * length()); }
    float speed = 1.0f;
    WrapMode wrap_mode = WrapMode::Once;
    [[nodiscard]] float weight() const { return m_weight; }
    void set_weight(float w);
    // Playing: the state advances and is sampled.
    [[nodiscard]] bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled);

  private:
    friend class Animation;
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    std::string m_name;
    std::shared_ptr<AnimationClip> m_clip;
    float m_time = 0;
    float m_weight = 0;
    bool m_enabled = false;
    float m_target_weight = 0;
    float m_fade_speed = 0;  // weight per second toward the target; 0: none
    bool m_stop_when_faded = false;
    bool m_queued = false;  // a clone waiting for the others to complete
    float m_queue_fade = 0;
    bool m_clone = false;  // removed once it stops
    ClipBinding m_binding;
    bool m_bound = false;
};

class Animation final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "Animation";
    static void describe(Fields& f);

    static constexpr float default_fade = 0.3f;

    // The clip played by play() and at start; the first clip added when none was set.
    [[nodiscard]] const std::shared_ptr<AnimationClip>& clip() const { return m_default_clip; }
    void set_clip(std::shared_ptr<AnimationClip> clip);
    bool play_automatically = true;

    // A clip already held under the name stays.
    void add_clip(std::shared_ptr<AnimationClip> clip, std::string name);
    void add_clip(std::shared_ptr<AnimationClip> clip) {
        add_clip(clip, clip ? clip->name() : std::string());
    }
    void remove_clip(std::string_view name);
    [[nodiscard]] bool has(std::string_view name) const { return find(name) != nullptr; }
    [[nodiscard]] int clip_count() const;
    // The state of a clip held under the name; null (and logged once) for an unknown name.
    [[nodiscard]] AnimationState* state(std::string_view name);
    // Every state, queued copies included, in the order they were made.
    [[nodiscard]] std::vector<AnimationState*> states() const;

    // False when there is nothing to play.
    bool play();
    bool play(std::string_view name);
    void cross_fade(std::string_view name, float fade = default_fade);
    AnimationState* cross_fade_queued(std::string_view name, float fade = default_fade,
                                      QueueMode mode = QueueMode::complete_others);
    AnimationState* play_queued(std::string_view name, QueueMode mode = QueueMode::complete_others) {
        return cross_fade_queued(name, 0.0f, mode);
    }
    void stop();
    void stop(std::string_view name);
    // Any state playing (queued copies still waiting do not count).
    [[nodiscard]] bool is_playing() const;
    [[nodiscard]] bool is_playing(std::string_view name) const;
    // Writes the current states' pose now, without advancing time.
    void sample();

    void awake() override;
    void start() override;
    void on_enable() override;
    void on_disable() override;
    void copy_state(const Animation& source);

    // The animation system's step: moves time, weights and queues on by dt seconds, writes the pose,
    // and collects the events passed (fired by the caller once every player has been sampled).
    void advance(float dt, std::vector<FiredEvent>& events);

  private:
    AnimationState* find(std::string_view name) const;
    AnimationState* named(std::string_view name);  // logs once when unknown
    void start_fade(AnimationState& s, float fade);
    void fade_out_others(const AnimationState& keep, float fade);
    void begin_playing(AnimationState& s);
    void start_due_queued(float dt);
    [[nodiscard]] bool others_complete_within(const AnimationState& queued, float seconds) const;
    void write_pose();

    std::vector<std::unique_ptr<AnimationState>> m_states;
    std::shared_ptr<AnimationClip> m_default_clip;
    std::string m_clip_path;                // data: the default clip
    std::vector<std::string> m_clip_paths;  // data: further clips
    std::set<std::string, std::less<>> m_unknown_logged;
    PoseBlender m_blender;
};

}  // namespace engine
