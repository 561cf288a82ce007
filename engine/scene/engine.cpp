/*
 * Drives a run frame by frame: tick advances time, then goes through fixed steps, starts, updates,
 * due tasks and calls, phase hooks, late updates, destruction and scene changes in a fixed order.
 * Components enter through join and go through leave; they get per-frame hooks only after
 * run_starts has started them. Anything that might disturb a walk in progress is queued or flagged
 * and settled at a known point later in the frame or at the next phase. m_hook_depth tells
 * destruction whether a lifecycle hook is on the stack.
 */
#include "engine/scene/engine.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
// Never destroyed at exit: tearing scenes down then would run hooks against statics that may be gone
// already. Runs end through reset_run(), which the runner and the tests call.
std::unique_ptr<Engine>& current_engine() {
    static auto& engine = *new std::unique_ptr<Engine>;
    return engine;
}
}  // namespace

Engine& Engine::current() {
    auto& e = current_engine();
    // Made on demand, so a call after shut_down starts a fresh engine; exists() tests without
    // making one.
    if (!e) e = std::make_unique<Engine>();
    return *e;
}

bool Engine::exists() {
    return current_engine() != nullptr;
}

void Engine::shut_down() {
    auto& e = current_engine();
    if (!e) return;
    // Must come before reset(), which nulls the pointer before the destructor runs: a hook calling
    // current() from there would create a second engine.
    e->tear_down();  // hooks still see a working engine
    e.reset();
}

Engine::Engine() : m_scenes(*this), m_tasks(m_time), m_delayed_calls(m_time) {}

Engine::~Engine() {
    tear_down();
}

void Engine::tear_down() {
    // Scenes go first because their hooks can still start tasks, delay calls or doom objects; the
    // steps below then clear what they left.
    m_scenes.unload_all();
    m_tasks.stop_all();
    m_delayed_calls.clear();
    m_doomed.clear();
    destroy_run_locals();
    m_hooks.clear();
    m_added.clear();
}

void Engine::destroy_run_locals() {
    // Reverse order; within one order the newest first. A value made while others go is taken too.
    while (!m_run_locals.empty()) {
        std::size_t last = 0;
        for (std::size_t i = 1; i < m_run_locals.size(); ++i) {
            // The >= lets the later slot win a tie: orders 0, 5, 5 pick index 2.
            if (m_run_locals[i]->order() >= m_run_locals[last]->order()) last = i;
        }
        std::unique_ptr<detail::RunLocalSlot> slot = std::move(m_run_locals[last]);
        // The slot leaves the list before its value is destroyed, so a destructor that adds
        // another value finds the list in a consistent state.
        m_run_locals.erase(m_run_locals.begin() + static_cast<std::ptrdiff_t>(last));
        slot.reset();
    }
}

detail::HookScope::HookScope() {
    // A counter rather than a flag, since hooks can nest; while it is above zero, destroy_now only
    // queues its target.
    ++Engine::current().m_hook_depth;
}
detail::HookScope::~HookScope() {
    --Engine::current().m_hook_depth;
}

// ---- frame ----

void Engine::tick(float dt) {
    if (m_in_frame) {
        log_error("Engine: tick called from inside a frame; refused");
        return;
    }
    m_in_frame = true;
    m_time.begin_frame(dt);
    if (m_fake_clock && dt > 0.0f) m_fake_clock->advance_seconds(dt);
    run_hooks(FramePhase::FrameStart);
    run_fixed_steps();
    run_hooks(FramePhase::Input);
    // Comes after the fixed steps, so a component started here gets update in this frame but its
    // first fixed_update in a later one.
    run_starts();
    m_update.run<&Component::update>();
    run_due();
    run_hooks(FramePhase::BeforeAnimation);
    run_hooks(FramePhase::Animation);
    run_hooks(FramePhase::AfterAnimation);
    m_late_update.run<&Component::late_update>();
    run_hooks(FramePhase::Render);
    m_tasks.resume_end_of_frame();
    run_deferred_destruction();
    m_scenes.apply_pending_change();

    // Erasing waits until here because run_due holds raw pointers to tasks and calls, and a hook
    // that removes itself would otherwise destroy the function it is running in.
    m_tasks.sweep();
    m_delayed_calls.sweep();
    std::erase_if(m_hooks, [](const auto& h) { return h->removed; });
    std::erase_if(m_added, [](const auto& h) { return h->removed; });
    m_in_frame = false;
}

