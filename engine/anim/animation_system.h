#pragma once
// The animation system of a run: every clip player (Animation), state machine (Animator) and look-at
// solver (LookAtIK) that is awake and enabled. Its FramePhase::Animation hook moves each player on by
// the scaled frame time and writes its pose, then runs the look-at solvers on the posed bones, then
// fires the clip events the players passed (so a handler that plays or destroys something meets
// finished poses). Players join when enabled and leave when disabled, in that order they are walked.

#include <vector>

namespace engine {

class Animation;
class Animator;
class LookAtIK;

class AnimationSystem {
  public:
    void add(Animation& a);
    void remove(Animation& a);
    void add(Animator& a);
    void remove(Animator& a);
    void add(LookAtIK& ik);
    void remove(LookAtIK& ik);

    // One frame of dt scaled seconds (the hook passes the frame's delta).
    void step(float dt);

  private:
    // Leaving during a step leaves a hole that the step compacts afterwards.
    template <class T>
    static void join(std::vector<T*>& list, T* item);
    template <class T>
    void leave(std::vector<T*>& list, T* item);
    template <class T>
    static void compact(std::vector<T*>& list);

    std::vector<Animation*> m_clips;
    std::vector<Animator*> m_machines;
    std::vector<LookAtIK*> m_solvers;
    bool m_stepping = false;
};

// This run's system, made on first use (its hook joins then).
[[nodiscard]] AnimationSystem& animation();
// Null until made in this run, for components leaving while the run ends.
[[nodiscard]] AnimationSystem* animation_if_running();

}  // namespace engine
