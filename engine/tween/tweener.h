#pragma once
// Tweener: the base of the tweens, components that move one property of their object from a start
// value to an end value over a duration, after a delay. The factor runs 0 -> 1 (forward) or 1 -> 0
// (reverse); the style says what happens at the end: once stops there and calls the finished
// handlers, loop starts over, ping_pong turns round (and never finishes). The method shapes the
// factor (linear, ease in / out, bounce) and an AnimationCurve, when set, reshapes it after that
// (overshooting curves may leave 0..1). Time is scaled game time unless ignore_time_scale.
//
// A duration of 0 (or less) jumps to the end at the next update, whatever the style, and finishes.
// Tweens begun with begin<T> reuse the tween of that type already on the object (of group 0):
// everything is set back to a plain once-tween, the finished handlers are dropped, and the
// concrete type's begin takes the current value as its start.

#include <functional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/binding.h"

namespace engine {

class Tweener : public Behaviour {
  public:
    enum class Style : int { once = 0, loop = 1, ping_pong = 2 };
    enum class Method : int {
        linear = 0,
        ease_in = 1,
        ease_out = 2,
        ease_in_out = 3,
        bounce_in = 4,
        bounce_out = 5
    };

    static void describe(Fields& f);

    [[nodiscard]] float duration() const { return m_duration; }
    void set_duration(float seconds) { m_duration = seconds; }
    [[nodiscard]] float delay() const { return m_delay; }
    void set_delay(float seconds) { m_delay = seconds; }
    [[nodiscard]] Style style() const { return static_cast<Style>(m_style); }
    void set_style(Style style) { m_style = static_cast<int>(style); }
    [[nodiscard]] Method method() const { return static_cast<Method>(m_method); }
    void set_method(Method method) { m_method = static_cast<int>(method); }
    // An empty curve leaves the factor as the method made it.
    [[nodiscard]] const AnimationCurve& curve() const { return m_curve; }
    void set_curve(AnimationCurve curve) { m_curve = std::move(curve); }
    void set_ignore_time_scale(bool ignore) { m_ignore_time_scale = ignore; }
    [[nodiscard]] int group() const { return m_group; }
    void set_group(int group) { m_group = group; }

    // The raw factor, 0..1.
    [[nodiscard]] float factor() const { return m_factor; }
    [[nodiscard]] bool is_forward() const { return m_forward; }

    // Plays towards the end (forward) or the start, from where the factor stands.
    void play(bool forward);
    void play_forward() { play(true); }
    void play_reverse() { play(false); }
    // Back to the start of the current direction (factor 0 forward, 1 in reverse), delay again.
    void reset_to_beginning();
    // Shows the value at a factor at once.
    void sample(float factor, bool finished);

    // Finished handlers (once style only): bindings from data, callbacks from code (a one-shot
    // callback is dropped after its call).
    [[nodiscard]] UIBindings& on_finished() { return m_on_finished; }
    void add_on_finished(std::function<void()> fn, bool one_shot = false);
    void clear_on_finished();
    // The tween whose finished handlers are running, else null.
    [[nodiscard]] static Tweener* current();

    void update() override;

    // The reused or added tween of type T on the object, reset to a plain once-tween of this
    // duration and delay and enabled.
    template <class T>
    static T& begin(SceneObject& object, float duration, float delay = 0);

    // Applies the method to a factor in 0..1.
    [[nodiscard]] static float ease(Method method, float t);

    // What a concrete tween shows: the start value at 0, the end value at 1.
    virtual void on_update(float shaped_factor, bool finished) = 0;
    virtual void set_start_to_current_value() = 0;
    virtual void set_end_to_current_value() = 0;

  private:
    void restart(float duration, float delay);
    void finish();

    float m_duration = 1;
    float m_delay = 0;
    int m_style = 0;
    int m_method = 0;
    AnimationCurve m_curve;
    bool m_ignore_time_scale = false;
    int m_group = 0;
    UIBindings m_on_finished;
    struct Callback {
        std::function<void()> fn;
        bool one_shot;
    };
    std::vector<Callback> m_callbacks;

    float m_factor = 0;
    bool m_forward = true;
    bool m_started = false;  // the delay is counted from the first update after a (re)start
    float m_delay_left = 0;
};

template <class T>
T& Tweener::begin(SceneObject& object, float duration, float delay) {
    T* tween = nullptr;
    for (T* t : object.get_components<T>()) {
        if (t->group() == 0) {
            tween = t;
            break;
        }
    }
    if (!tween) tween = &object.add_component<T>();
    tween->restart(duration, delay);
    return *tween;
}

}  // namespace engine
