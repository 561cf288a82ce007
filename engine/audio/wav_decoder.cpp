// WAV (RIFF) decoding. Every size in the header is checked against the bytes actually present, so a
// truncated file or a lying header is refused rather than read past its end.

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr std::uint16_t format_pcm = 1;
constexpr std::uint16_t format_float = 3;
constexpr std::uint16_t format_extensible = 0xFFFE;

std::uint16_t read_u16(const std::uint8_t* p) {
    // WAV stores numbers with the low byte first: the bytes 0x44 0xAC give 0xAC44, which is 44100.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t read_u32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before shifting, so a top byte of 0x80 or more does not
    // shift into the sign bit of an int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct WavFormat {
    std::uint16_t tag = 0;
    int channels = 0;
    int sample_rate = 0;
    int block_align = 0;
    int bits = 0;
};

std::optional<WavFormat> read_format(std::span<const std::uint8_t> chunk) {
    if (chunk.size() < 16) return std::nullopt;
    WavFormat f;
    f.tag = read_u16(&chunk[0]);
    f.channels = read_u16(&chunk[2]);
    // Capped so that the conversion to int cannot turn a huge rate negative; unsupported() then
    // judges the range.
    f.sample_rate = static_cast<int>(std::min<std::uint32_t>(read_u32(&chunk[4]), 0x7fffffff));
    f.block_align = read_u16(&chunk[12]);
    f.bits = read_u16(&chunk[14]);
    if (f.tag == format_extensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (chunk.size() < 26) return std::nullopt;
        // The tag occupies bytes 24 and 25, hence the minimum of 26 bytes above. From here on the
        // rest of the decoder sees plain PCM or float.
        f.tag = read_u16(&chunk[24]);
    }
    return f;
}

// Empty when the format is one we read; otherwise what is wrong with it.
const char* unsupported(const WavFormat& f) {
    if (f.tag != format_pcm && f.tag != format_float) return "compressed WAV formats are not supported";
    if (f.channels < 1 || f.channels > AudioClip::max_channels) return "only mono and stereo are supported";
    if (f.sample_rate < 1 || f.sample_rate > AudioClip::max_sample_rate) return "sample rate out of range";
    const bool pcm_bits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    if (f.tag == format_pcm && !pcm_bits) return "unsupported PCM sample size";
    if (f.tag == format_float && f.bits != 32) return "only 32-bit float samples are supported";
    // For 16-bit stereo the block must be 2 * 16 / 8 = 4 bytes. With the earlier checks this also
    // makes the block size non-zero and the samples tightly packed, which decode_wav relies on
    // when it divides by it and steps through the data.
    if (f.block_align != f.channels * f.bits / 8) return "block size does not match channels and sample size";
    return nullptr;
}

// Expects a format that unsupported() has accepted and a pointer to a whole sample. Integer
// samples are divided by half their range, so the lowest value becomes exactly -1.
float read_sample(const std::uint8_t* p, const WavFormat& f) {
    if (f.tag == format_float) {
        std::uint32_t bits = read_u32(p);
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return detail::clean_sample(v);
    }
    switch (f.bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and
            // 255 becomes about 0.992.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(read_u16(p))) / 32768.0f;
        case 24: {
            // The three bytes go into the top of the word so that the shift back down by 8 carries
            // the sign along: FF FF FF becomes 0xFFFFFF00, and the shift gives -1 instead of
            // 16777215.
            std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                       static_cast<std::uint32_t>(p[1]) << 16 |
                                                       static_cast<std::uint32_t>(p[2]) << 24);
            return static_cast<float>(v >> 8) / 8388608.0f;
        }
        default:
            // Only 32-bit PCM reaches this case, since unsupported() has turned away the other
            // sizes.
            return static_cast<float>(static_cast<std::int32_t>(read_u32(p))) / 2147483648.0f;
    }
}

}  // namespace

AudioClipPtr decode_wav(std::span<const std::uint8_t> bytes, std::string name) {
    auto fail = [&](const char* why) {
        log_errorf("audio clip \"{}\": {}", name, why);
        return nullptr;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a WAV file");

    std::optional<WavFormat> format;
    std::span<const std::uint8_t> data;
    bool have_data = false;
    // The RIFF size is not trusted: chunks are walked over the bytes that exist.
    std::size_t at = 12;
    // The two chunks may come in either order and other chunks are skipped. The walk stops once
    // both are found, so whatever follows them is not examined.
    while (!(format && have_data)) {
        // `at` never passes the end of the bytes, so this subtraction cannot wrap.
        if (bytes.size() - at < 8)
            return fail(format ? "WAV file has no data chunk" : "WAV file has no format chunk");
        const std::uint8_t* head = bytes.data() + at;
        const std::size_t size = read_u32(head + 4);
        at += 8;
        // Compared with what remains instead of adding `size` to `at`, which could overflow where
        // size_t is 32 bits wide.
        if (size > bytes.size() - at) return fail("WAV chunk runs past the end of the file");
        auto body = bytes.subspan(at, size);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            format = read_format(body);
            if (!format) return fail("WAV format chunk too short");
        } else if (std::memcmp(head, "data", 4) == 0) {
            data = body;
            have_data = true;
        }
        // Chunks are padded to an even size; a missing pad byte at the very end is tolerated.
        at += std::min(size + (size & 1), bytes.size() - at);
    }
    // Judged only after the walk, and before the block size is used as a divisor below.
    if (const char* why = unsupported(*format)) return fail(why);

    const std::size_t frame_bytes = static_cast<std::size_t>(format->block_align);
    const std::size_t sample_bytes = static_cast<std::size_t>(format->bits / 8);
    // A partial frame at the end is dropped: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames. An
    // empty data chunk gives a clip with no frames.
    const std::size_t frames = data.size() / frame_bytes;
    std::vector<float> samples(frames * static_cast<std::size_t>(format->channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = read_sample(data.data() + i * sample_bytes, *format);
    return std::make_shared<AudioClip>(std::move(name), format->channels, format->sample_rate,
                                       std::move(samples));
}

}  // namespace engine
