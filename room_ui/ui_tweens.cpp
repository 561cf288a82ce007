/*
 * Builds alpha and position tweens with explicit ends on an object, so a repeated request does not
 * depend on the ends an earlier tween had.
 */
#include "room_ui/ui_tweens.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"

namespace room_ui {

using engine::Tweener;

engine::UIRect* fade_target(engine::SceneObject& obj) {
    if (auto* sprite = obj.get_component<engine::UISprite>()) return sprite;
    if (auto* panel = obj.get_component<engine::UIPanel>()) return panel;
    return obj.get_component<engine::UITexture>();
}

engine::TweenAlpha& add_alpha_anim(engine::SceneObject& obj, float speed, float from, float to, float delay) {
    // Set before the delay runs, or the object would show its old alpha until the fade begins.
    if (engine::UIRect* target = fade_target(obj)) target->set_alpha(from);
    auto& tween = Tweener::begin<engine::TweenAlpha>(obj, speed, delay);
    tween.set_method(Tweener::Method::ease_in_out);
    tween.from = from;
    tween.to = to;
    return tween;
}

engine::TweenPosition& add_pos_anim_to(engine::SceneObject& obj, float speed, engine::Vec3 offset, float delay) {
    // Read at the call: asked again in mid-slide, the offset counts from the place reached so far,
    // not from the earlier goal.
    const engine::Vec3 here = obj.transform().local_position();
    auto& tween = Tweener::begin<engine::TweenPosition>(obj, speed, delay);
    tween.set_method(Tweener::Method::ease_in_out);
    tween.from = here;
    tween.to = here + offset;
    return tween;
}

}  // namespace room_ui
