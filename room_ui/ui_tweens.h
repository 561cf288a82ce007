#pragma once
// The two tween requests the room widgets make of their objects: an alpha fade that starts from a
// given alpha, and a slide from where the object stands by an offset. Both ease in and out; `speed`
// is the duration in seconds. They return the tween so a caller can adjust it further.

#include "engine/math/math.h"
#include "engine/tween/tweens.h"

namespace engine {
class SceneObject;
class UIRect;
}  // namespace engine

namespace room_ui {

// Sets the alpha of the object's first sprite, else panel, else texture to `from` at once (nothing
// to set when it has none), then fades to `to` after `delay`.
engine::TweenAlpha& add_alpha_anim(engine::SceneObject& obj, float speed, float from, float to, float delay);
// Tweens the local position from where it is to that position plus `offset`, after `delay`.
engine::TweenPosition& add_pos_anim_to(engine::SceneObject& obj, float speed, engine::Vec3 offset, float delay);

// The object's first sprite, else panel, else texture, as the fades address them; null for none.
engine::UIRect* fade_target(engine::SceneObject& obj);

}  // namespace room_ui
