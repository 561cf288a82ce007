#pragma once
// Component: the unit of behaviour on a scene object. Types override only the hooks they need; the
// engine calls them in the order of the frame loop (engine/scene/engine.h). Behaviour adds the
// enabled flag.
//
// Lifecycle: awake runs when the component's object is (or first becomes) active in a loaded scene;
// on_enable whenever it becomes active and enabled; start once, just before its first update;
// on_disable when it stops being active and enabled (its tasks stop then); destruction calls
// on_disable (if it was enabled) and then on_destroy (if it had awoken).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/value.h"

namespace engine {

class SceneObject;
class Transform;
class Task;
struct ComponentType;

using TaskId = std::uint64_t;

class Component : public Object {
  public:
    ~Component() override;

    [[nodiscard]] SceneObject& object() const { return *m_object; }
    [[nodiscard]] Transform& transform() const;
    // The object's name.
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] const ComponentType& type() const { return *m_type; }
    [[nodiscard]] const std::string& type_name() const;
    // Awake, on a live object and enabled: what gets per-frame hooks.
    [[nodiscard]] bool is_active_and_enabled() const { return m_live; }

    // Hooks. Public only so that the engine can tell at compile time which per-frame hooks a type
    // overrides (a type that does not override update is never visited for it).
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixed_update() {}
    virtual void late_update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_application_pause(bool /*paused*/) {}
    virtual void on_application_quit() {}

    // Resumable tasks run until the component stops being active and enabled or is destroyed.
    // start_task runs the task at once up to its first wait; 0 when the component is not active.
    TaskId start_task(Task task);
    void stop_task(TaskId id);
    void stop_all_tasks();

    // Delayed calls of a named method (see Methods) after `delay` scaled seconds, then every `rate`
    // seconds when repeating. They keep running while the component is disabled or its object
    // inactive, and end with the component.
    void invoke(std::string_view method, float delay);
    void invoke_repeating(std::string_view method, float delay, float rate);
    void cancel_invoke();
    void cancel_invoke(std::string_view method);
    [[nodiscard]] bool is_invoking() const;
    [[nodiscard]] bool is_invoking(std::string_view method) const;

    // Calls a named method of this component; false when the type has no such method.
    bool call(std::string_view method, const Value& value = {});

    [[nodiscard]] Ref<Component> ref() { return Ref<Component>(this); }

  protected:
    Component() = default;
    // Behaviour's flag; plain components are always enabled.
    bool m_enabled = true;
    void apply_enabled(bool enabled);

  private:
    friend class SceneObject;
    friend class Engine;
    friend class TaskScheduler;

    void set_live(bool live);
    void wake();

    SceneObject* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    std::uint64_t m_order_key = 0;  // execution order, then creation order: the dispatch sort key
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false;             // on_enable called and not yet on_disable
    std::uint32_t m_task_count = 0;  // lets deactivation skip the task scan when there are none
};

class Behaviour : public Component {
  public:
    [[nodiscard]] bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled) { apply_enabled(enabled); }
};

}  // namespace engine
