// decode_png on arbitrary bytes; whatever decodes must survive an encode and decode unchanged.
#include <cstddef>
#include <cstdint>

#include "engine/image/image.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::set_log_to_stderr(false), true);
    (void)quiet;
    const auto image = engine::decode_png({data, size});
    if (!image) return 0;
    const auto again = engine::decode_png(engine::encode_png(*image));
    if (!again || !(*again == *image)) __builtin_trap();
    return 0;
}
