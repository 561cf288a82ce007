#pragma once
// AnimatorMachine: a controller running: parameter values, the current state and its time, and a
// cross-fade to the next state in progress. Plain data and rules (no scene), so the Animator component
// and a fuzz target drive the same code.
//
// Each step moves the states' times on (seconds of the clip, times the state's speed and the caller's),
// finishes a cross-fade whose duration has passed, and, when none is in progress, takes the first
// transition whose conditions hold (triggers it uses are consumed: a trigger fires its transition
// once). A state entered by a transition or by play() starts at the time asked for.

#include <memory>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

class AnimatorMachine {
  public:
    struct Playing {
        int state = -1;
        float time = 0;  // seconds into the state's clip, past its length when it loops
    };

    explicit AnimatorMachine(std::shared_ptr<const AnimatorController> controller);

    [[nodiscard]] const AnimatorController& controller() const { return *m_controller; }
    // Raw values: bools and triggers 0 or 1, ints whole.
    [[nodiscard]] float value(int parameter) const { return m_values[std::size_t(parameter)]; }
    void set_value(int parameter, float value);

    [[nodiscard]] const Playing& current() const { return m_current; }
    [[nodiscard]] const Playing& next() const { return m_next; }
    [[nodiscard]] bool in_transition() const { return m_next.state >= 0; }
    // 0..1 through the cross-fade to next().
    [[nodiscard]] float transition_progress() const { return m_progress; }
    [[nodiscard]] float length(int state) const;
    [[nodiscard]] float normalized_time(const Playing& p) const;

    // Straight into a state (ending any cross-fade), at a normalised time.
    void play(int state, float normalized_time);
    // A cross-fade of `seconds` from the current state into `state`, starting at a normalised time.
    void cross_fade(int state, float seconds, float normalized_time);
    void step(float dt);
    // Looping states' times past an hour brought back by whole loops (see shortened_play_time).
    void shorten_looping_times();

  private:
    [[nodiscard]] bool holds(const AnimatorTransition& t, float before, float after) const;
    void take(const AnimatorTransition& t);
    void advance(Playing& p, float dt) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<float> m_values;
    Playing m_current, m_next;
    float m_progress = 0;
    float m_duration = 0;
};

}  // namespace engine