void Engine::run_fixed_steps() {
    Time& t = m_time;
    // The tolerance keeps a frame of exactly one step from missing it through rounding.
    constexpr double kTolerance = 1e-7;
    while (t.m_fixed_accumulator + kTolerance >= t.m_fixed_delta) {
        // An accumulator of 0.05 with a step of 0.02 gives two steps and leaves 0.01 for later
        // frames. The max stops a step taken through the tolerance from leaving a negative rest.
        t.m_fixed_accumulator = std::max(0.0, t.m_fixed_accumulator - t.m_fixed_delta);
        t.m_fixed_time += t.m_fixed_delta;
        t.m_in_fixed_step = true;
        m_fixed_update.run<&Component::fixed_update>();
        run_hooks(FramePhase::Physics);
        m_tasks.resume_fixed_step();
        t.m_in_fixed_step = false;
    }
}

void Engine::run_starts() {
    // Components that become live during a start are started in this same pass.
    while (!m_not_started.empty()) {
        // Swapping leaves m_not_started free to collect newcomers while this batch is walked; the
        // outer loop then takes them as the next batch.
        m_starting.swap(m_not_started);
        // The same order as every other phase: execution order, then creation; usually they joined
        // in that order already.
        const auto by_key = [](const Waiting& a, const Waiting& b) { return a.key < b.key; };
        if (!std::is_sorted(m_starting.begin(), m_starting.end(), by_key))
            std::sort(m_starting.begin(), m_starting.end(), by_key);
        for (const Waiting& waiting : m_starting) {
            Component* c = waiting.component.get();
            // A component switched off and on before its start is listed twice; m_started makes
            // the second entry do nothing. One that is no longer live is dropped here and queued
            // again by its next join.
            if (c && c->m_live && !c->m_started) {
                c->m_started = true;
                {
                    // Makes a destroy_now inside start wait, so c still exists for the check
                    // below.
                    detail::HookScope hook;
                    c->start();
                }
                // Start may have disabled the component, and then it must not enter the lists.
                if (c->m_live) join(*c);
            }
        }
        m_starting.clear();
    }
}

void Engine::run_due() {
    m_due_tasks.clear();
    m_due_calls.clear();
    m_due.clear();
    // Both lists are collected before anything runs, so a wait or call that begins during this
    // pass is not run by it, even with zero delay.
    m_tasks.collect_due(m_due_tasks);
    m_delayed_calls.collect_due(m_due_calls);
    for (const auto& d : m_due_tasks) m_due.push_back({d.overdue, d.seq, d.task, nullptr});
    for (const auto& d : m_due_calls) m_due.push_back({d.overdue, d.seq, nullptr, d.call});
    // Longest overdue first; ties in the order the waits began.
    std::sort(m_due.begin(), m_due.end(), [](const DueItem& a, const DueItem& b) {
        // An item 0.02 seconds late runs before one 0.01 late, whether task or call. Both kinds of
        // delay take seq from a shared counter, which keeps ties in a fixed order.
        if (a.overdue != b.overdue) return a.overdue > b.overdue;
        return a.seq < b.seq;
    });
    for (const DueItem& d : m_due) {
        if (d.task)
            m_tasks.resume(*d.task);
        else
            m_delayed_calls.run(*d.call);
    }
}

void Engine::run_hooks(FramePhase phase) {
    // Hooks added since the last walk join now, each after those of its order already there. No walk
    // is running here: hooks run one phase at a time and never run phases themselves.
    for (auto& added : m_added) {
        // upper_bound places a hook of order 10 after the existing ones of order 10, so equal
        // orders run in the order they were added.
        const auto at = std::upper_bound(m_hooks.begin(), m_hooks.end(), added->order,
                                         [](RunOrder order, const auto& h) { return order < h->order; });
        m_hooks.insert(at, std::move(added));
    }
    m_added.clear();
    for (const auto& h : m_hooks) {
        // A hook removed earlier in this same walk is skipped, though it stays in the list until
        // the frame ends.
        if (h->phase == phase && !h->removed) h->fn();
    }
}

