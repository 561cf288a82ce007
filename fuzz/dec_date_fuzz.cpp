// Share codes arrive from the clipboard and from servers. The first byte picks the layer: odd runs
// the rest as a code, even wraps the rest in Base64 first so the gzip reader gets raw bytes.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/packed_text.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string code = (data[0] & 1) ? std::string(rest) : packed_text::base64_encode(rest);
    const auto text = packed_text::Dec_date(code);
    if (text) {
        // Whatever unpacks is valid UTF-8 and must survive another round.
        const auto again = packed_text::Dec_date(packed_text::Gzip_data(*text));
        if (!again || *again != *text) std::abort();
    }
    return 0;
}
