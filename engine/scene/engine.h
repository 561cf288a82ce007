#pragma once
// Engine: the frame loop and the services every component relies on. One engine exists at a time
// (Engine::current(), made on first use); engine::reset_run() tears it down so the next run starts
// fresh. Everything happens on the main thread.
//
// The engine owns what lives for one run (RunLocal, engine/scene/run_local.h): the engine services,
// each at its place in RunOrder, and the game's run-wide stores after them. They go when the engine
// shuts down, after its scenes, in the reverse of that order.
//
// Engine::tick(dt) runs one frame:
//   1. time (scaled frame time = min(dt, maximum) x time scale), the fake clock if one is attached,
//      then the frame pumps (engine services surfacing results of worker threads);
//   2. fixed steps while the accumulator holds one: fixed_update, the physics hooks, tasks waiting
//      for a fixed step;
//   3. the input hooks;
//   4. start of components not started yet, then update;
//   5. tasks and delayed calls that are due, in the order they became due;
//   6. the before-animation hooks, the animation hooks (clips and state machines pose the bones,
//      then look-at solvers turn heads), the after-animation hooks, then late_update;
//   7. the render hooks, then tasks waiting for the end of the frame;
//   8. deferred destruction, then a requested scene change.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/clock.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/dispatch_list.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/task_scheduler.h"
#include "engine/scene/time.h"

namespace engine {

class Component;
class SceneObject;

namespace detail {
// Marks a lifecycle hook as running for as long as it lives.
struct HookScope {
    HookScope();
    ~HookScope();
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;
};
}  // namespace detail

// BeforeAnimation, Animation and AfterAnimation run in that order between the due tasks and
// late_update: rigs that put bones back to a rest pose before the clips write them use the first,
// the engine's animation system the second, and rigs that simulate on the animated pose the third.
enum class FramePhase { FrameStart, Physics, Input, BeforeAnimation, Animation, AfterAnimation, Render };
using HookId = std::uint64_t;

// The engine services of a run, in their one order. engine::reset_run() makes them in this order for
// the new run (engine/services.cpp); within a frame phase their hooks run in this order, before any
// other hook; when the run ends they are torn down in the reverse order. The game's run-wide stores
// come last, in the order they are first used. A new service takes its place here (docs/engine.md,
// "How to add an engine service").
enum class RunOrder : std::uint8_t {
    device,           // platform, language, screen, clipboard (no hook)
    host,             // frame start: host callbacks reach the scene
    http,             // frame start: transfers move on and complete
    resource_loads,   // frame start: queued resource loads complete
    scene_loads,      // frame start: scene files asked for are read and built
    layers,           // layer names (no hook)
    registries,       // the lists of components a frame reaches (no hook)
    physics,          // physics: each fixed step mirrors the scene, simulates and notifies
    input,            // input: the queued events become this frame's state
    ui_events,        // input: the frame's pointer events reach the interface
    animation,        // animation: clips and state machines pose the bones, look-at solvers turn heads
    render_settings,  // ambient light, fog, skybox (no hook)
    audio,            // render: sound follows the scene
    gui,              // render: the debug GUI paints
    renderer,         // render: the frame goes to the backend
    game,             // the game's run-wide stores
};

namespace detail {
// One value a run owns (see RunLocal).
class RunLocalSlot {
  public:
    explicit RunLocalSlot(RunOrder order) : m_order(order) {}
    virtual ~RunLocalSlot() = default;
    [[nodiscard]] RunOrder order() const { return m_order; }

  private:
    RunOrder m_order;
};
}  // namespace detail

class Engine {
  public:
    // The engine of this run, made on first use.
    [[nodiscard]] static Engine& current();
    [[nodiscard]] static bool exists();
    // Tears the current engine down: every scene is destroyed with its hooks, every task stopped.
    // engine::reset_run() calls it first.
    static void shut_down();

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame of dt real seconds. Refused (with an error) from inside a frame.
    void tick(float dt);
    [[nodiscard]] bool in_frame() const { return m_in_frame; }

    [[nodiscard]] Time& time() { return m_time; }
    [[nodiscard]] SceneManager& scenes() { return m_scenes; }
    [[nodiscard]] TaskScheduler& tasks() { return m_tasks; }
    [[nodiscard]] DelayedCalls& delayed_calls() { return m_delayed_calls; }

    // Callbacks run at their point of every frame (Physics once per fixed step): by RunOrder (an engine
    // service passes its own; other hooks come after every service's), then in the order added. A hook
    // added during a phase runs from the next time its phase comes. Removing one from inside any hook
    // is safe.
    HookId add_hook(FramePhase phase, std::function<void()> fn, RunOrder order = RunOrder::game);
    void remove_hook(HookId id);
    // Engine services (HTTP, asynchronous loads) poll here once per frame, on the main thread, at the
    // start of the frame.
    HookId add_frame_pump(std::function<void()> fn, RunOrder order = RunOrder::game) {
        return add_hook(FramePhase::FrameStart, std::move(fn), order);
    }
    void remove_frame_pump(HookId id) { remove_hook(id); }

