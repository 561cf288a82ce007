// The WAV and Ogg Vorbis decoders on arbitrary bytes: a clip that decodes has whole frames of
// finite samples in [-1, 1], and its spectrum can be read anywhere.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/frequency_bins.h"
#include "engine/log.h"

// Debian's libvorbisfile 1.3.7 loses 8 bytes inside ov_open_callbacks on some rejected headers (seed
// ogg_duplicate_serial); the allocation is the library's own and out of our reach.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbisfile.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::set_log_to_stderr(false), true);
    (void)quiet;
    const auto clip = engine::decode_audio_clip({data, size}, "fuzz");
    if (!clip) return 0;
    if (clip->samples().size() != clip->frames() * static_cast<std::size_t>(clip->channels()))
        __builtin_trap();
    for (float s : clip->samples())
        if (!(s >= -1.0f && s <= 1.0f)) __builtin_trap();
    const auto spectrum = engine::clip_spectrum(*clip, {.start_frame = clip->frames() / 2, .loop = true});
    for (float v : spectrum)
        if (!std::isfinite(v) || v < 0) __builtin_trap();
    return 0;
}
