/*
 * Turns elapsed seconds into whole mixer frames and carries the fraction over to the next call.
 */
#include "engine/audio/null_output.h"

#include <cmath>

namespace engine {

void NullAudioOutput::advance(double seconds) {
    // The negated test also turns away NaN.
    if (!(seconds > 0)) return;
    m_pending_frames += seconds * m_mixer.output_rate();
    const double whole = std::floor(m_pending_frames);
    m_pending_frames -= whole;
    m_mixer.advance(static_cast<std::size_t>(whole));
}

}  // namespace engine
