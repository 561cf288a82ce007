/*
 * Plays a controller's states on a scene object: the state machine decides what plays and how far
 * along it is, and the blender turns that into a pose. Setters and play calls look names up as
 * indices and pass them to the machine; advance then steps it, collects the events passed and
 * applies the blended clips. Machine and bindings are rebuilt whenever the controller is replaced.
 */
#include "engine/anim/animator.h"

#include "engine/anim/animation_system.h"
#include "engine/log.h"
#include "engine/scene/referenced_assets.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

const char* parameter_type_name(ParameterType t) {
    switch (t) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

void Animator::describe(Fields& f) {
    f.add("controller", &Animator::m_controller_path);
    f.add("speed", &Animator::speed);
}

// A controller that is already set wins over the path.
void Animator::awake() {
    if (!m_controller && !m_controller_path.empty())
        set_controller(load_referenced<AnimatorController>(object(), m_controller_path));
}

void Animator::on_enable() {
    animation().add(*this);
}

// Calling animation() here could make the system just to leave it.
void Animator::on_disable() {
    if (AnimationSystem* system = animation_if_running()) system->remove(*this);
}

// Shares the controller but builds a new machine, so parameter values and the playing state are
// not carried over.
void Animator::copy_state(const Animator& source) {
    set_controller(source.m_controller);
}

// Keeps two rules that the other methods rely on: m_machine exists exactly when m_controller does,
// and m_bindings has one slot for each state, under the same index. The bindings are cleared first
// because resize alone would keep old ones, made for another controller's clips.
void Animator::set_controller(std::shared_ptr<AnimatorController> controller) {
    m_controller = std::move(controller);
    m_bindings.clear();
    if (m_controller) {
        m_machine.emplace(m_controller);
        m_bindings.resize(m_controller->states.size());
    } else {
        m_machine.reset();
    }
}

// Returns the index only if both name and type match, otherwise -1. A name is logged at most once,
// so a script that sets a wrong one every frame does not flood the log.
int Animator::parameter(std::string_view name, ParameterType type) {
    const int p = m_controller ? m_controller->parameter_index(name) : -1;
    if (p >= 0 && m_controller->parameters[std::size_t(p)].type == type) return p;
    if (m_unknown_logged.insert(std::string(name)).second) {
        if (p < 0)
            log_warningf("Animator on {}: no parameter \"{}\"; ignored", object().path(), name);
        else
            log_warningf("Animator on {}: \"{}\" is not a {} parameter; ignored", object().path(), name,
                         parameter_type_name(type));
    }
    return -1;
}

void Animator::set(std::string_view name, float value, ParameterType type) {
    // An index of 0 or more implies a controller, and so a machine; no further check is needed.
    if (const int p = parameter(name, type); p >= 0) m_machine->set_value(p, value);
}

float Animator::get(std::string_view name, ParameterType type) {
    const int p = parameter(name, type);
    return p >= 0 ? m_machine->value(p) : 0.0f;
}

bool Animator::has_state(std::string_view state) const {
    return m_controller && m_controller->state_index(state) >= 0;
}

int Animator::state_named(std::string_view name) {
    const int s = m_controller ? m_controller->state_index(name) : -1;
    if (s < 0 && m_unknown_logged.insert(std::string(name)).second) {
        log_warningf("Animator on {}: no state \"{}\"; ignored", object().path(), name);
    }
    return s;
}

void Animator::play(std::string_view state, float normalized_time) {
    const int s = state_named(state);
    if (s < 0) return;
    m_bindings[std::size_t(s)].reset();  // found afresh: bones may have come since
    m_machine->play(s, normalized_time);
}

void Animator::cross_fade(std::string_view state, float normalized_duration, float normalized_time) {
    const int s = state_named(state);
    if (s < 0) return;
    m_bindings[std::size_t(s)].reset();
    const int from = m_machine->current().state;
    // The duration is a fraction of the current state's length, not seconds: 0.25 while in a 2
    // second state fades for 0.5 seconds. Negative durations count as 0.
    m_machine->cross_fade(s, std::max(0.0f, normalized_duration) * m_machine->length(from), normalized_time);
}

AnimatorStateInfo Animator::info(const AnimatorMachine::Playing& p) const {
    // Without a machine, or with no state in this slot, the caller gets a default info.
    if (!m_machine || p.state < 0) return {};
    const AnimatorStateDef& def = m_controller->states[std::size_t(p.state)];
    return {def.name, m_machine->normalized_time(p), m_machine->length(p.state), def.loop, def.tag};
}

AnimatorStateInfo Animator::current_state() const {
    return m_machine ? info(m_machine->current()) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::next_state() const {
    return m_machine ? info(m_machine->next()) : AnimatorStateInfo{};
}

// Binds a state's clip to the object on first use and keeps the result until play, cross_fade or a
// new controller drops it. The state must have a clip, which advance checks before calling.
ClipBinding& Animator::binding(int state) {
    auto& b = m_bindings[std::size_t(state)];
    if (!b) b.emplace(*m_controller->states[std::size_t(state)].clip, object(), m_blender);
    return *b;
}

void Animator::advance(float dt, std::vector<FiredEvent>& events) {
    if (!m_machine) return;
    struct Before {
        int state;
        float time;
    };
    // Copied by value because the step below changes the machine's own records, and the events
    // need the times from before it.
    const Before current{m_machine->current().state, m_machine->current().time};
    const Before next{m_machine->next().state, m_machine->next().time};
    m_machine->step(dt * speed);

    // Events of the states that played through this step, from where each was.
    const auto passed = [&](const AnimatorMachine::Playing& p) {
        // A transition may end within the step, making the former next state the current one.
        // Fading from state 0 to state 1, current is then 1, which does not match the old current
        // and so takes its start time from the old next.
        const Before& was = p.state == current.state ? current : next;
        const auto& clip = m_controller->states[std::size_t(p.state)].clip;
        // A state that matches neither record was entered during this step and has no earlier time
        // to collect from.
        if (!clip || was.state != p.state) return;
        collect_events(
            *clip, m_controller->states[std::size_t(p.state)].loop ? WrapMode::Loop : WrapMode::ClampForever,
            was.time, p.time, object(), events);
    };
    passed(m_machine->current());
    if (m_machine->in_transition()) passed(m_machine->next());
    m_machine->shorten_looping_times();  // after the events, which read the times before and after

    m_blender.begin();
    const auto add = [&](const AnimatorMachine::Playing& p, float weight) {
        const AnimatorStateDef& def = m_controller->states[std::size_t(p.state)];
        if (!def.clip) return;
        // The state's loop flag picks the wrap mode here, as it does for the events, and not the
        // clip's own setting. A state that does not loop holds its last pose.
        const float t =
            wrapped_time(p.time, def.clip->length(), def.loop ? WrapMode::Loop : WrapMode::ClampForever);
        m_blender.add_clip(binding(p.state), *def.clip, t, weight);
    };
    const float progress = m_machine->transition_progress();
    // The two weights add up to 1: at progress 0.25 the current state counts for 0.75 and the next
    // for 0.25.
    add(m_machine->current(), m_machine->in_transition() ? 1.0f - progress : 1.0f);
    if (m_machine->in_transition()) add(m_machine->next(), progress);
    // Applied once, after both clips are in, so the object gets the blend and not one clip over
    // the other.
    m_blender.apply();
}

}  // namespace engine
