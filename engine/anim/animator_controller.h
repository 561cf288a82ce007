#pragma once
// AnimatorController: the state machine an Animator runs, an asset (".controller.json"):
//
//   {"parameters": [{"name": "jump", "type": "trigger"}, {"name": "speed", "type": "float", "default": 0},
//                   {"name": "happy", "type": "bool"}, {"name": "mood", "type": "int", "default": 2}],
//    "default_state": "idle",
//    "states": [{"name": "idle", "clip": "anim/idle", "speed": 1, "loop": true},
//               {"name": "jump", "clip": "anim/jump"}],
//    "transitions": [{"from": "idle", "to": "jump", "conditions": [{"parameter": "jump"}], "duration": 0.25},
//                    {"from": "jump", "to": "idle", "has_exit_time": true, "exit_time": 0.9},
//                    {"from": "any", "to": "idle", "conditions": [{"parameter": "speed", "mode": "less",
//                    "threshold": 0.1}]}]}
//
// A state plays one clip (a clip file or "<model>#<clip>", see clip_lookup.h) at its speed, looping or
// holding its last pose. A transition leaves its state ("any": every state but its target) once every
// condition holds and, with an exit time, once the state's normalised time passes it (each loop again for a
// looping state); it cross-fades over `duration` seconds (default 0.1). Conditions: triggers and bools "if"
// (default) or "if_not"; floats "greater" or "less" than the threshold; ints also "equals" and "not_equal".
// Transitions from "any" are tried first, then the state's own, in file order.
//
// Entries that are malformed or name what the file does not have are left out with one error line
// each; a file that is not a JSON object, or whose states are all left out, loads nothing.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/asset_loader.h"

namespace engine {

class AnimationClip;

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float default_value = 0;  // ints and bools too (bools as 0 or 1)
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorStateDef {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // null plays nothing (an empty state)
    float speed = 1;
    bool loop = false;
    std::string tag;  // a label scripts ask the current state for ("spActions")
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool has_exit_time = false;
    float exit_time = 1;
    float duration = 0.1f;
};

class AnimatorController {
  public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    int default_state = 0;

    // -1 when there is none of that name.
    [[nodiscard]] int state_index(std::string_view state) const;
    [[nodiscard]] int parameter_index(std::string_view parameter) const;

    // Null, with a line saying why, for bytes that are not a controller. Clips come from the bundle
    // the controller was read from, when it has them (engine/scene/referenced_assets.h).
    [[nodiscard]] static std::shared_ptr<AnimatorController> from_bytes(
        const std::vector<std::uint8_t>& bytes, std::string name,
        const std::filesystem::path* bundle = nullptr);
    static const AssetLoader<AnimatorController>& asset_loader();
};

}  // namespace engine
