#pragma once
// The content of a pose design code: one member per edited bone, its offset angles as the text
// "x,y,z" (each in general decimal form, up to 7 significant digits), then one member per expression
// whose weight is not 0, the weight as a number (0 to 100). Bone heights are not part of a pose.
//
// Reading checks the members the pose editor knows before anything is applied: a bone member that is
// not three numbers, or an expression member that is not a number, refuses the whole code. Members
// of names the editor does not know are ignored (a makeup code read as a pose changes only what the
// pose reader does with absent members).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/math.h"

namespace pose_code {

struct bone_offset {
    std::string name;
    engine::Vec3 add{0.0f};
};

struct expression_weight {
    std::string name;
    float weight = 0;
};

// Members in the order given; the caller leaves out bones without an offset and zero weights.
[[nodiscard]] nlohmann::ordered_json content(const std::vector<bone_offset>& bones,
                                             const std::vector<expression_weight>& expressions);

// What a code holds for the names the editor knows: a present bone's offset, a present expression's
// weight (clamped to 0..100). Absent names are absent here.
struct values {
    std::map<std::string, engine::Vec3, std::less<>> bones;
    std::map<std::string, float, std::less<>> weights;
};
// Nothing (the member logged) when a known member has the wrong form.
[[nodiscard]] std::optional<values> read(const nlohmann::json& content,
                                         const std::vector<std::string>& bone_names,
                                         const std::vector<std::string>& expression_names);

}  // namespace pose_code
