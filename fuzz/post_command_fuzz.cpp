// Script lines of the runner's "post" command come from files anyone can write. A line is either
// refused with a reason or gives a message whose numbers are finite and whose delay is not negative.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/post_command.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const post_command command = parse_post_command(line);
    if (!command.message) {
        if (command.error.empty()) std::abort();
        return 0;
    }
    const s_message& m = *command.message;
    if (m.m_type.empty() || !std::isfinite(m.time) || m.time < 0.0f) std::abort();
    for (float f : m.m_floats) {
        if (!std::isfinite(f)) std::abort();
    }
    return 0;
}
