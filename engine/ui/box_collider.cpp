#include "engine/ui/box_collider.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect.h"
#include "engine/ui/widget.h"

namespace engine {

void UIBoxCollider::describe(Fields& f) {
    f.add("centre", &UIBoxCollider::m_centre);
    f.add("size", &UIBoxCollider::m_size);
}

void UIBoxCollider::fit_to_widget() {
    const auto* w = object().get_component<UIWidget>();
    if (!w) return;
    const Vec2 min = w->local_min(), max = w->local_max();
    m_centre = Vec3((min + max) * 0.5f, 0.0f);
    m_size = Vec3(max - min, 0.0f);
}

bool UIBoxCollider::contains(Vec2 ui_point) const {
    const Vec3 local = from_ui_space(object(), ui_point);
    return std::fabs(local.x - m_centre.x) <= std::fabs(m_size.x) * 0.5f &&
           std::fabs(local.y - m_centre.y) <= std::fabs(m_size.y) * 0.5f;
}

Vec2 UIBoxCollider::ui_centre() const {
    return to_ui_space(object(), m_centre);
}

void UIBoxCollider::on_enable() {
    ui_events().add_collider(*this);
}

void UIBoxCollider::on_disable() {
    if (UIEventSystem* events = ui_events_if_started()) events->remove_collider(*this);
}

}  // namespace engine
