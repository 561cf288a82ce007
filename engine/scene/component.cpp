/*
 * Takes a component through its life: woken once, then in and out of the frame loop as it is
 * enabled and disabled. Tasks and delayed calls are passed to the current Engine with the
 * component as their owner. Hooks run arbitrary component code, so state is set before they are
 * called and looked at again afterwards.
 */
#include "engine/scene/component.h"

#include "engine/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"

namespace engine {

Component::~Component() {
    // Freed without its hooks (a scene or template dropped whole): leave the frame loop quietly.
    if (m_live && Engine::exists()) Engine::current().leave(*this);
}

Transform& Component::transform() const {
    return m_object->transform();
}
const std::string& Component::name() const {
    return m_object->name();
}
const std::string& Component::type_name() const {
    return m_type->name;
}

void Component::wake() {
    if (m_awoken) return;
    // Set before awake() runs, so a wake caused from inside it returns at once.
    m_awoken = true;
    detail::HookScope hook;
    awake();
}

void Component::set_live(bool live) {
    if (live == m_live) return;
    Engine& engine = Engine::current();
    // Set before the hooks: on_enable may already start tasks, while start_task in on_disable is
    // refused.
    m_live = live;
    detail::HookScope hook;
    if (live) {
        engine.join(*this);
        on_enable();
    } else {
        engine.leave(*this);
        on_disable();
    }
}

void Component::apply_enabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The flag is kept even when nothing else happens here.
    if (!m_object || !m_object->active_in_hierarchy() || m_tearing_down) return;
    if (enabled) {
        wake();
        // awake() may have disabled the component or switched its object off, so both are checked
        // again.
        if (m_enabled && m_object->active_in_hierarchy()) set_live(true);
    } else {
        set_live(false);
    }
}

TaskId Component::start_task(Task task) {
    if (!m_live) {
        log_warningf("start_task: {} on \"{}\" is not active and enabled; the task does not run", type_name(),
                     m_object ? m_object->name() : std::string());
        // 0 means no task, and stop_task ignores it, so callers can pass this result on unchecked.
        return 0;
    }
    return Engine::current().tasks().start(*this, std::move(task));
}

void Component::stop_task(TaskId id) {
    if (id != 0 && Engine::exists()) Engine::current().tasks().stop(id);
}

void Component::stop_all_tasks() {
    if (Engine::exists()) Engine::current().tasks().stop_owned_by(*this);
}

void Component::invoke(std::string_view method, float delay) {
    Engine::current().delayed_calls().add(*this, method, delay, 0.0f);
}

void Component::invoke_repeating(std::string_view method, float delay, float rate) {
    // Written as a negation so that NaN is caught along with zero and negative rates.
    if (!(rate > 0.0f)) {
        log_warningf("invoke_repeating: {}.{} with rate {} runs once", type_name(), method, rate);
    }
    Engine::current().delayed_calls().add(*this, method, delay, rate);
}

void Component::cancel_invoke() {
    Engine::current().delayed_calls().cancel(*this);
}
void Component::cancel_invoke(std::string_view method) {
    Engine::current().delayed_calls().cancel(*this, method);
}
bool Component::is_invoking() const {
    return Engine::current().delayed_calls().is_pending(*this);
}
bool Component::is_invoking(std::string_view method) const {
    return Engine::current().delayed_calls().is_pending(*this, method);
}

bool Component::call(std::string_view method, const Value& value) {
    // A name the type does not have gives false, without a log line.
    const Method* m = m_type->methods.find(method);
    return m && m->call(*this, value);
}

}  // namespace engine
