/*
 * Runs scene changes as coroutine tasks that drive the alpha of a one-pixel texture stretched over
 * the screen. The static entry points build a canvas with a Transition under it and then call the
 * member fades, which start immediate() or background(). Both tasks end in finish(), which starts
 * the music and destroys the canvas. The canvas reference is shared by all Transitions, so
 * make_canvas() replaces whatever canvas an earlier fade left. make_overlay() has to run before
 * fade(), because it sets the m_overlay and m_half that fade() reads.
 */
#include "extras/toys/Transition.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/image/image.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_root.h"

namespace {

// Drawn over every other panel.
constexpr int kCanvasDepth = 10000;

engine::Ref<engine::SceneObject>& canvas_ref() {
    static engine::RunLocal<engine::Ref<engine::SceneObject>> canvas;
    return canvas.get();
}

// Turns a colour channel into 0 to 255: 0.5 gives 127.5, which rounds to 128. NaN and infinities
// become 0 before the clamp, since converting them to an integer has no defined result.
std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255));
}

// Each fade makes its own canvas; one still there from a fade cut short goes first.
engine::SceneObject& make_canvas() {
    if (engine::SceneObject* old = canvas_ref().get()) engine::destroy(old);
    engine::SceneObject& canvas = engine::create_object(Transition::canvas_name);
    canvas.add_component<engine::UIRoot>();
    canvas.add_component<engine::UIPanel>().set_depth(kCanvasDepth);
    engine::dont_destroy_on_load(canvas);
    canvas_ref() = canvas.ref();
    return canvas;
}

// A missing clip returns before the holder is touched, so music that is already playing carries
// on. The holder is looked up by name and reused, so a new track replaces the old one on the same
// source instead of playing over it.
void play_music(const std::string& level) {
    const auto clip = engine::Resources::load<engine::AudioClip>("Music/" + level);
    if (!clip) {
        engine::logf("Transition: no music named {}", level);
        return;
    }
    engine::SceneObject* holder = engine::find_object(Transition::music_object_name);
    if (!holder) {
        holder = &engine::create_object(Transition::music_object_name);
        engine::dont_destroy_on_load(*holder);
        holder->add_component<engine::AudioSource>();
    }
    auto* source = holder->get_component<engine::AudioSource>();
    source->set_clip(clip);
    source->set_loop(true);
    source->play();
    engine::logf("Transition: music {}", level);
}

}  // namespace

void Transition::describe(engine::Fields&) {}

engine::SceneObject* Transition::canvas() {
    return canvas_ref().get();
}

Transition& Transition::create() {
    engine::SceneObject& canvas = make_canvas();
    engine::SceneObject& o = engine::create_object("Transition");
    o.set_parent(&canvas, false);
    o.set_as_last_sibling();
    return o.add_component<Transition>();
}

void Transition::LoadLevel(const std::string& level, float duration, float r, float g, float b, float a) {
    create().StartFade(level, duration, r, g, b, a);
}

void Transition::AsyncLoadLevel(const std::string& level, float duration, float r, float g, float b,
                                float a) {
    create().StartAsyncFade(level, duration, r, g, b, a);
}

void Transition::StartFade(const std::string& level, float duration, float r, float g, float b, float a) {
    make_overlay({r, g, b, a}, duration);
    start_task(immediate(level));
}

void Transition::StartAsyncFade(const std::string& level, float duration, float r, float g, float b,
                                float a) {
    // The duration travels with the task because m_half is set only when background() builds the
    // overlay.
    start_task(background(level, duration, {r, g, b, a}));
}

float Transition::coverage() const {
    const engine::SceneObject* overlay = m_overlay.get();
    const auto* texture = overlay ? overlay->get_component<engine::UITexture>() : nullptr;
    return texture ? texture->alpha() : 0.0f;
}

// StartFade() can be called on a Transition that create() did not make, so a canvas is built here
// when none exists.
void Transition::make_overlay(engine::Color colour, float duration) {
    engine::SceneObject* canvas = canvas_ref().get();
    if (!canvas) canvas = &make_canvas();
    engine::Image pixel(1, 1, {byte(colour.r), byte(colour.g), byte(colour.b), 255});
    engine::SceneObject& overlay = engine::create_object("overlay", canvas);
    overlay.set_as_first_sibling();
    auto& texture = overlay.add_component<engine::UITexture>();
    texture.set_main_texture(std::make_shared<engine::Texture>("transition", std::move(pixel)));
    texture.set_pivot({0.5f, 0.5f});
    texture.set_size(static_cast<int>(std::ceil(engine::UIRoot::screen_width_units())),
                     static_cast<int>(engine::UIRoot::screen_height_units()));
    texture.set_colour({1, 1, 1, colour.a});
    texture.set_alpha(0);
    m_overlay = overlay.ref();
    // Each direction gets half the time: a duration of 2 gives m_half 1. Negative and non-finite
    // durations give 0, which makes fade() skip its loop and jump to the end value.
    m_half = std::isfinite(duration) ? std::max(duration, 0.0f) * 0.5f : 0.0f;
}

engine::Task Transition::fade(bool in) {
    float elapsed = 0;
    auto* texture = m_overlay ? m_overlay->get_component<engine::UITexture>() : nullptr;
    while (texture && elapsed < m_half) {
        co_await engine::wait_end_of_frame();
        elapsed += engine::time().delta();
        const float t = m_half > 0 ? std::clamp(elapsed / m_half, 0.0f, 1.0f) : 1.0f;
        // With m_half 0.5 and 0.1 elapsed, t is 0.2, so the alpha is 0.2 on the way in and 0.8 on
        // the way out.
        texture->set_alpha(in ? t : 1 - t);
    }
    if (texture) texture->set_alpha(in ? 1.0f : 0.0f);
}

// The level is taken by value so that the coroutine owns its copy; a reference could outlive the
// caller's string across the waits.
engine::Task Transition::immediate(std::string level) {
    co_await fade(true);
    engine::load_scene(level);
    co_await fade(false);
    finish(level);
}

engine::Task Transition::background(std::string level, float duration, engine::Color colour) {
    const std::shared_ptr<engine::SceneLoad> load = engine::load_scene_async(level);
    // Held before the first wait, so the new scene cannot appear while the screen is still
    // uncovered.
    load->set_allow_activation(false);
    co_await engine::wait_seconds(0.1f);
    make_overlay(colour, duration);
    co_await fade(true);
    while (load->progress() < 0.9f) co_await engine::next_frame();
    // Released only once the cover is complete and the load has reached 0.9. For a duration of 2,
    // the screen covers in 1 second, stays covered for 2 more after this line, then clears in 1.
    load->set_allow_activation(true);
    co_await engine::wait_seconds(std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f);
    co_await fade(false);
    finish(level);
}

void Transition::finish(const std::string& level) {
    play_music(level);
    if (engine::SceneObject* canvas = canvas_ref().get()) {
        // Cleared before the destroy, so canvas() answers null from here on and a door can start
        // the next fade.
        canvas_ref().reset();
        engine::destroy(canvas);
    }
}
