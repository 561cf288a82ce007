#pragma once
// The tweens of single properties. Each has `from` and `to`, shows lerp(from, to, factor) (not
// clamped, so overshooting curves overshoot) and a static begin(object, duration, end, delay) that
// starts from the object's current value (see Tweener).
//
//   TweenPosition   local position (or world position with world_space)
//   TweenRotation   local Euler angles, each lerped (so 0 -> 360 is a whole turn)
//   TweenScale      local scale
//   TweenAlpha      the alpha of the first widget or panel on the object
//   TweenColor      the colour of the first widget on the object
//   TweenWidth / TweenHeight   the size of the first widget, rounded to whole units
//   TweenVolume     the volume of the first audio source on the object

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/tween/tweener.h"

namespace engine {

class TweenPosition final : public Tweener {
public:
    static constexpr const char* component_type_name = "TweenPosition";
    static void describe(Fields& f);
    static TweenPosition& begin(SceneObject& object, float duration, Vec3 to, float delay = 0);

    Vec3 from{0.0f};
    Vec3 to{0.0f};
    bool world_space = false;

    [[nodiscard]] Vec3 value() const;
    void set_value(Vec3 v);
    void on_update(float f, bool finished) override;
    void set_start_to_current_value() override { from = value(); }
    void set_end_to_current_value() override { to = value(); }
};

class TweenRotation final : public Tweener {
public:
    static constexpr const char* component_type_name = "TweenRotation";
    static void describe(Fields& f);
    static TweenRotation& begin(SceneObject& object, float duration, Vec3 to_euler, float delay = 0);

    Vec3 from{0.0f};  // Euler angles, degrees
    Vec3 to{0.0f};

    [[nodiscard]] Vec3 value() const;
    void on_update(float f, bool finished) override;
    void set_start_to_current_value() override { from = value(); }
    void set_end_to_current_value() override { to = value(); }
};

class TweenScale final : public Tweener {
public:
    static constexpr const char* component_type_name = "TweenScale";
    static void describe(Fields& f);
    static TweenScale& begin(SceneObject& object, float duration, Vec3 to, float delay = 0);

    Vec3 from{1.0f};
    Vec3 to{1.0f};

    [[nodiscard]] Vec3 value() const;
    void on_update(float f, bool finished) override;
    void set_start_to_current_value() override { from = value(); }
    void set_end_to_current_value() override { to = value(); }
};

class TweenAlpha final : public Tweener {
public:
    static constexpr const char* component_type_name = "TweenAlpha";
    static void describe(Fields& f);
    static TweenAlpha& begin(SceneObject& object, float duration, float to, float delay = 0);

    float from = 1;
    float to = 1;

    // 1 when the object has no widget or panel.
    [[nodiscard]] float value() const;
    void on_update(float f, bool finished) override;
    void set_start_to_current_value() override { from = value(); }
    void set_end_to_current_value() override { to = value(); }
};

class TweenColor final : public Tweener {
public:
    static constexpr const char* component_type_name = "TweenColor";
    static void describe(Fields& f);
    static TweenColor& begin(SceneObject& object, float duration, Color to, float delay = 0);

    Color from = Color::white();
    Color to = Color::white();

    [[nodiscard]] Color value() const;
    void on_update(float f, bool finished) override;
    void set_start_to_current_value() override { from = value(); }
    void set_end_to_current_value() override { to = value(); }
};

class TweenWidth final : public Tweener {
public:
    static constexpr const char* component_type_name = "TweenWidth";
    static void describe(Fields& f);
    static TweenWidth& begin(SceneObject& object, float duration, int to, float delay = 0);

    int from = 100;
    int to = 100;

    [[nodiscard]] int value() const;
    void on_update(float f, bool finished) override;
    void set_start_to_current_value() override { from = value(); }
    void set_end_to_current_value() override { to = value(); }
};

class TweenHeight final : public Tweener {
public:
    static constexpr const char* component_type_name = "TweenHeight";
    static void describe(Fields& f);
    static TweenHeight& begin(SceneObject& object, float duration, int to, float delay = 0);

    int from = 100;
    int to = 100;

    [[nodiscard]] int value() const;
    void on_update(float f, bool finished) override;
    void set_start_to_current_value() override { from = value(); }
    void set_end_to_current_value() override { to = value(); }
};

class TweenVolume final : public Tweener {
public:
    static constexpr const char* component_type_name = "TweenVolume";
    static void describe(Fields& f);
    static TweenVolume& begin(SceneObject& object, float duration, float to, float delay = 0);

    float from = 1;
    float to = 1;

    // 0 when the object has no audio source.
    [[nodiscard]] float value() const;
    void on_update(float f, bool finished) override;
    void set_start_to_current_value() override { from = value(); }
    void set_end_to_current_value() override { to = value(); }
};

// Registers every tween type by name (for data files).
void register_tween_components();

}  // namespace engine
