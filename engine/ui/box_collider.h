#pragma once
// UIBoxCollider: the hit area of a widget. A pointer reaches an object only through an enabled
// collider on an active object; the box is centre and size in the object's local units (z is
// ignored by the 2D interface).
//
// The hit test runs for every collider whenever the pointer or the interface moves, so a collider
// keeps the matrix from UI space to its own units and makes it again only when its Transform, its
// root's Transform or the set of roots changed.

#include <cstddef>
#include <cstdint>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class UIBoxCollider final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "UIBoxCollider";
    static void describe(Fields& f);

    [[nodiscard]] Vec3 centre() const { return m_centre; }
    void set_centre(Vec3 centre);
    [[nodiscard]] Vec3 size() const { return m_size; }
    void set_size(Vec3 size);
    // Takes the rectangle of the widget on the same object, when there is one.
    void fit_to_widget();

    // The UI-space point lies inside the box (clipping not considered).
    [[nodiscard]] bool contains(Vec2 ui_point) const;
    // The centre of the box in UI space.
    [[nodiscard]] Vec2 ui_centre() const;

    // Its object's buttons learn that it came or went.
    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

  private:
    friend class UIEventSystem;
    void tell_buttons();
    [[nodiscard]] const Mat4& ui_to_local() const;

    Vec3 m_centre{0.0f};
    Vec3 m_size{100.0f, 100.0f, 0.0f};
    // Its place in the event system's list while enabled, so leaving it is one swap.
    std::size_t m_slot = static_cast<std::size_t>(-1);
    struct SpaceCache {
        const Transform* root = nullptr;  // of the UIRoot it is drawn under, null without one
        std::uint64_t roots_revision = ~std::uint64_t(0);
        std::uint64_t own_revision = 0;
        std::uint64_t root_revision = 0;
        Mat4 ui_to_local{1.0f};
    };
    mutable SpaceCache m_space;
};

}  // namespace engine
