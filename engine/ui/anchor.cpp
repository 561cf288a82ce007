/*
 * Pins an object to an edge, a corner or the centre of the screen. target() turns side and offset
 * into a point in UI space, whose origin is the screen's centre, and place() converts it into the
 * parent's space and stores it as the local position. update() only compares widths, so a parent
 * that moves needs its own call to place().
 */
#include "engine/ui/anchor.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_root.h"

namespace engine {

void UIAnchor::describe(Fields& f) {
    f.add("side", &UIAnchor::m_side);
    f.add("offset", &UIAnchor::m_offset);
}

void UIAnchor::set_side(UIAnchorSide side, Vec2 offset) {
    m_side = static_cast<int>(side);
    m_offset = offset;
    place();
}

Vec2 UIAnchor::target() const {
    const Vec2 half(UIRoot::screen_width_units() * 0.5f, UIRoot::screen_height_units() * 0.5f);
    Vec2 at(0.0f);
    switch (side()) {
        case UIAnchorSide::top_left:
            at = {-half.x, half.y};
            break;
        case UIAnchorSide::top:
            at = {0, half.y};
            break;
        case UIAnchorSide::top_right:
            at = {half.x, half.y};
            break;
        case UIAnchorSide::left:
            at = {-half.x, 0};
            break;
        case UIAnchorSide::right:
            at = {half.x, 0};
            break;
        case UIAnchorSide::bottom_left:
            at = {-half.x, -half.y};
            break;
        case UIAnchorSide::bottom:
            at = {0, -half.y};
            break;
        case UIAnchorSide::bottom_right:
            at = {half.x, -half.y};
            break;
        case UIAnchorSide::centre:
            break;
    }
    // The offset is added as it is, with x to the right and y up: at 1280 by 960, top_right is
    // (640, 480), and an offset of (-20, -10) gives (620, 470).
    return at + m_offset;
}

void UIAnchor::place() {
    m_placed_width = UIRoot::screen_width_units();
    Transform& t = transform();
    const Vec2 at = target();
    Vec3 local(at, t.local_position().z);
    if (const SceneObject* parent = object().parent()) {
        const Vec3 in_parent = from_ui_space(*parent, at);
        // Only x and y come from the conversion; the local z is kept.
        local = Vec3(in_parent.x, in_parent.y, t.local_position().z);
    }
    t.set_local_position(local);
}

void UIAnchor::awake() {
    // The side is a plain int field, so data can hold a number outside the enum; it becomes
    // centre.
    if (m_side < 0 || m_side > 8) m_side = 0;
    place();
}

void UIAnchor::update() {
    if (UIRoot::screen_width_units() != m_placed_width) place();
}

}  // namespace engine
