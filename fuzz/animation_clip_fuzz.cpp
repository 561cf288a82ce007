// Animation clip files on arbitrary bytes: whatever loads has finite, sorted keys and events in
// time order, and maps any play time into the clip.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::set_log_to_stderr(false);
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::filesystem::path path = "fuzz.anim.json";
    auto clip = engine::AnimationClip::asset_loader().load(bytes, {"fuzz", path});
    if (!clip) return 0;
    for (const auto& c : clip->curves()) {
        float last = 0;
        for (const auto& k : c.curve.keys()) {
            if (!std::isfinite(k.time) || !std::isfinite(k.value) || k.time < last) std::abort();
            last = k.time;
        }
        (void)c.curve.evaluate(last * 0.5f);
    }
    for (std::size_t i = 1; i < clip->events().size(); ++i) {
        if (clip->events()[i].time < clip->events()[i - 1].time) std::abort();
    }
    for (float t : {-3.0f, 0.0f, 0.7f, 1e6f}) {
        const float local = clip->local_time(t);
        if (local < 0 || local > clip->length()) std::abort();
    }
    return 0;
}
