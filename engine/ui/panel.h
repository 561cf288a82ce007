#pragma once
// UIPanel: a group of widgets drawn together. Its alpha multiplies into everything below it; its
// depth orders it against other panels (a higher depth is drawn, and hit, on top); with clipping
// on, only what lies inside its clip region shows and can be touched. The clip offset moves the
// region (scroll views move the panel one way and the offset the other, so the region stays put).

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/rect.h"

namespace engine {

enum class UIClipping : int { none = 0, soft_clip = 1, constrain_but_dont_clip = 2 };

class UIPanel final : public UIRect {
  public:
    static constexpr const char* component_type_name = "UIPanel";
    static void describe(Fields& f);

    // Held to 0..1 here as well: an alpha from data may say more.
    [[nodiscard]] float alpha() const override { return std::clamp(m_alpha, 0.0f, 1.0f); }
    void set_alpha(float alpha) override;
    [[nodiscard]] int depth() const { return m_depth; }
    void set_depth(int depth);

    // Written in data as its number.
    [[nodiscard]] UIClipping clipping() const { return static_cast<UIClipping>(m_clipping); }
    void set_clipping(UIClipping clipping);
    [[nodiscard]] bool clips() const { return clipping() == UIClipping::soft_clip; }
    // Centre (x, y) and size (z, w) in the panel's local units.
    [[nodiscard]] Vec4 clip_region() const { return m_clip_region; }
    void set_clip_region(Vec4 region);
    [[nodiscard]] Vec2 clip_offset() const { return m_clip_offset; }
    void set_clip_offset(Vec2 offset);
    // The clip region in UI space (offset applied).
    [[nodiscard]] UIBounds ui_clip_bounds() const;

    // The panel an object is drawn in (the nearest above it, itself included), or null.
    [[nodiscard]] static UIPanel* find(const SceneObject& object);

  private:
    float m_alpha = 1.0f;
    int m_depth = 0;
    int m_clipping = 0;
    Vec4 m_clip_region{0.0f, 0.0f, 300.0f, 200.0f};
    Vec2 m_clip_offset{0.0f};
};

// False when a clipping panel above the object leaves the UI-space point outside its region.
[[nodiscard]] bool inside_clipping(const SceneObject& object, Vec2 ui_point);
// False when the bounds lie wholly outside a clipping panel above the object.
[[nodiscard]] bool overlaps_clipping(const SceneObject& object, const UIBounds& bounds);

}  // namespace engine
