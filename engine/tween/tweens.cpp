#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

template <class V>
V unclamped_lerp(const V& a, const V& b, float f) {
    return a + (b - a) * f;
}

// Starts a tween of type T from the current value to `to`; a zero duration shows the end at once.
template <class T, class V>
T& begin_from_current(SceneObject& object, float duration, V to, float delay) {
    T& tween = Tweener::begin<T>(object, duration, delay);
    tween.from = tween.value();
    tween.to = to;
    if (duration <= 0) {
        tween.sample(1, true);
        tween.set_enabled(false);
    }
    return tween;
}

UIRect* first_rect(const SceneObject& o) {
    return o.get_component<UIRect>();
}

}  // namespace

// ---- position ----

void TweenPosition::describe(Fields& f) {
    Tweener::describe(f);
    f.add("from", &TweenPosition::from);
    f.add("to", &TweenPosition::to);
    f.add("world_space", &TweenPosition::world_space);
}

TweenPosition& TweenPosition::begin(SceneObject& object, float duration, Vec3 to, float delay) {
    return begin_from_current<TweenPosition>(object, duration, to, delay);
}

Vec3 TweenPosition::value() const {
    return world_space ? transform().position() : transform().local_position();
}

void TweenPosition::set_value(Vec3 v) {
    if (world_space) transform().set_position(v);
    else transform().set_local_position(v);
}

void TweenPosition::on_update(float f, bool) {
    set_value(unclamped_lerp(from, to, f));
}

// ---- rotation ----

void TweenRotation::describe(Fields& f) {
    Tweener::describe(f);
    f.add("from", &TweenRotation::from);
    f.add("to", &TweenRotation::to);
}

TweenRotation& TweenRotation::begin(SceneObject& object, float duration, Vec3 to_euler, float delay) {
    return begin_from_current<TweenRotation>(object, duration, to_euler, delay);
}

Vec3 TweenRotation::value() const {
    return transform().local_euler_angles();
}

void TweenRotation::on_update(float f, bool) {
    transform().set_local_euler_angles(unclamped_lerp(from, to, f));
}

// ---- scale ----

void TweenScale::describe(Fields& f) {
    Tweener::describe(f);
    f.add("from", &TweenScale::from);
    f.add("to", &TweenScale::to);
}

TweenScale& TweenScale::begin(SceneObject& object, float duration, Vec3 to, float delay) {
    return begin_from_current<TweenScale>(object, duration, to, delay);
}

Vec3 TweenScale::value() const {
    return transform().local_scale();
}

void TweenScale::on_update(float f, bool) {
    transform().set_local_scale(unclamped_lerp(from, to, f));
}

// ---- alpha ----

void TweenAlpha::describe(Fields& f) {
    Tweener::describe(f);
    f.add("from", &TweenAlpha::from);
    f.add("to", &TweenAlpha::to);
}

TweenAlpha& TweenAlpha::begin(SceneObject& object, float duration, float to, float delay) {
    return begin_from_current<TweenAlpha>(object, duration, to, delay);
}

float TweenAlpha::value() const {
    const UIRect* r = first_rect(object());
    return r ? r->alpha() : 1.0f;
}

void TweenAlpha::on_update(float f, bool) {
    if (UIRect* r = first_rect(object())) r->set_alpha(unclamped_lerp(from, to, f));
}

// ---- colour ----

void TweenColor::describe(Fields& f) {
    Tweener::describe(f);
    f.add("from", &TweenColor::from);
    f.add("to", &TweenColor::to);
}

TweenColor& TweenColor::begin(SceneObject& object, float duration, Color to, float delay) {
    return begin_from_current<TweenColor>(object, duration, to, delay);
}

Color TweenColor::value() const {
    const UIWidget* w = object().get_component<UIWidget>();
    return w ? w->colour() : Color::white();
}

void TweenColor::on_update(float f, bool) {
    if (UIWidget* w = object().get_component<UIWidget>()) {
        w->set_colour(Color{unclamped_lerp(from.r, to.r, f), unclamped_lerp(from.g, to.g, f), unclamped_lerp(from.b, to.b, f),
                            unclamped_lerp(from.a, to.a, f)});
    }
}

// ---- width and height ----

void TweenWidth::describe(Fields& f) {
    Tweener::describe(f);
    f.add("from", &TweenWidth::from);
    f.add("to", &TweenWidth::to);
}

TweenWidth& TweenWidth::begin(SceneObject& object, float duration, int to, float delay) {
    return begin_from_current<TweenWidth>(object, duration, to, delay);
}

int TweenWidth::value() const {
    const UIWidget* w = object().get_component<UIWidget>();
    return w ? w->width() : 0;
}

void TweenWidth::on_update(float f, bool) {
    if (UIWidget* w = object().get_component<UIWidget>()) w->set_width(int(std::lround(unclamped_lerp(float(from), float(to), f))));
}

void TweenHeight::describe(Fields& f) {
    Tweener::describe(f);
    f.add("from", &TweenHeight::from);
    f.add("to", &TweenHeight::to);
}

TweenHeight& TweenHeight::begin(SceneObject& object, float duration, int to, float delay) {
    return begin_from_current<TweenHeight>(object, duration, to, delay);
}

int TweenHeight::value() const {
    const UIWidget* w = object().get_component<UIWidget>();
    return w ? w->height() : 0;
}

void TweenHeight::on_update(float f, bool) {
    if (UIWidget* w = object().get_component<UIWidget>()) w->set_height(int(std::lround(unclamped_lerp(float(from), float(to), f))));
}

// ---- audio volume ----

void TweenVolume::describe(Fields& f) {
    Tweener::describe(f);
    f.add("from", &TweenVolume::from);
    f.add("to", &TweenVolume::to);
}

TweenVolume& TweenVolume::begin(SceneObject& object, float duration, float to, float delay) {
    return begin_from_current<TweenVolume>(object, duration, to, delay);
}

float TweenVolume::value() const {
    const AudioSource* s = object().get_component<AudioSource>();
    return s ? s->volume() : 0.0f;
}

void TweenVolume::on_update(float f, bool) {
    if (AudioSource* s = object().get_component<AudioSource>()) s->set_volume(unclamped_lerp(from, to, f));
}

void register_tween_components() {
    ComponentRegistry::add<TweenPosition>();
    ComponentRegistry::add<TweenRotation>();
    ComponentRegistry::add<TweenScale>();
    ComponentRegistry::add<TweenAlpha>();
    ComponentRegistry::add<TweenColor>();
    ComponentRegistry::add<TweenWidth>();
    ComponentRegistry::add<TweenHeight>();
    ComponentRegistry::add<TweenVolume>();
}

}  // namespace engine
