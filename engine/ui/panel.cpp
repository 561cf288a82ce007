/*
 * Holds a panel's alpha, depth and clip region, and answers whether a point or a rectangle gets
 * past the clipping above an object. Changes to depth or clipping made through the setters are
 * reported with hit_layout_changed(). The two clipping queries share one walk up the parents and
 * compare everything in UI space.
 */
#include "engine/ui/panel.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {

void UIPanel::describe(Fields& f) {
    f.add("alpha", &UIPanel::m_alpha);
    f.add("depth", &UIPanel::m_depth);
    f.add("clipping", &UIPanel::m_clipping);
    f.add("clip_region", &UIPanel::m_clip_region);
    f.add("clip_offset", &UIPanel::m_clip_offset);
}

void UIPanel::set_alpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// Depth and clipping decide what a pointer hits.
void UIPanel::set_depth(int depth) {
    m_depth = depth;
    hit_layout_changed();
}

void UIPanel::set_clipping(UIClipping clipping) {
    m_clipping = static_cast<int>(clipping);
    hit_layout_changed();
}

void UIPanel::set_clip_region(Vec4 region) {
    m_clip_region = region;
    hit_layout_changed();
}

void UIPanel::set_clip_offset(Vec2 offset) {
    m_clip_offset = offset;
    hit_layout_changed();
}

// The offset shifts the centre before the corners are taken. A region of (0, 0, 300, 200) with
// offset (0, 50) gives local corners (-150, -50) and (150, 150).
UIBounds UIPanel::ui_clip_bounds() const {
    const Vec2 centre = Vec2(m_clip_region.x, m_clip_region.y) + m_clip_offset;
    const Vec2 half = Vec2(m_clip_region.z, m_clip_region.w) * 0.5f;
    return local_to_ui_bounds(object(), centre - half, centre + half);
}

UIPanel* UIPanel::find(const SceneObject& object) {
    return object.get_component_in_parent<UIPanel>(true);
}

namespace {

// Nested clip regions all have to pass, and the walk stops at the first that fails. Disabled
// panels and those not set to soft_clip are skipped, so an object with no clipping panel above it
// passes.
template <class Test>
bool all_clipping_panels(const SceneObject& object, Test&& test) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        const auto* p = o->get_component<UIPanel>();
        if (p && p->clips() && p->enabled() && !test(p->ui_clip_bounds())) return false;
    }
    return true;
}

}  // namespace

bool inside_clipping(const SceneObject& object, Vec2 ui_point) {
    return all_clipping_panels(object, [&](const UIBounds& clip) { return clip.contains(ui_point); });
}

bool overlaps_clipping(const SceneObject& object, const UIBounds& bounds) {
    return all_clipping_panels(object, [&](const UIBounds& clip) {
        // Rectangles that only share an edge count as overlapping.
        return bounds.max.x >= clip.min.x && bounds.min.x <= clip.max.x && bounds.max.y >= clip.min.y &&
               bounds.min.y <= clip.max.y;
    });
}

}  // namespace engine
