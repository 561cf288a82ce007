/*
 * Drives a figure's clips, eyes and look target from the scene's buttons. A press arrives in
 * click(), which starts or queues animation at once but for a blink only sets a countdown.
 * update() then does the work over time: it moves the look target, runs the blink down and logs a
 * clip when it takes the lead. The two share m_blink_left, while m_base passes from one click to a
 * later one.
 */
#include "app/figure_demo.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace demo {

namespace {
constexpr std::string_view kQueuedSuffix = " - Queued Clone";
}  // namespace

void FigureDemo::describe(engine::Fields& f) {
    f.add("m_figure", &FigureDemo::m_figure);
    f.add("m_body", &FigureDemo::m_body);
    f.add("m_look_target", &FigureDemo::m_look_target);
    f.add("m_look_centre", &FigureDemo::m_look_centre);
    f.add("m_look_size", &FigureDemo::m_look_size);
    f.add("m_look_period", &FigureDemo::m_look_period);
    f.add("m_blink_seconds", &FigureDemo::m_blink_seconds);
}

void FigureDemo::describe_methods(engine::Methods& m) {
    m.add("click", &FigureDemo::click);
}

// Picks the enabled state with the greatest weight, so during a cross-fade the answer changes once
// the incoming clip outweighs the outgoing one. On equal weights the earlier state stays. Empty
// means no figure or nothing enabled.
std::string FigureDemo::leading_clip() const {
    const engine::Animation* figure = m_figure.get();
    if (!figure) return {};
    const engine::AnimationState* best = nullptr;
    for (const engine::AnimationState* s : figure->states()) {
        if (s->enabled() && (!best || s->weight() > best->weight())) best = s;
    }
    if (!best) return {};
    std::string name = best->name();
    // A queued clip plays as a copy with a longer name; cutting the suffix makes "walk - Queued
    // Clone" report as "walk", so the copy does not count as a new clip.
    if (name.ends_with(kQueuedSuffix)) name.resize(name.size() - kQueuedSuffix.size());
    return name;
}

void FigureDemo::update() {
    const float dt = engine::time().delta();
    m_time += dt;
    if (engine::Transform* target = m_look_target.get(); target && m_look_period > 0) {
        // The doubled angle in y makes the eight. With the default 9 s and size 0.7 by 0.25, at
        // 1.125 s a is pi/4 and the offset is about (0.49, 0.25); at 2.25 s it is (0.7, 0).
        const float a = m_time / m_look_period * 2 * engine::pi;
        target->set_position(m_look_centre +
                             engine::Vec3(std::sin(a) * m_look_size.x, std::sin(2 * a) * m_look_size.y, 0));
    }
    // Tested before the subtraction, so the frame that crosses zero still gets in and opens the
    // eyes. With 0.25 s left and frames of 0.1 s the weights are 100, 100, 0, and then the shape
    // is left alone.
    if (m_blink_left > 0) {
        m_blink_left -= dt;
        if (engine::SkinnedMeshRenderer* body = m_body.get()) {
            body->set_blend_shape_weight(
                body->shared_mesh() ? body->shared_mesh()->blend_shape_index("blink") : -1,
                m_blink_left > 0 ? 100.0f : 0.0f);
        }
    }
    // An empty lead keeps m_shown, so a clip that stops and starts again with no other between is
    // logged once.
    if (const std::string lead = leading_clip(); !lead.empty() && lead != m_shown) {
        m_shown = lead;
        engine::logf("figure: {}", lead);
    }
}

void FigureDemo::click(engine::SceneObject* button) {
    engine::Animation* figure = m_figure.get();
    if (!button || !figure) return;
    const std::string& name = button->name();
    if (name == "idle" || name == "walk") {
        m_base = name;
        figure->cross_fade(name, 0.3f);
    } else if (name == "wave") {
        figure->cross_fade_queued("wave", 0.25f, engine::QueueMode::play_now);
        // Waits for the wave to finish, then fades to the last idle or walk pressed. A wave leaves
        // m_base alone, so repeated waves still return there.
        figure->cross_fade_queued(m_base, 0.3f, engine::QueueMode::complete_others);
    } else if (name == "blink") {
        m_blink_left = m_blink_seconds;
        engine::log("figure: blink");
    }
}

void register_figure_components() {
    engine::ComponentRegistry::add<FigureDemo>();
}

}  // namespace demo