HookId Engine::add_hook(FramePhase phase, std::function<void()> fn, RunOrder order) {
    // Waits in m_added so that a hook can add another without reallocating m_hooks under the walk.
    // One added during Input for Render still runs in this frame.
    m_added.push_back(std::make_unique<Hook>(Hook{m_next_hook, phase, order, std::move(fn)}));
    return m_next_hook++;
}

void Engine::remove_hook(HookId id) {
    for (auto* list : {&m_hooks, &m_added}) {
        for (auto& h : *list) {
            if (h->id == id) h->removed = true;
        }
    }
}

// ---- components joining and leaving the frame loop ----

void Engine::join(Component& c) {
    // Per-frame hooks begin once start has run, so none comes before it.
    if (!c.m_started) {
        // Held by Ref, since the component may be destroyed before its start comes.
        m_not_started.push_back({c.m_order_key, Ref<Component>(&c)});
        return;
    }
    const std::uint8_t hooks = c.m_type->hooks;
    if (hooks & kHookUpdate) m_update.add(c, c.m_order_key);
    if (hooks & kHookFixedUpdate) m_fixed_update.add(c, c.m_order_key);
    if (hooks & kHookLateUpdate) m_late_update.add(c, c.m_order_key);
}

void Engine::leave(Component& c) {
    const std::uint8_t hooks = c.m_type->hooks;
    // Harmless for a component that has not started: it is in no list, and removing an unknown key
    // does nothing. Its tasks end here, but its delayed calls go on.
    if (hooks & kHookUpdate) m_update.remove(c.m_order_key);
    if (hooks & kHookFixedUpdate) m_fixed_update.remove(c.m_order_key);
    if (hooks & kHookLateUpdate) m_late_update.remove(c.m_order_key);
    m_tasks.stop_owned_by(c);
}

// ---- destruction ----

void Engine::destroy(Object& target, float delay) {
    if (dynamic_cast<Transform*>(&target)) {
        log_error("destroy: a Transform goes only with its object");
        return;
    }
    target.m_destroy_pending = true;
    // Without a delay the time is -1, which is due at the next destruction pass even while the
    // clock reads 0. With time 2.0 and delay 0.5 it goes in the first frame that reaches 2.5.
    m_doomed.push_back({Ref<Object>(&target), delay > 0.0f ? m_time.time() + delay : -1.0});
}

void destroy_children(SceneObject& parent) {
    for (const auto& child : parent.children()) {
        // The children go inactive at once, although they are freed only at the end of the frame.
        // Since destroy merely queues, the child list is not shortened under this loop.
        child->set_active(false);
        destroy(child.get());
    }
}

void Engine::destroy_now(Object& target) {
    if (m_hook_depth > 0) {  // inside a lifecycle hook: the frame end is the safe point
        destroy(target);
        return;
    }
    if (auto* o = dynamic_cast<SceneObject*>(&target))
        destroy_object(*o);
    else if (auto* c = dynamic_cast<Component*>(&target))
        destroy_component(*c);
}

void Engine::run_deferred_destruction() {
    // The due ones leave the list in one pass, in order; targets doomed while they go are due in
    // this same frame and come in the next round.
    while (true) {
        m_dying.clear();
        std::erase_if(m_doomed, [&](const Doomed& d) {
            if (d.at > m_time.time()) return false;
            m_dying.push_back(d.target);
            return true;
        });
        if (m_dying.empty()) return;
        for (const Ref<Object>& target : m_dying) {
            // A target can be gone already, for example a child whose parent was destroyed earlier
            // in the round.
            if (Object* t = target.get()) destroy_now(*t);
        }
    }
}

