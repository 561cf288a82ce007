// The hub's widget tweens: each puts the object in its starting state, begins the toolkit's tween
// (reusing one already on the object) and gives it an ease-in-out curve, its ends and its delay.

#include "core/sys.h"
#include "engine/log.h"
#include "engine/math/curve.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"

namespace {

// Sets the ends and the curve; a tween of no duration shows its end at once, as the toolkit does.
template <class T, class V>
T& shape(T& tween, V from, V to) {
    tween.from = from;
    tween.to = to;
    tween.set_curve(engine::AnimationCurve::ease_in_out(0, 0, 1, 1));
    if (tween.duration() <= 0) tween.sample(1, true);
    return tween;
}

// Unfolds or folds a list along y while it moves, with the timing its own tweens already have.
void play_list(engine::SceneObject* obj, engine::Vec3 from, engine::Vec3 to, engine::Vec3 scale_from,
               engine::Vec3 scale_to) {
    if (!obj) return;
    auto* position = obj->get_component<engine::TweenPosition>();
    auto* scale = obj->get_component<engine::TweenScale>();
    if (!position || !scale) {
        engine::log_errorf("sys: list \"{}\" needs a position tween and a scale tween", obj->name());
        return;
    }
    obj->set_active(true);
    position->from = from;
    position->to = to;
    scale->from = scale_from;
    scale->to = scale_to;
    for (engine::Tweener* tween :
         {static_cast<engine::Tweener*>(position), static_cast<engine::Tweener*>(scale)}) {
        tween->reset_to_beginning();
        tween->play_forward();
    }
}

}  // namespace

engine::TweenPosition& sys::add_pos_anim(engine::SceneObject& obj, float speed, engine::Vec3 pos,
                                         float delay) {
    const engine::Vec3 home = obj.transform().local_position();
    obj.transform().set_local_position(home + pos);
    return shape(engine::TweenPosition::begin(obj, speed, home, delay), home + pos, home);
}

engine::TweenPosition& sys::add_pos_anim(engine::SceneObject& obj, float speed, engine::Vec3 from,
                                         engine::Vec3 to, float delay) {
    obj.transform().set_local_position(from);
    return shape(engine::TweenPosition::begin(obj, speed, to, delay), from, to);
}

engine::TweenPosition& sys::add_pos_anim_to(engine::SceneObject& obj, float speed, engine::Vec3 pos,
                                            float delay) {
    const engine::Vec3 here = obj.transform().local_position();
    return shape(engine::TweenPosition::begin(obj, speed, here + pos, delay), here, here + pos);
}

engine::TweenAlpha& sys::add_alpha_anim(engine::SceneObject& obj, float speed, float from, float to,
                                        float delay) {
    // The start goes where the tween goes, so the fade is what the player sees.
    if (engine::UIRect* rect = engine::TweenAlpha::target_of(obj)) rect->set_alpha(from);
    return shape(engine::TweenAlpha::begin(obj, speed, to, delay), from, to);
}

engine::TweenScale& sys::add_scale_anim(engine::SceneObject& obj, float speed, float from, float to,
                                        float delay) {
    obj.transform().set_local_scale(engine::Vec3(from));
    return shape(engine::TweenScale::begin(obj, speed, engine::Vec3(to), delay), engine::Vec3(from),
                 engine::Vec3(to));
}

engine::TweenRotation& sys::add_rot_anim(engine::SceneObject& obj, float speed, engine::Vec3 from,
                                         engine::Vec3 to, float delay) {
    obj.transform().set_local_euler_angles(from);
    return shape(engine::TweenRotation::begin(obj, speed, to, delay), from, to);
}

engine::TweenWidth& sys::add_width_anim(engine::UIWidget& obj, float speed, int from, int to, float delay) {
    obj.set_width(from);
    return shape(engine::TweenWidth::begin(obj.object(), speed, to, delay), from, to);
}

engine::TweenHeight& sys::add_height_anim(engine::UIWidget& obj, float speed, int from, int to, float delay) {
    obj.set_height(from);
    return shape(engine::TweenHeight::begin(obj.object(), speed, to, delay), from, to);
}

engine::TweenVolume& sys::add_value_anim(engine::SceneObject& obj, float speed, float dst) {
    return engine::TweenVolume::begin(obj, speed, dst);
}

void sys::popUpList(engine::SceneObject* obj, engine::Vec3 from, engine::Vec3 to) {
    play_list(obj, from, to, {1, 0, 1}, {1, 1, 1});
}

void sys::contractList(engine::SceneObject* obj, engine::Vec3 from, engine::Vec3 to) {
    play_list(obj, from, to, {1, 1, 1}, {1, 0, 1});
}
