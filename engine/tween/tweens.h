#pragma once
// The tweens of single properties. Each has `from` and `to`, shows lerp(from, to, factor) (not
// clamped, so overshooting curves overshoot) and a static begin(object, duration, end, delay) that
// starts from the object's current value (see Tweener).
//
//   TweenPosition   local position (or world position with world_space)
//   TweenRotation   local Euler angles, each lerped (so 0 -> 360 is a whole turn)
//   TweenScale      local scale
//   TweenAlpha      the alpha of the panel on the object, else of its first widget
//   TweenColor      the colour of the first widget on the object
//   TweenWidth / TweenHeight   the size of the first widget, rounded to whole units
//   TweenVolume     the volume of the first audio source on the object

#include <cmath>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/tween/tweener.h"

namespace engine {

class SceneObject;
class UIRect;

namespace detail {
template <class V>
V tween_mix(const V& from, const V& to, float f) {
    return lerp_unclamped(from, to, f);
}
inline int tween_mix(int from, int to, float f) {
    return int(std::lround(lerp_unclamped(float(from), float(to), f)));
}
}  // namespace detail

// What every single-property tween shares: Self supplies value() and set_value(V).
template <class Self, class V>
class ValueTween : public Tweener {
  public:
    static void describe(Fields& f) {
        Tweener::describe(f);
        f.add("from", &ValueTween::from);
        f.add("to", &ValueTween::to);
    }

    // A zero duration shows the end at once.
    static Self& begin(SceneObject& object, float duration, V to, float delay = 0) {
        Self& tween = Tweener::begin<Self>(object, duration, delay);
        tween.from = tween.value();
        tween.to = to;
        if (duration <= 0) {
            tween.sample(1, true);
            tween.set_enabled(false);
        }
        return tween;
    }

    V from;
    V to;

    void on_update(float f, bool) override { self().set_value(detail::tween_mix(from, to, f)); }
    void set_start_to_current_value() override { from = self().value(); }
    void set_end_to_current_value() override { to = self().value(); }

  protected:
    explicit ValueTween(V rest) : from(rest), to(rest) {}

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

class TweenPosition final : public ValueTween<TweenPosition, Vec3> {
  public:
    static constexpr const char* component_type_name = "TweenPosition";
    static void describe(Fields& f);
    TweenPosition() : ValueTween(Vec3{0.0f}) {}

    bool world_space = false;

    [[nodiscard]] Vec3 value() const;
    void set_value(Vec3 v);
};

// Euler angles, degrees.
class TweenRotation final : public ValueTween<TweenRotation, Vec3> {
  public:
    static constexpr const char* component_type_name = "TweenRotation";
    TweenRotation() : ValueTween(Vec3{0.0f}) {}

    [[nodiscard]] Vec3 value() const;
    void set_value(Vec3 euler);
};

class TweenScale final : public ValueTween<TweenScale, Vec3> {
  public:
    static constexpr const char* component_type_name = "TweenScale";
    TweenScale() : ValueTween(Vec3{1.0f}) {}

    [[nodiscard]] Vec3 value() const;
    void set_value(Vec3 v);
};

class TweenAlpha final : public ValueTween<TweenAlpha, float> {
  public:
    static constexpr const char* component_type_name = "TweenAlpha";
    TweenAlpha() : ValueTween(1.0f) {}

    // What fades: the object's panel when it has one, since its alpha reaches every widget on the
    // object and below it, else its first widget; null when it has neither.
    [[nodiscard]] static UIRect* target_of(SceneObject& object);

    // 1 when the object has no widget or panel.
    [[nodiscard]] float value() const;
    void set_value(float v);
};

class TweenColor final : public ValueTween<TweenColor, Color> {
  public:
    static constexpr const char* component_type_name = "TweenColor";
    TweenColor() : ValueTween(Color::white()) {}

    [[nodiscard]] Color value() const;
    void set_value(Color v);
};

class TweenWidth final : public ValueTween<TweenWidth, int> {
  public:
    static constexpr const char* component_type_name = "TweenWidth";
    TweenWidth() : ValueTween(100) {}

    [[nodiscard]] int value() const;
    void set_value(int v);
};

class TweenHeight final : public ValueTween<TweenHeight, int> {
  public:
    static constexpr const char* component_type_name = "TweenHeight";
    TweenHeight() : ValueTween(100) {}

    [[nodiscard]] int value() const;
    void set_value(int v);
};

class TweenVolume final : public ValueTween<TweenVolume, float> {
  public:
    static constexpr const char* component_type_name = "TweenVolume";
    TweenVolume() : ValueTween(1.0f) {}

    // 0 when the object has no audio source.
    [[nodiscard]] float value() const;
    void set_value(float v);
};

// Registers every tween type by name (for data files).
void register_tween_components();

}  // namespace engine