void Engine::destroy_object(SceneObject& object) {
    if (object.m_tearing_down) return;
    if (m_hook_depth > 0) {
        destroy(object);
        return;
    }
    std::vector<Ref<SceneObject>> subtree{Ref<SceneObject>(&object)};
    for (SceneObject* d : object.descendants()) subtree.emplace_back(d);
    // Marks the whole subtree before any hook runs, so a nested attempt to destroy one of its
    // objects returns early.
    for (const auto& r : subtree) r->m_tearing_down = true;

    ++m_hook_depth;
    for (const auto& r : subtree) {
        if (SceneObject* o = r.get()) {
            // Every component in the subtree is disabled before the first on_destroy, so no
            // on_destroy meets a sibling or child that is still live. Both passes go by index
            // because a hook may add components and reallocate the list.
            for (std::size_t i = 0; i < o->m_components.size(); ++i) o->m_components[i]->set_live(false);
        }
    }
    for (const auto& r : subtree) {
        if (SceneObject* o = r.get()) {
            for (std::size_t i = 0; i < o->m_components.size(); ++i) {
                Component& c = *o->m_components[i];
                c.m_tearing_down = true;
                if (c.m_awoken) c.on_destroy();
            }
        }
    }
    --m_hook_depth;

    if (!object.m_parent && !object.m_scene) return;  // a detached root: its owner frees it
    // The object and its children are freed when this goes out of scope, after all hooks have run;
    // the reference is dead from then on.
    std::unique_ptr<SceneObject> owned = object.release_from_owner();
}

void Engine::destroy_component(Component& c) {
    if (c.m_tearing_down) return;
    if (dynamic_cast<Transform*>(&c)) {
        log_error("destroy: a Transform goes only with its object");
        return;
    }
    c.m_tearing_down = true;
    ++m_hook_depth;
    // The same order as for objects: on_disable if it was live, then on_destroy if it had awoken.
    c.set_live(false);
    if (c.m_awoken) c.on_destroy();
    --m_hook_depth;
    auto& list = c.m_object->m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    // Frees the component, so c must not be touched after this.
    if (it != list.end()) list.erase(it);
}

// ---- application events ----

namespace {
// Takes a snapshot as Refs, because an event handler may destroy or disable other components; the
// callers therefore check each one again just before calling it.
std::vector<Ref<Component>> live_components(SceneManager& scenes) {
    std::vector<Ref<Component>> out;
    for (Scene* s : scenes.loaded_scenes()) {
        for (const auto& root : s->roots()) {
            for (Component* c : root->get_components_in_children<Component>()) {
                if (c->is_active_and_enabled()) out.emplace_back(c);
            }
        }
    }
    return out;
}
}  // namespace

void Engine::application_pause(bool paused) {
    for (const auto& r : live_components(m_scenes)) {
        if (Component* c = r.get(); c && c->is_active_and_enabled()) c->on_application_pause(paused);
    }
}

void Engine::application_quit() {
    for (const auto& r : live_components(m_scenes)) {
        if (Component* c = r.get(); c && c->is_active_and_enabled()) c->on_application_quit();
    }
}

// ---- shorthands ----

SceneObject& create_object(std::string name, SceneObject* parent) {
    if (parent) return parent->create_child(std::move(name));
    return active_scene().create_object(std::move(name));
}

SceneObject* find_object(std::string_view name_or_path) {
    auto scenes = Engine::current().scenes().loaded_scenes();
    // A slash selects the path search, with no fallback to the search by name.
    // "/World/Door/Handle" loses its leading slash and splits into root "World" and rest
    // "Door/Handle"; "World/" finds nothing.
    if (name_or_path.find('/') != std::string_view::npos) {
        std::string_view path = name_or_path;
        if (path.front() == '/') path.remove_prefix(1);
        const auto slash = path.find('/');
        const std::string_view root_name = path.substr(0, slash);
        const std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (slash != std::string_view::npos && rest.empty()) return nullptr;
        for (Scene* s : scenes) {
            if (!s->is_loaded()) continue;
            for (const auto& r : s->roots()) {
                if (r->name() != root_name || !r->active_in_hierarchy()) continue;
                // When the rest is not found under this root, the search goes on, as several roots
                // may share a name.
                SceneObject* o = r->find(rest);
                if (o && o->active_in_hierarchy()) return o;
            }
        }
        return nullptr;
    }
    for (Scene* s : scenes) {
        if (!s->is_loaded()) continue;
        for (const auto& r : s->roots()) {
            // An inactive root rules out everything below it, so the whole tree is skipped.
            if (!r->active_in_hierarchy()) continue;
            if (r->name() == name_or_path) return r.get();
            if (SceneObject* o = r->find_descendant(name_or_path, true)) return o;
        }
    }
    return nullptr;
}

}  // namespace engine