    // Takes a value this run owns (RunLocal makes them); it goes when the engine shuts down.
    void adopt_run_local(std::unique_ptr<detail::RunLocalSlot> slot) {
        m_run_locals.push_back(std::move(slot));
    }

    // When set, every tick advances this clock by its real dt, so the device clock moves with the
    // frames (the headless runner and tests attach their FakeClock here).
    void set_fake_clock(std::shared_ptr<FakeClock> clock) { m_fake_clock = std::move(clock); }

    // destroy: at the end of this frame, or once `delay` scaled seconds have passed. The target keeps
    // working until then. An object takes its subtree with it; a Transform cannot be destroyed alone.
    void destroy(Object& target, float delay = 0.0f);
    // At once. From inside a lifecycle hook (awake, on_enable, start, on_disable, on_destroy) it waits
    // for the end of the frame instead, so nothing is freed under the walk that called the hook. Code
    // of the target itself must not run on after destroying it from an update or a task.
    void destroy_now(Object& target);

    // Application events, sent to every active and enabled component.
    void application_pause(bool paused);
    void application_quit();
    void request_quit() { m_quit_requested = true; }
    [[nodiscard]] bool quit_requested() const { return m_quit_requested; }

    // Live components that get each per-frame hook (for tests and diagnostics).
    [[nodiscard]] std::size_t update_count() const { return m_update.size(); }

  private:
    friend class Component;
    friend class SceneObject;
    friend class SceneManager;
    friend struct detail::HookScope;

    void run_hooks(FramePhase phase);
    void run_fixed_steps();
    void run_starts();
    void run_due();
    void run_deferred_destruction();
    void join(Component& component);
    void leave(Component& component);
    void destroy_object(SceneObject& object);
    void destroy_component(Component& component);
    void destroy_run_locals();
    void tear_down();

    Time m_time;
    SceneManager m_scenes;
    TaskScheduler m_tasks;
    DelayedCalls m_delayed_calls;
    detail::DispatchList m_update;
    detail::DispatchList m_fixed_update;
    detail::DispatchList m_late_update;
    struct Waiting {
        std::uint64_t key;  // the component's order key, read once so sorting touches no handles
        Ref<Component> component;
    };
    std::vector<Waiting> m_not_started;  // live components still waiting for start
    std::vector<Waiting> m_starting;     // the batch start() is walking now
    struct Hook {
        HookId id;
        FramePhase phase;
        RunOrder order;
        std::function<void()> fn;
        bool removed = false;  // erased after the frame: it may be running now
    };
    std::vector<std::unique_ptr<Hook>> m_hooks;  // by order, then as added
    std::vector<std::unique_ptr<Hook>> m_added;  // waiting to join m_hooks: a walk may be running
    std::vector<std::unique_ptr<detail::RunLocalSlot>> m_run_locals;
    HookId m_next_hook = 1;
    struct Doomed {
        Ref<Object> target;
        double at;  // scaled time; 0 = end of this frame
    };
    std::vector<Doomed> m_doomed;
    std::vector<Ref<Object>> m_dying;  // the round of m_doomed being destroyed now
    struct DueItem {
        double overdue;
        std::uint64_t seq;
        detail::TaskState* task;
        DelayedCalls::Call* call;
    };
    std::vector<DueItem> m_due;
    std::vector<TaskScheduler::Due> m_due_tasks;
    std::vector<DelayedCalls::Due> m_due_calls;
    std::shared_ptr<FakeClock> m_fake_clock;
    int m_hook_depth = 0;  // lifecycle hooks running: destroy_now waits for the frame end
    bool m_quit_requested = false;
    bool m_in_frame = false;  // a hook calling tick would run phases inside phases
};

// Shorthands for game code.
[[nodiscard]] inline Time& time() {
    return Engine::current().time();
}
[[nodiscard]] inline Scene& active_scene() {
    return Engine::current().scenes().active_scene();
}
inline void destroy(Object* target, float delay = 0.0f) {
    if (target) Engine::current().destroy(*target, delay);
}
template <class T>
requires std::is_base_of_v<Object, T>
void destroy(const Ref<T>& target, float delay = 0.0f) {
    if (T* t = target.get()) destroy(static_cast<Object*>(t), delay);
}
inline void destroy_now(Object* target) {
    if (target) Engine::current().destroy_now(*target);
}
// Every child of the object goes at the end of the frame, switched off at once so that lookups, grids
// and the screen no longer see it meanwhile (pages rebuild their lists this way).
void destroy_children(SceneObject& parent);
// A new root object in the active scene, or a child of `parent`.
SceneObject& create_object(std::string name, SceneObject* parent = nullptr);
// An active object by name (depth-first over the loaded scenes, active scene first) or by a path from
// a root ("/root/child" or "root/child"). Null when none.
[[nodiscard]] SceneObject* find_object(std::string_view name_or_path);
inline void dont_destroy_on_load(SceneObject& object) {
    Engine::current().scenes().dont_destroy_on_load(object);
}

}  // namespace engine
