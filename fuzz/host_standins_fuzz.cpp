// The writable folder's host_standins.json: any file leaves outcomes the stand-ins know and video and
// cashier seconds between 0 and ten minutes, so no stand-in waits forever or counts a broken time.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/log.h"
#include "services/standins/standin_settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    standins::settings s;
    s.apply_json(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    for (const float seconds : {s.ad_seconds, s.payment_seconds}) {
        if (!std::isfinite(seconds) || seconds < 0 || seconds > 600) std::abort();
    }
    if (int(s.ads) < 0 || int(s.ads) > int(standins::ad_outcome::not_ready)) std::abort();
    if (int(s.payment) < 0 || int(s.payment) > int(standins::payment_outcome::fail)) std::abort();
    return 0;
}
