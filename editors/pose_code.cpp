/*
 * Turns the edited pose into a JSON object and reads such an object back. Both directions leave
 * the "x,y,z" text of a bone to vec3_text, so the two stay in step. The reader fills a local
 * result and returns it only after the last check, so a refused code never yields half a pose.
 */
#include "editors/pose_code.h"

#include <algorithm>
#include <cmath>

#include "editors/vec3_text.h"
#include "engine/log.h"

namespace pose_code {

nlohmann::ordered_json content(const std::vector<bone_offset>& bones,
                               const std::vector<expression_weight>& expressions) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& bone : bones) out[bone.name] = vec3_text::format(bone.add);
    for (const auto& expression : expressions) out[expression.name] = expression.weight;
    return out;
}

std::optional<values> read(const nlohmann::json& content, const std::vector<std::string>& bone_names,
                           const std::vector<std::string>& expression_names) {
    values out;
    for (const auto& name : bone_names) {
        // Content that is not a JSON object has no members to find, so it gives empty values, not
        // a refusal.
        const auto member = content.find(name);
        if (member == content.end()) continue;
        const auto offset =
            member->is_string() ? vec3_text::parse(member->get_ref<const std::string&>()) : std::nullopt;
        if (!offset) {
            engine::log_warningf("pose code refused: the bone {} is not \"x,y,z\" numbers", name);
            return std::nullopt;
        }
        out.bones[name] = *offset;
    }
    for (const auto& name : expression_names) {
        const auto member = content.find(name);
        if (member == content.end()) continue;
        // The type is tested first because get<double> throws on a string or an object.
        if (!member->is_number() || !std::isfinite(member->get<double>())) {
            engine::log_warningf("pose code refused: the expression {} is not a number", name);
            return std::nullopt;
        }
        out.weights[name] = std::clamp(member->get<float>(), 0.0f, 100.0f);
    }
    return out;
}

}  // namespace pose_code
