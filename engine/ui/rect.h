#pragma once
// The common base of widgets and panels (UIRect): anything with an alpha that multiplies down the
// hierarchy. UIBounds is an axis-aligned rectangle in UI units. UI space is the space of the
// nearest UIRoot above an object (world space when there is none); a widget's position is its
// Transform, so UI units are simply the root's local units.

#include <algorithm>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class UIRoot;

struct UIBounds {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    [[nodiscard]] float width() const { return max.x - min.x; }
    [[nodiscard]] float height() const { return max.y - min.y; }
    [[nodiscard]] Vec2 centre() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    void include(Vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

class UIRect : public Behaviour {
  public:
    // This component's own alpha, 0..1.
    [[nodiscard]] virtual float alpha() const = 0;
    virtual void set_alpha(float alpha) = 0;
    // What a person sees: the product of the alphas of every widget and panel on this object and
    // its ancestors.
    [[nodiscard]] float final_alpha() const;

    // A widget or panel coming or going can change which hit area is on top.
    void on_enable() override { hit_layout_changed(); }
    void on_disable() override { hit_layout_changed(); }

  protected:
    // Tells the run's event system that what decides a hit changed (see UIEventSystem).
    static void hit_layout_changed();
};

// The UIRoot this object is drawn under, or null.
[[nodiscard]] UIRoot* ui_root_of(const SceneObject& object);
// A point of the object's local space in UI space.
[[nodiscard]] Vec2 to_ui_space(const SceneObject& object, Vec3 local_point);
// A point of UI space in the object's local space (z of the object's plane).
[[nodiscard]] Vec3 from_ui_space(const SceneObject& object, Vec2 ui_point);
// The rectangle [min, max] of the object's local space as seen in UI space (its bounding box).
[[nodiscard]] UIBounds local_to_ui_bounds(const SceneObject& object, Vec2 min, Vec2 max);
// The product of the alphas of every widget and panel on `object` and above it.
[[nodiscard]] float hierarchy_alpha(const SceneObject& object);

}  // namespace engine
