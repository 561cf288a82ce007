/*
 * Converts points and rectangles between an object's local space and UI space, and multiplies
 * alphas up the hierarchy. Conversions go through world space and use the nearest UIRoot as the
 * frame, or stay in world space when there is none. Panels, sliders and scroll bars rely on these
 * functions to compare places that belong to different objects.
 */
#include "engine/ui/rect.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_root.h"

namespace engine {

float UIRect::final_alpha() const {
    return hierarchy_alpha(object());
}

void UIRect::hit_layout_changed() {
    // Without a started event system there is nothing to tell.
    if (UIEventSystem* events = ui_events_if_started()) events->layout_changed();
}

UIRoot* ui_root_of(const SceneObject& object) {
    // An exact type test: UIRoot is final, and a cast per component of every ancestor costs more
    // than the rest of a hit test.
    const ComponentType& root_type = component_type<UIRoot>();
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (&c->type() == &root_type) return static_cast<UIRoot*>(c.get());
        }
    }
    return nullptr;
}

Vec2 to_ui_space(const SceneObject& object, Vec3 local_point) {
    Vec3 p = object.transform().transform_point(local_point);
    if (const UIRoot* root = ui_root_of(object)) p = root->transform().inverse_transform_point(p);
    return Vec2(p.x, p.y);
}

Vec3 from_ui_space(const SceneObject& object, Vec2 ui_point) {
    Vec3 p(ui_point, 0.0f);
    if (const UIRoot* root = ui_root_of(object)) p = root->transform().transform_point(p);
    Vec3 local = object.transform().inverse_transform_point(p);
    return local;
}

UIBounds local_to_ui_bounds(const SceneObject& object, Vec2 min, Vec2 max) {
    // Starts from a real corner, since starting from zero would pull the origin into the box. All
    // four corners count because under rotation any of them can be the outermost: a 100 by 100
    // square turned by 45 degrees gives a box about 141 wide.
    const Vec2 first = to_ui_space(object, Vec3(min, 0.0f));
    UIBounds b{first, first};
    b.include(to_ui_space(object, Vec3(max.x, min.y, 0.0f)));
    b.include(to_ui_space(object, Vec3(min.x, max.y, 0.0f)));
    b.include(to_ui_space(object, Vec3(max, 0.0f)));
    return b;
}

float hierarchy_alpha(const SceneObject& object) {
    float alpha = 1.0f;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            // A panel at 0.5 over a widget at 0.5 gives 0.25. Disabled components still count.
            if (const auto* r = dynamic_cast<const UIRect*>(c.get())) alpha *= r->alpha();
        }
    }
    return alpha;
}

}  // namespace engine
