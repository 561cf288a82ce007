/*
 * Runs the life of a popup: start hides it and tweens it in, then tells the listeners and the
 * subclass. Close plays the reverse and schedules FinishClose by name, which detaches the popup
 * from its scene, destroys the object and calls the close listeners.
 */
#include "extras/match3/Popup.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget.h"
#include "extras/match3/BaseScene.h"
#include "extras/match3/GemlaneRoot.h"

namespace {
constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kShadeAlpha = 0.6f;
}  // namespace

void Popup::describe(engine::Fields& f) {
    f.add("shade", &Popup::shade);
    f.add("panel", &Popup::panel);
}

void Popup::describe_methods(engine::Methods& m) {
    m.add("Close", &Popup::Close);
    m.add("ClosePenal", &Popup::ClosePenal);
    m.add("FinishClose", &Popup::FinishClose);
}

// Shade and panel are optional. The start values are set before the tweens begin, so the popup
// fades from 0 and grows from 0.7 to full size.
void Popup::start() {
    if (shade) {
        if (auto* face = shade->get_component<engine::UIWidget>()) face->set_alpha(0.0f);
        engine::TweenAlpha::begin(*shade, kOpenSeconds, kShadeAlpha);
    }
    if (panel) {
        panel->transform().set_local_scale(engine::Vec3(0.7f));
        auto& pop = engine::TweenScale::begin(*panel, kOpenSeconds, engine::Vec3(1.0f));
        pop.set_method(engine::Tweener::Method::ease_out);
    }
    onOpen(*this);
    on_open();
}

void Popup::Close() {
    if (m_closing) return;
    // Set at once, so repeated presses schedule a single FinishClose and subclasses can refuse
    // input through closing().
    m_closing = true;
    if (shade) engine::TweenAlpha::begin(*shade, kCloseSeconds, 0.0f);
    if (panel) engine::TweenScale::begin(*panel, kCloseSeconds, engine::Vec3(0.8f));
    // A delayed call, not a task: it runs even when a listener hides the scene the popup is in.
    invoke("FinishClose", kCloseSeconds);
}

// The scene forgets the popup before the listeners run, so a listener can open the next popup on
// it. Clearing parentScene keeps on_destroy from doing this a second time.
void Popup::FinishClose() {
    if (parentScene) parentScene->forget(*this);
    parentScene.reset();
    engine::destroy(&object());
    onClose(*this);
}

// Closes nothing by itself: it only adds a listener that acts once the popup's own closing ends.
void Popup::ClosePenal() {
    onClose.add([](Popup&) {
        if (GemlaneRoot::_instance) GemlaneRoot::_instance->ClosePlayPanel();
    });
}

// Covers a popup destroyed without Close, which would otherwise stay known to its scene.
void Popup::on_destroy() {
    if (parentScene) parentScene->forget(*this);
}
