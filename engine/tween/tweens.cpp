/*
 * Connects each tween type to the one property it drives. ValueTween::begin() reads value() for
 * the start and on_update() passes each mixed value to set_value(), so the two must read and write
 * the same thing. Widgets, panels and audio sources are looked up anew on each call; when one is
 * absent, the getter gives a fallback and the setter does nothing.
 */
#include "engine/tween/tweens.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect.h"
#include "engine/ui/widget.h"

namespace engine {

void TweenPosition::describe(Fields& f) {
    ValueTween::describe(f);
    f.add("world_space", &TweenPosition::world_space);
}

Vec3 TweenPosition::value() const {
    // from and to hold numbers in whichever space this flag picked when they were read; flipping
    // it later does not convert them.
    return world_space ? transform().position() : transform().local_position();
}

void TweenPosition::set_value(Vec3 v) {
    if (world_space)
        transform().set_position(v);
    else
        transform().set_local_position(v);
}

Vec3 TweenRotation::value() const {
    return transform().local_euler_angles();
}

void TweenRotation::set_value(Vec3 euler) {
    transform().set_local_euler_angles(euler);
}

Vec3 TweenScale::value() const {
    return transform().local_scale();
}

void TweenScale::set_value(Vec3 v) {
    transform().set_local_scale(v);
}

UIRect* TweenAlpha::target_of(SceneObject& object) {
    // The panel is asked for first, so an object with both a panel and another UIRect fades
    // through its panel.
    if (UIPanel* panel = object.get_component<UIPanel>()) return panel;
    return object.get_component<UIRect>();
}

float TweenAlpha::value() const {
    const UIRect* r = target_of(object());
    return r ? r->alpha() : 1.0f;
}

void TweenAlpha::set_value(float v) {
    if (UIRect* r = target_of(object())) r->set_alpha(v);
}

Color TweenColor::value() const {
    const UIWidget* w = object().get_component<UIWidget>();
    return w ? w->colour() : Color::white();
}

void TweenColor::set_value(Color v) {
    if (UIWidget* w = object().get_component<UIWidget>()) w->set_colour(v);
}

int TweenWidth::value() const {
    const UIWidget* w = object().get_component<UIWidget>();
    // Without a widget the width reads as 0, so begin() then starts from 0 and not from the
    // constructor's 100.
    return w ? w->width() : 0;
}

void TweenWidth::set_value(int v) {
    if (UIWidget* w = object().get_component<UIWidget>()) w->set_width(v);
}

int TweenHeight::value() const {
    const UIWidget* w = object().get_component<UIWidget>();
    return w ? w->height() : 0;
}

void TweenHeight::set_value(int v) {
    if (UIWidget* w = object().get_component<UIWidget>()) w->set_height(v);
}

float TweenVolume::value() const {
    const AudioSource* s = object().get_component<AudioSource>();
    return s ? s->volume() : 0.0f;
}

void TweenVolume::set_value(float v) {
    if (AudioSource* s = object().get_component<AudioSource>()) s->set_volume(v);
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
