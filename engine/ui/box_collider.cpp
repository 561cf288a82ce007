/*
 * Decides whether a point in UI space lies in one object's box. contains() takes the point into
 * the object's own units through a cached matrix and compares it with half the size, so a turned
 * or scaled object needs no case of its own. While enabled, the box is on the event system's list,
 * and a new centre or size reports a layout change to that system.
 */
#include "engine/ui/box_collider.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace engine {

void UIBoxCollider::describe(Fields& f) {
    f.add("centre", &UIBoxCollider::m_centre);
    f.add("size", &UIBoxCollider::m_size);
}

void UIBoxCollider::set_centre(Vec3 centre) {
    m_centre = centre;
    if (UIEventSystem* events = ui_events_if_started()) events->layout_changed();
}

void UIBoxCollider::set_size(Vec3 size) {
    m_size = size;
    if (UIEventSystem* events = ui_events_if_started()) events->layout_changed();
}

// A widget from (-60, -30) to (60, 30) gives centre (0, 0) and size (120, 60); without a widget
// the box stays as it was.
void UIBoxCollider::fit_to_widget() {
    const auto* w = object().get_component<UIWidget>();
    if (!w) return;
    const Vec2 min = w->local_min(), max = w->local_max();
    set_centre(Vec3((min + max) * 0.5f, 0.0f));
    set_size(Vec3(max - min, 0.0f));
}

const Mat4& UIBoxCollider::ui_to_local() const {
    SpaceCache& c = m_space;
    const Transform& own = transform();
    const std::uint64_t own_revision = own.world_revision();
    // Moving the object to another parent changes its world matrix, so the root is looked for again.
    if (own_revision != c.own_revision || UIRoot::roots_revision() != c.roots_revision) {
        const UIRoot* root = ui_root_of(object());
        c.root = root ? &root->transform() : nullptr;
        c.roots_revision = UIRoot::roots_revision();
    }
    const std::uint64_t root_revision = c.root ? c.root->world_revision() : 0;
    if (own_revision != c.own_revision || root_revision != c.root_revision) {
        // Read right to left: the root takes the UI point to world space, then this object takes
        // it to local units. Without a root, UI space counts as world space.
        c.ui_to_local = c.root ? own.world_to_local() * c.root->local_to_world() : own.world_to_local();
        c.own_revision = own_revision;
        c.root_revision = root_revision;
    }
    return c.ui_to_local;
}

bool UIBoxCollider::contains(Vec2 ui_point) const {
    const Vec3 local = transform_point(ui_to_local(), Vec3(ui_point, 0.0f));
    // Points on the edge count as inside, and fabs lets a negative size span the same box.
    return std::fabs(local.x - m_centre.x) <= std::fabs(m_size.x) * 0.5f &&
           std::fabs(local.y - m_centre.y) <= std::fabs(m_size.y) * 0.5f;
}

Vec2 UIBoxCollider::ui_centre() const {
    return to_ui_space(object(), m_centre);
}

void UIBoxCollider::awake() {
    tell_buttons();
}

void UIBoxCollider::on_destroy() {
    tell_buttons();
}

void UIBoxCollider::tell_buttons() {
    for (UIButton* b : object().get_components<UIButton>()) b->collider_changed();
}

void UIBoxCollider::on_enable() {
    ui_events().add_collider(*this);
}

void UIBoxCollider::on_disable() {
    if (UIEventSystem* events = ui_events_if_started()) events->remove_collider(*this);
}

}  // namespace engine
