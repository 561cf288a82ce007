// decode_png on arbitrary bytes; whatever decodes must survive an encode and decode unchanged.
// Chunk checksums are repaired before decoding so that mutations reach the chunk parsers instead of
// all dying at the CRC check (which the unit tests cover).
#include <cstddef>
#include <cstdint>
#include <vector>

#include <zlib.h>

#include "engine/image/image.h"
#include "engine/log.h"

namespace {

std::uint32_t read_u32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void repair_crcs(std::vector<std::uint8_t>& png) {
    std::size_t pos = 8;  // after the signature
    while (pos + 12 <= png.size()) {
        const std::uint32_t length = read_u32(&png[pos]);
        if (length > png.size() - pos - 12) return;
        const std::uint32_t crc = std::uint32_t(crc32(0, &png[pos + 4], uInt(length + 4)));
        std::uint8_t* out = &png[pos + 8 + length];
        for (int i = 0; i < 4; ++i) out[i] = std::uint8_t(crc >> (24 - 8 * i));
        pos += 12 + length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::set_log_to_stderr(false), true);
    (void)quiet;
    std::vector<std::uint8_t> png(data, data + size);
    repair_crcs(png);
    const auto image = engine::decode_png(png);
    if (!image) return 0;
    const auto again = engine::decode_png(engine::encode_png(*image));
    if (!again || !(*again == *image)) __builtin_trap();
    return 0;
}
