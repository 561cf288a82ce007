#pragma once
// UIWidget: the base of everything drawn in the interface (sprites, textures, labels): a size in UI
// units around a pivot, a depth that orders it within its panel, a colour whose alpha is the
// widget's own alpha. Its position, rotation and scale are its object's Transform.

#include <algorithm>

#include "engine/math/color.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect.h"

namespace engine {

class UIPanel;

class UIWidget : public UIRect {
  public:
    static constexpr const char* component_type_name = "UIWidget";
    static void describe(Fields& f);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    // Sizes below 2 are raised to 2, as a widget with no area could never be seen or hit.
    void set_width(int width);
    void set_height(int height);
    void set_size(int width, int height);

    // 0..1 of the size: (0, 0) bottom-left, (0.5, 0.5) the centre (the default), (1, 1) top-right.
    [[nodiscard]] Vec2 pivot() const { return m_pivot; }
    void set_pivot(Vec2 pivot) { m_pivot = pivot; }
    [[nodiscard]] int depth() const { return m_depth; }
    void set_depth(int depth);

    [[nodiscard]] Color colour() const { return m_colour; }
    void set_colour(Color colour);
    // Held to 0..1 here as well: a colour from data may say more.
    [[nodiscard]] float alpha() const override { return std::clamp(m_colour.a, 0.0f, 1.0f); }
    void set_alpha(float alpha) override;

    // The rectangle in the object's local space, and in UI space.
    [[nodiscard]] Vec2 local_min() const;
    [[nodiscard]] Vec2 local_max() const;
    [[nodiscard]] UIBounds ui_bounds() const;
    // The panel this widget is drawn in (the nearest above it), or null.
    [[nodiscard]] UIPanel* panel() const;
    // Active, with some alpha left, and not wholly clipped away by its panels.
    [[nodiscard]] bool is_visible() const;

    // Sizes from data are held to the same minimum as the setters'.
    void awake() override;

  protected:
    // Size changes (a label lays its text out again).
    virtual void on_resized() {}

    int m_width = 100;
    int m_height = 100;
    Vec2 m_pivot{0.5f, 0.5f};
    int m_depth = 0;
    Color m_colour = Color::white();
};

}  // namespace engine
