// Ogg Vorbis decoding with libvorbisfile, reading from memory through its callbacks.

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"

namespace engine {
namespace {

// Ten minutes of 48 kHz stereo: a bound on what a small, hostile file can make us allocate.
constexpr std::size_t max_decoded_samples = 10u * 60u * 48000u * 2u;

// The bytes are borrowed, so the caller's buffer must outlive decoding. The callbacks keep `at`
// between 0 and `bytes.size()`, which lets them subtract it from the size without wrapping.
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

std::size_t read_cb(void* out, std::size_t size, std::size_t count, void* source) {
    auto& r = *static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    // Only whole items are handed out, and never more than remain: with 10 bytes left, a request
    // for 5 items of 4 bytes copies 2 items and moves `at` by 8. At the end of the data the count
    // is 0, which the library reads as end of file.
    const std::size_t n = std::min(count, (r.bytes.size() - r.at) / size);
    std::memcpy(out, r.bytes.data() + r.at, n * size);
    r.at += n * size;
    return n;
}

int seek_cb(void* source, ogg_int64_t offset, int whence) {
    auto& r = *static_cast<MemoryReader*>(source);
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r.at)
                                                  : static_cast<ogg_int64_t>(r.bytes.size());
    // The offset is compared with the distances to both ends instead of being added first, so an
    // extreme offset cannot overflow the sum. With 100 bytes and `at` = 40, SEEK_CUR accepts -40
    // to 60; landing on 100, the very end, is allowed. A refused seek leaves `at` unchanged.
    if (offset < -base || offset > static_cast<ogg_int64_t>(r.bytes.size()) - base) return -1;
    r.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long tell_cb(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->at);
}

}  // namespace

AudioClipPtr decode_ogg_vorbis(std::span<const std::uint8_t> bytes, std::string name) {
    MemoryReader reader{bytes};
    OggVorbis_File file;
    // There is no close callback because the reader owns nothing that needs closing.
    const ov_callbacks callbacks{read_cb, seek_cb, nullptr, tell_cb};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        log_errorf("audio clip \"{}\": not a readable Ogg Vorbis stream", name);
        return nullptr;
    }
    // Declared only after a successful open, so each return from here on releases the decoder's
    // state. `reader` is declared earlier and therefore still exists when ov_clear runs.
    struct Closer {
        OggVorbis_File* f;
        ~Closer() { ov_clear(f); }
    } closer{&file};

    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > AudioClip::max_channels) {
        log_errorf("audio clip \"{}\": only mono and stereo Ogg Vorbis is supported", name);
        return nullptr;
    }
    if (info->rate < 1 || info->rate > AudioClip::max_sample_rate) {
        log_errorf("audio clip \"{}\": Ogg Vorbis sample rate out of range", name);
        return nullptr;
    }
    // The layout is copied out because `info` points into the decoder's own state, while these
    // values are needed until the clip is built.
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);

    std::vector<float> samples;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // `n` counts samples per channel, at most 4096 for one call; 0 is the end of the stream
        // and negative values are error codes.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0) break;
        if (n == OV_HOLE) continue;  // a gap in the stream: decoding resumes after it
        if (n < 0) {
            log_errorf("audio clip \"{}\": Ogg Vorbis stream is corrupt", name);
            return nullptr;
        }
        // A chained stream may change its layout; we keep only what matches the first section.
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != channels) {
            log_errorf("audio clip \"{}\": Ogg Vorbis sections differ in channel count", name);
            return nullptr;
        }
        // Tested before anything is appended, so the vector never grows past the limit. The limit
        // counts samples over both channels: stereo at 48 kHz reaches it after ten minutes, mono
        // at the same rate after twenty.
        if (samples.size() + static_cast<std::size_t>(n) * channels > max_decoded_samples) {
            log_errorf("audio clip \"{}\": Ogg Vorbis stream is too long", name);
            return nullptr;
        }
        // The decoder gives one array per channel, while the clip takes interleaved samples:
        // stereo is stored as left 0, right 0, left 1, right 1.
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) samples.push_back(detail::clean_sample(pcm[c][i]));
    }
    return std::make_shared<AudioClip>(std::move(name), channels, rate, std::move(samples));
}

}  // namespace engine
