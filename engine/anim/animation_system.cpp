/*
 * Keeps the run's enabled animation components in three lists of plain pointers and walks them
 * once a frame from a hook. Components add and remove themselves, so the lists own nothing and a
 * component must leave before it dies. The m_stepping flag decides whether leaving erases an entry
 * or only blanks it.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/look_at_ik.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
RunLocal<AnimationSystem> g_animation(RunOrder::animation, [](AnimationSystem& system) {
    Engine::current().add_hook(
        FramePhase::Animation, [&system] { system.step(Engine::current().time().delta()); },
        RunOrder::animation);
});
}  // namespace

AnimationSystem& animation() {
    return g_animation.get();
}

AnimationSystem* animation_if_running() {
    return g_animation.get_if();
}

template <class T>
void AnimationSystem::join(std::vector<T*>& list, T* item) {
    // Joining twice has no effect, so a component is not advanced twice in a frame.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void AnimationSystem::leave(std::vector<T*>& list, T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    // Erasing during a step would slide later entries down one place, and the index loops would
    // skip the next component. The step passes over nulls instead.
    if (m_stepping)
        *it = nullptr;
    else
        list.erase(it);
}

template <class T>
void AnimationSystem::compact(std::vector<T*>& list) {
    std::erase(list, nullptr);
}

void AnimationSystem::add(Animation& a) {
    join(m_clips, &a);
}
void AnimationSystem::remove(Animation& a) {
    leave(m_clips, &a);
}
void AnimationSystem::add(Animator& a) {
    join(m_machines, &a);
}
void AnimationSystem::remove(Animator& a) {
    leave(m_machines, &a);
}
void AnimationSystem::add(LookAtIK& ik) {
    join(m_solvers, &ik);
}
void AnimationSystem::remove(LookAtIK& ik) {
    leave(m_solvers, &ik);
}

void AnimationSystem::step(float dt) {
    std::vector<FiredEvent> events;
    m_stepping = true;
    // Indices, not iterators: a player that starts another (an event, a state's enter) may join now.
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        if (Animation* a = m_clips[i]) a->advance(dt, events);
    }
    for (std::size_t i = 0; i < m_machines.size(); ++i) {
        if (Animator* a = m_machines[i]) a->advance(dt, events);
    }
    for (std::size_t i = 0; i < m_solvers.size(); ++i) {
        if (LookAtIK* ik = m_solvers[i]) ik->solve();
    }
    m_stepping = false;
    compact(m_clips);
    compact(m_machines);
    compact(m_solvers);
    // Handlers run with m_stepping false and no list being walked, so they may add or remove
    // components freely. A target that no longer exists by its turn is skipped.
    for (const auto& e : events) {
        if (SceneObject* target = e.target.get()) target->send_message(e.function, e.value);
    }
}

}  // namespace engine
