#pragma once
// The records of a unit script's action sets (unit_script.h reads them; the action player runs them):
// s_action is one timed step, s_action_set one named set of steps.

#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {
class Transform;
}

struct s_action {
    float m_time = 0;  // fire time on the set's clock, the offsets of earlier "action_wait" steps included
    std::string m_type;
    // The step's arguments, in the order its type reads them.
    std::vector<float> m_floats;
    std::vector<int> m_ints;
    std::vector<std::string> m_string;
};

struct s_action_set {
    std::string m_name;  // several sets may share it: they are weighted alternatives
    float m_speed = 1;   // rate of the set's clock
    int m_num = 1;       // weight among the sets of its name; 0: never chosen
    int m_step = 0;      // 1: stepped over targets
    std::vector<engine::Ref<engine::Transform>> m_target_unit;  // targets a stepped set still visits
    std::vector<s_action> m_actions;
};
