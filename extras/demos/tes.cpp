/*
 * Draws pointer strokes into the LineRenderer on its own object. start() looks the renderer up,
 * and update() turns the pointer into a world point and handles press, hold and release in that
 * order. count is the number of points in the current stroke, and each branch that adds a point
 * resizes the line before writing its last index.
 */
#include "extras/demos/tes.h"

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

void tes::describe(engine::Fields& f) {
    f.add("count", &tes::count);
    f.add("time", &tes::time);
    f.add("myCamera", &tes::myCamera);
}

void tes::start() {
    myLinRenderer = object().get_component<engine::LineRenderer>();
    if (!myLinRenderer) engine::log_error("tes: its object has no LineRenderer; nothing is drawn");
    if (!myCamera) engine::log_error("tes: no camera; nothing is drawn");
}

void tes::update() {
    engine::LineRenderer* line = myLinRenderer;
    const engine::Camera* camera = myCamera.get();
    if (!line || !camera) return;
    const engine::Vec2 at = engine::input().mouse_position();
    const engine::Vec3 p = camera->screen_to_world_point({at.x, at.y, 1.0f});
    if (engine::input().mouse_button_down(0)) {
        pos1 = p;
        line->set_position_count(1);
        line->num_corner_vertices = 5;
        line->set_position(0, pos1);
        count = 1;
    }
    if (engine::input().mouse_button(0)) {
        // The countdown carries over from stroke to stroke. A press with 0.02 s left and a frame
        // of 0.02 s therefore adds a second point at once, on top of the first.
        time -= engine::time().delta();
        if (time <= 0) {
            ++count;
            time = point_interval;
            line->set_position_count(count);
            line->set_position(count - 1, p);
        }
    }
    if (engine::input().mouse_button_up(0)) {
        ++count;
        pos2 = p;
        line->set_position_count(count);
        line->set_position(count - 1, pos2);
        engine::logf("tes: a stroke of {} points", count);
        count = 0;
    }
}
