#include "engine/audio/time_stretch.h"

#include <soundtouch/SoundTouch.h>

#include <algorithm>
#include <cmath>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine {

namespace {

// libSoundTouch is built with fast maths: loading it switches the whole process to flushing tiny floats
// to zero, which changes results near zero everywhere (physics, springs, comparisons). Only programs
// that use this file load it (engine/CMakeLists.txt links it as needed), and this puts the game's
// arithmetic back as they start, after the library's own start-up.
#if defined(__SSE__)
constexpr unsigned kFlushToZero = 0x8000, kDenormalsAreZero = 0x0040;
const bool g_float_mode_restored = [] {
    _mm_setcsr(_mm_getcsr() & ~(kFlushToZero | kDenormalsAreZero));
    return true;
}();
#endif

double factor(float f) {
    return std::isfinite(f) ? std::clamp(static_cast<double>(f), static_cast<double>(min_stretch_factor),
                                         static_cast<double>(max_stretch_factor))
                            : 1.0;
}

double change(float percent) {
    return std::isfinite(percent) ? (factor(1.0f + percent / 100.0f) - 1.0) * 100.0 : 0.0;
}

}  // namespace

std::vector<float> time_stretch(std::span<const float> samples, const TimeStretchSettings& s) {
    std::vector<float> out(samples.size(), 0.0f);
    const int channels = std::clamp(s.channels, 1, 2);
    const auto frames = static_cast<unsigned>(samples.size() / static_cast<std::size_t>(channels));
    if (frames == 0 || s.sample_rate <= 0) return out;

    soundtouch::SoundTouch st;
    st.setSampleRate(static_cast<unsigned>(s.sample_rate));
    st.setChannels(static_cast<unsigned>(channels));
    st.setTempo(factor(s.tempo));
    st.setTempoChange(change(s.tempo_change));
    // Replaced by the plain pitch below, but each setting is worked out as it comes: kept in range too.
    st.setPitchSemiTones(std::isfinite(s.semitones) ? std::clamp(s.semitones, -24.0f, 24.0f) : 0.0f);
    st.setPitchOctaves(std::isfinite(s.octaves) ? std::clamp(s.octaves, -2.0f, 2.0f) : 0.0f);
    st.setPitch(factor(s.pitch));
    st.setRate(factor(s.rate));
    st.setRateChange(change(s.rate_change));
    st.setSetting(SETTING_USE_QUICKSEEK, 0);
    st.setSetting(SETTING_USE_AA_FILTER, 0);
    st.setSetting(SETTING_SEQUENCE_MS, 40);
    st.setSetting(SETTING_SEEKWINDOW_MS, 15);
    st.setSetting(SETTING_OVERLAP_MS, 8);

    st.putSamples(samples.data(), frames);
    unsigned taken = 0;
    while (taken < frames) {
        const unsigned got =
            st.receiveSamples(out.data() + static_cast<std::size_t>(taken) * channels, frames - taken);
        if (got == 0) break;
        taken += got;
    }
    st.flush();  // what it releases lies past the clip's length
    return out;
}

}  // namespace engine
