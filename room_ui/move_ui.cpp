/*
 * Maps button names to directions and keeps the one pressed last. The pad itself moves nothing;
 * move_type_of is shared with cam_control_gui, so a change to the table changes both pads.
 */
#include "room_ui/move_ui.h"

#include <array>
#include <utility>

#include "engine/scene/scene_object.h"

move_ui_type move_type_of(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, move_ui_type>, 10> kButtons{{
        {"front", move_ui_type::mv_front},
        {"back", move_ui_type::mv_back},
        {"left", move_ui_type::mv_left},
        {"right", move_ui_type::mv_right},
        {"+", move_ui_type::mv_fd},
        {"-", move_ui_type::mv_sx},
        {"left_rot", move_ui_type::mv_left_rot},
        {"right_rot", move_ui_type::mv_right_rot},
        {"up", move_ui_type::mv_up},
        {"down", move_ui_type::mv_down},
    }};
    // Names must match exactly, including case; "Front" falls through to mv_null.
    for (const auto& [button, type] : kButtons) {
        if (button == name) return type;
    }
    return move_ui_type::mv_null;
}

void move_ui::describe(engine::Fields& f) {
    f.add("m_root", &move_ui::m_root);
    f.add("m_speed", &move_ui::m_speed);
}

void move_ui::describe_methods(engine::Methods& m) {
    m.add("press", &move_ui::press);
    m.add("release", &move_ui::release);
}

void move_ui::press(engine::SceneObject* button) {
    const move_ui_type type = button ? move_type_of(button->name()) : move_ui_type::mv_null;
    if (type != move_ui_type::mv_null) m_type = type;
}

// Any release clears the direction: with front and then left held, letting go of front also ends
// left.
void move_ui::release(engine::SceneObject* /*button*/) {
    m_type = move_ui_type::mv_null;
}
