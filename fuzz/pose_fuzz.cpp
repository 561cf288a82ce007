// The pose editor reads three kinds of outside text: its definition file, which may come with a
// downloaded bundle, the content of pose codes, which come from other players (the design code's
// digest keeps most fuzzed codes from reaching the pose reader, so the content is fed here directly),
// and recorded motion-capture streams. The first byte picks the reader; nothing may crash, and what
// is read must stay in its bounds.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "editors/motion_recording.h"
#include "editors/pose_code.h"
#include "editors/pose_definition.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::set_log_to_stderr(false);
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 3 == 2) {
        const auto take = read_motion_recording(text, "fuzz");
        if (!take) return 0;
        if (take->bones.size() > motion_recording::kMaxBones ||
            take->frames.size() > motion_recording::kMaxFrames)
            std::abort();
        for (float t : {0.0f, 0.5f, take->seconds(), 1e9f})
            if (take->at(t).size() != take->bones.size()) std::abort();
        return 0;
    }
    if (data[0] % 3 == 0) {
        const auto definition = read_pose_definition(text, "fuzz");
        if (!definition) return 0;
        for (const auto& bone : definition->bones) {
            if (bone.m_range.size() != bone.m_range_name.size() || bone.m_range.size() > 4) std::abort();
            for (const auto& range : bone.m_range)
                if (!std::isfinite(range.z) || range.z < 0 || range.z > 1) std::abort();
        }
        return 0;
    }
    const auto content = nlohmann::json::parse(text, nullptr, false);
    if (!content.is_object()) return 0;
    const auto pose =
        pose_code::read(content, {"Bip01 Head", "eye", "body"}, {"pose_face_smile", "pose_face_blink"});
    if (!pose) return 0;
    for (const auto& [name, add] : pose->bones)
        if (!std::isfinite(add.x) || !std::isfinite(add.y) || !std::isfinite(add.z)) std::abort();
    for (const auto& [name, weight] : pose->weights)
        if (weight < 0 || weight > 100) std::abort();
    return 0;
}
