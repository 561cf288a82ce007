// Design codes are pasted from the clipboard and come from other players. Whatever the text, reading
// must not crash or unpack past its limit, and what a reader takes, both the makeup and the pose
// reader must look at without crashing and within their ranges.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editors/design_code.h"
#include "editors/makeup_design.h"
#include "editors/pose_code.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::set_log_to_stderr(false);
    const auto content = design_code::read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!content) return 0;
    if (content->dump().size() > design_code::kMaxContentBytes * 2) std::abort();
    const auto look = makeup_design::read(*content, 31);
    for (const auto& face : look.faces)
        if (face && (*face < -1 || *face > 1)) std::abort();
    const auto pose = pose_code::read(*content, {"Bip01 Head", "Bip01 Spine"}, {"blink", "mouth_a"});
    if (pose)
        for (const auto& [name, weight] : pose->weights)
            if (weight < 0 || weight > 100) std::abort();
    return 0;
}
