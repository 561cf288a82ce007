#pragma once
// move_ui: a direction pad that only records which of its buttons is held (move_ui_type, from the
// button's name); cam_control_gui moves a camera by the same names.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

enum class move_ui_type : int {
    mv_null = 0,
    mv_front = 1,
    mv_back = 2,
    mv_left = 3,
    mv_right = 4,
    mv_fd = 5,
    mv_sx = 6,
    mv_left_rot = 7,
    mv_right_rot = 8,
    mv_up = 9,
    mv_down = 10
};

// The direction a pad button stands for; mv_null for a name outside the pad.
[[nodiscard]] move_ui_type move_type_of(std::string_view button_name);

class move_ui : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "move_ui";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_root;
    move_ui_type m_type = move_ui_type::mv_null;
    float m_speed = 0.5f;

    // A name outside the pad leaves the held direction as it was.
    void press(engine::SceneObject* button);
    void release(engine::SceneObject* button);
};
