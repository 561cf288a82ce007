#include "engine/audio/microphone.h"

#include <algorithm>
#include <cmath>

#include "engine/files/file_io.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/run_local.h"

namespace engine {

namespace {

// A stalled frame moves the recording on by this much at most.
constexpr double kMaxStepSeconds = 1.0;

struct MicrophoneRun {
    Microphone microphone;
    double last_real_time = Engine::current().time().real_time_since_startup();
};

RunLocal<MicrophoneRun> g_microphone(RunOrder::audio, [](MicrophoneRun& run) {
    Engine::current().add_hook(
        FramePhase::Render,
        [&run] {
            const double now = Engine::current().time().real_time_since_startup();
            const double elapsed = std::isfinite(now - run.last_real_time)
                                       ? std::clamp(now - run.last_real_time, 0.0, kMaxStepSeconds)
                                       : 0.0;
            run.last_real_time = now;
            run.microphone.advance(elapsed);
        },
        RunOrder::audio);
});

}  // namespace

Microphone& microphone() {
    return g_microphone.get().microphone;
}

std::vector<std::string> Microphone::devices() const {
    if (!m_stand_in) return {};
    return {stand_in_name};
}

AudioClipPtr Microphone::start(std::string_view device, bool loop, int seconds, int rate) {
    if (!m_stand_in) {
        log_warning(
            "Microphone: this machine has no microphone (and no stand-in recording); nothing is recorded");
        return nullptr;
    }
    if (device != stand_in_name && !m_warned_name) {
        m_warned_name = true;
        logf("Microphone: no input is named \"{}\"; recording from the {}", device, stand_in_name);
    }
    const int length = std::clamp(seconds, 1, max_seconds);
    const int sample_rate = std::clamp(rate, 1, AudioClip::max_sample_rate);
    m_recording = AudioClip::create(std::string(device), static_cast<std::size_t>(length) * sample_rate, 1,
                                    sample_rate);
    m_device = std::string(device);
    m_loop = loop;
    m_position = 0;
    m_pending = 0;
    return m_recording;
}

void Microphone::end(std::string_view device) {
    if (m_recording && device == m_device) m_recording.reset();
}

bool Microphone::is_recording(std::string_view device) const {
    return m_recording && device == m_device;
}

std::size_t Microphone::position(std::string_view device) const {
    return is_recording(device) ? m_position : 0;
}

void Microphone::set_stand_in(AudioClipPtr clip) {
    m_stand_in = std::move(clip);
    m_heard = 0;
    if (!m_stand_in) m_recording.reset();
}

bool Microphone::set_stand_in_file(const std::string& path) {
    const auto bytes = read_file_bytes(path);
    if (!bytes) {
        log_error(fmt::format("Microphone: cannot read the stand-in recording {}", path));
        return false;
    }
    AudioClipPtr clip = decode_audio_clip(*bytes, path);
    if (!clip) return false;  // the decoder logged why
    set_stand_in(std::move(clip));
    return true;
}

void Microphone::advance(double seconds) {
    if (!m_stand_in || seconds <= 0) return;
    const double stand_in_rate = m_stand_in->sample_rate();
    if (!m_recording) {
        m_heard += seconds * stand_in_rate;
        return;
    }
    const std::span<float> out = m_recording->samples();
    const double rate = m_recording->sample_rate();
    m_pending += seconds * rate;
    auto frames = static_cast<std::size_t>(m_pending);
    m_pending -= static_cast<double>(frames);
    const double step = stand_in_rate / rate;
    const std::size_t heard_frames = m_stand_in->frames();
    for (; frames > 0; --frames) {
        if (m_position >= out.size()) {
            if (!m_loop) {
                m_recording.reset();
                return;
            }
            m_position = 0;
        }
        const auto at = static_cast<std::size_t>(m_heard);
        out[m_position++] = at < heard_frames ? m_stand_in->mono_sample(at) : 0.0f;
        m_heard += step;
    }
}

}  // namespace engine
