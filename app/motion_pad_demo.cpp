/*
 * Logs the progress of a running head mode and the length of its recording. update() polls the
 * mode each frame and turns its step counter into sparse lines, with m_logged holding back
 * repeats. saved() and loaded() are reached by name through the method table and only read the
 * track.
 */
#include "app/motion_pad_demo.h"

#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/motion_modes.h"

namespace demo {

void MotionPadWatch::describe(engine::Fields& f) {
    f.add("m_mode", &MotionPadWatch::m_mode);
    f.add("m_every", &MotionPadWatch::m_every);
}

void MotionPadWatch::describe_methods(engine::Methods& m) {
    m.add("saved", &MotionPadWatch::saved);
    m.add("loaded", &MotionPadWatch::loaded);
}

void MotionPadWatch::update() {
    const head_mode* mode = m_mode.get();
    // The m_every test also guards the remainder below against division by zero, so zero or less
    // turns the step lines off.
    if (!mode || !mode->running() || m_every <= 0) return;
    const int step = mode->step_number();
    // Several frames can see the same step, and m_logged lets it through once. With m_every at 10,
    // steps 10, 20 and 30 are logged and step 0 is not.
    if (step == m_logged || step == 0 || step % m_every != 0) return;
    m_logged = step;
    // Positions are relative to each object's parent, and an unset object is logged as zeros.
    const engine::Vec3 marker =
        mode->m_point ? mode->m_point->transform().local_position() : engine::Vec3(0.0f);
    const engine::Vec3 head =
        mode->m_head_lookat ? mode->m_head_lookat->transform().local_position() : engine::Vec3(0.0f);
    engine::logf("motion: step {} marker {:.1f} {:.1f} head {:.2f} {:.2f}", step, marker.x, marker.y, head.x,
                 head.y);
}

void MotionPadWatch::saved() {
    if (const head_mode* mode = m_mode.get())
        engine::logf("motion: saved {} steps", mode->track().getLength());
}

void MotionPadWatch::loaded() {
    if (const head_mode* mode = m_mode.get())
        engine::logf("motion: loaded {} steps", mode->track().getLength());
}

}  // namespace demo
