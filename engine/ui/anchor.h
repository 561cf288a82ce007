#pragma once
// UIAnchor: keeps its object at a side or corner of the screen, an offset in UI units inward, so a
// HUD fits every screen width (the interface is always 960 units high, but as wide as the screen's
// aspect). It places the object when it wakes and again whenever the screen's width changes; the
// object's parent is taken as laid out in UI space (any placement and scale of it is allowed).

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

enum class UIAnchorSide : int {
    centre = 0,
    top_left = 1,
    top = 2,
    top_right = 3,
    left = 4,
    right = 5,
    bottom_left = 6,
    bottom = 7,
    bottom_right = 8
};

class UIAnchor final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "UIAnchor";
    static void describe(Fields& f);

    [[nodiscard]] UIAnchorSide side() const { return static_cast<UIAnchorSide>(m_side); }
    void set_side(UIAnchorSide side, Vec2 offset);
    // The UI point the object is kept at.
    [[nodiscard]] Vec2 target() const;
    // Places the object now.
    void place();

    void awake() override;
    void update() override;

  private:
    int m_side = 0;
    Vec2 m_offset{0.0f};
    float m_placed_width = -1;  // the screen width it was placed for
};

}  // namespace engine
