#pragma once
// UIBoxCollider: the hit area of a widget. A pointer reaches an object only through an enabled
// collider on an active object; the box is centre and size in the object's local units (z is
// ignored by the 2D interface).

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class UIBoxCollider final : public Behaviour {
public:
    static constexpr const char* component_type_name = "UIBoxCollider";
    static void describe(Fields& f);

    [[nodiscard]] Vec3 centre() const { return m_centre; }
    void set_centre(Vec3 centre) { m_centre = centre; }
    [[nodiscard]] Vec3 size() const { return m_size; }
    void set_size(Vec3 size) { m_size = size; }
    // Takes the rectangle of the widget on the same object, when there is one.
    void fit_to_widget();

    // The UI-space point lies inside the box (clipping not considered).
    [[nodiscard]] bool contains(Vec2 ui_point) const;
    // The centre of the box in UI space.
    [[nodiscard]] Vec2 ui_centre() const;

    void on_enable() override;
    void on_disable() override;

private:
    Vec3 m_centre{0.0f};
    Vec3 m_size{100.0f, 100.0f, 0.0f};
};

}  // namespace engine
