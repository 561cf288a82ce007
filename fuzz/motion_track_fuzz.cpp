// Motion track files (heroine/control_data.h) are the player's: any bytes either decode to at most
// kMaxSamples finite samples that encode back to the same whole samples, or are refused.
#include <cstddef>
#include <cstdint>
#include <span>

#include "heroine/control_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto samples = control_data::decode(std::span(data, size));
    if (!samples) return 0;
    if (samples->size() > control_data::kMaxSamples) __builtin_trap();
    for (const engine::Vec3& v : *samples) {
        if (!engine::is_finite(v)) __builtin_trap();
    }
    const auto again = control_data::decode(control_data::encode(*samples));
    if (!again || *again != *samples) __builtin_trap();
    return 0;
}
