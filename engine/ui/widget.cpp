/*
 * Keeps a widget's size, pivot, depth and colour and derives its rectangle from them. The size
 * setters call on_resized only after a real change. Bounds are worked out anew on each call, from
 * size and pivot through the object's place in UI space, and is_visible tests them against the
 * clipping.
 */
#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/panel.h"

namespace engine {

void UIWidget::describe(Fields& f) {
    f.add("width", &UIWidget::m_width);
    f.add("height", &UIWidget::m_height);
    f.add("pivot", &UIWidget::m_pivot);
    f.add("depth", &UIWidget::m_depth);
    f.add("colour", &UIWidget::m_colour);
}

void UIWidget::awake() {
    // describe exposes the raw fields, so a size from data has not passed through the setters.
    // on_resized is not called here.
    m_width = std::max(2, m_width);
    m_height = std::max(2, m_height);
}

void UIWidget::set_width(int width) {
    // Raised before the comparison, so asking for 0 on a widget already 2 wide counts as no
    // change.
    width = std::max(2, width);
    if (width == m_width) return;
    m_width = width;
    on_resized();
}

void UIWidget::set_height(int height) {
    height = std::max(2, height);
    if (height == m_height) return;
    m_height = height;
    on_resized();
}

void UIWidget::set_size(int width, int height) {
    width = std::max(2, width);
    height = std::max(2, height);
    if (width == m_width && height == m_height) return;
    // Both sizes are stored before the single on_resized call, so an override never sees a new
    // width with an old height.
    m_width = width;
    m_height = height;
    on_resized();
}

void UIWidget::set_colour(Color colour) {
    m_colour = colour;
}

void UIWidget::set_alpha(float alpha) {
    m_colour.a = std::clamp(alpha, 0.0f, 1.0f);
}

void UIWidget::set_depth(int depth) {
    m_depth = depth;
    hit_layout_changed();  // widget depth orders hits within a panel
}

Vec2 UIWidget::local_min() const {
    // Pivot (0, 1) on a 40 x 20 widget gives (0, -20), and local_max then gives (40, 0).
    return Vec2(-m_pivot.x * float(m_width), -m_pivot.y * float(m_height));
}

Vec2 UIWidget::local_max() const {
    return local_min() + Vec2(float(m_width), float(m_height));
}

UIBounds UIWidget::ui_bounds() const {
    return local_to_ui_bounds(object(), local_min(), local_max());
}

UIPanel* UIWidget::panel() const {
    return object().get_component_in_parent<UIPanel>(true);
}

bool UIWidget::is_visible() const {
    if (!object().active_in_hierarchy() || !enabled() || final_alpha() < 0.001f) return false;
    return overlaps_clipping(object(), ui_bounds());
}

}  // namespace engine
