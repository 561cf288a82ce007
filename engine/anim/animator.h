#pragma once
// Animator: runs a state machine (animator_controller.h) on its object: the current state's clip, or
// two states' clips blended through a cross-fade, pose the object and its children after the frame's
// updates, like the clip player (animation.h). Parameters are set by name; a name the controller does
// not have, or of another type, is logged once and ignored, and so is an unknown state name.
//
// Data files: {"type": "Animator", "controller": "anim/girl01", "speed": 1}.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_machine.h"
#include "engine/anim/pose_blender.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalized_time = 0;  // past 1 once a looping state has looped
    float length = 0;           // seconds
    bool loop = false;
    std::string tag;
    [[nodiscard]] bool is_name(std::string_view n) const { return name == n; }
    [[nodiscard]] bool is_tag(std::string_view t) const { return tag == t; }
};

class Animator final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "Animator";
    static void describe(Fields& f);

    [[nodiscard]] const std::shared_ptr<AnimatorController>& controller() const { return m_controller; }
    // Starts the machine afresh in the controller's default state.
    void set_controller(std::shared_ptr<AnimatorController> controller);
    // Multiplies every state's speed.
    float speed = 1.0f;

    void set_float(std::string_view name, float value) { set(name, value, ParameterType::Float); }
    void set_int(std::string_view name, int value) { set(name, float(value), ParameterType::Int); }
    void set_bool(std::string_view name, bool value) { set(name, value ? 1.0f : 0.0f, ParameterType::Bool); }
    void set_trigger(std::string_view name) { set(name, 1.0f, ParameterType::Trigger); }
    void reset_trigger(std::string_view name) { set(name, 0.0f, ParameterType::Trigger); }
    [[nodiscard]] float get_float(std::string_view name) { return get(name, ParameterType::Float); }
    [[nodiscard]] int get_int(std::string_view name) { return int(get(name, ParameterType::Int)); }
    [[nodiscard]] bool get_bool(std::string_view name) { return get(name, ParameterType::Bool) != 0.0f; }

    [[nodiscard]] bool has_state(std::string_view state) const;
    // At once, without a cross-fade.
    void play(std::string_view state, float normalized_time = 0.0f);
    // A cross-fade lasting `normalized_duration` of the current state's length.
    void cross_fade(std::string_view state, float normalized_duration, float normalized_time = 0.0f);
    // Playback of a recording: this animator records none, so there is no playback to end and the
    // machine runs on; the call is accepted for the code that ends one before firing a trigger.
    void stop_playback() {}

    [[nodiscard]] AnimatorStateInfo current_state() const;
    // The state being faded into; empty while no cross-fade runs.
    [[nodiscard]] AnimatorStateInfo next_state() const;
    [[nodiscard]] bool is_in_transition() const { return m_machine && m_machine->in_transition(); }

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void copy_state(const Animator& source);

    // The animation system's step (see Animation::advance).
    void advance(float dt, std::vector<FiredEvent>& events);

  private:
    void set(std::string_view name, float value, ParameterType type);
    float get(std::string_view name, ParameterType type);
    int parameter(std::string_view name, ParameterType type);
    int state_named(std::string_view name);
    [[nodiscard]] AnimatorStateInfo info(const AnimatorMachine::Playing& p) const;
    ClipBinding& binding(int state);

    std::string m_controller_path;
    std::shared_ptr<AnimatorController> m_controller;
    std::optional<AnimatorMachine> m_machine;
    std::vector<std::optional<ClipBinding>> m_bindings;  // per state, made when first sampled
    std::set<std::string, std::less<>> m_unknown_logged;
    PoseBlender m_blender;
};

}  // namespace engine
