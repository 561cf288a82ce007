#include "engine/audio/microphone.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/capture_input.h"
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
            // A clock that steps back counts as 0 seconds, and so does a difference that is not
            // finite, because NaN would pass through clamp. After a 5 second stall 1 second is
            // handed on and the other 4 are dropped, as last_real_time moves to now regardless.
            const double elapsed = std::isfinite(now - run.last_real_time)
                                       ? std::clamp(now - run.last_real_time, 0.0, kMaxStepSeconds)
                                       : 0.0;
            run.last_real_time = now;
            run.microphone.advance(elapsed);
        },
        RunOrder::audio);
});

// The platform's capture, plugged by the backend for the whole process (runs come and go beside it).
CaptureInput* g_capture = nullptr;

}  // namespace

void set_capture_input(CaptureInput* input) {
    g_capture = input;
}

CaptureInput* capture_input() {
    return g_capture;
}

Microphone& microphone() {
    return g_microphone.get().microphone;
}

Microphone::~Microphone() {
    stop_recording();
}

std::vector<std::string> Microphone::devices() const {
    if (m_stand_in) return {stand_in_name};
    return g_capture ? g_capture->devices() : std::vector<std::string>{};
}

bool Microphone::has_capture_device() {
    return g_capture && !g_capture->devices().empty();
}

AudioClipPtr Microphone::start(std::string_view device, bool loop, int seconds, int rate) {
    // Even a start that fails below ends the earlier recording, and the device is closed before it
    // is opened again.
    stop_recording();
    const int length = std::clamp(seconds, 1, max_seconds);
    const int sample_rate = std::clamp(rate, 1, AudioClip::max_sample_rate);
    if (m_stand_in) {
        if (device != stand_in_name && !m_warned_name) {
            m_warned_name = true;
            logf("Microphone: no input is named \"{}\"; recording from the {}", device, stand_in_name);
        }
    } else {
        const std::vector<std::string> names = g_capture ? g_capture->devices() : std::vector<std::string>{};
        if (names.empty()) {
            log_warning(g_capture ? "Microphone: this machine has no microphone (and no stand-in recording); "
                                    "nothing is recorded"
                                  : "Microphone: no microphone: this run has no audio capture (and no "
                                    "stand-in recording); nothing is recorded");
            return nullptr;
        }
        const bool named = std::find(names.begin(), names.end(), device) != names.end();
        if (!named && !m_warned_name) {
            m_warned_name = true;
            logf("Microphone: no input is named \"{}\"; recording from the default microphone", device);
        }
        // An empty name asks the capture for its default device. m_capturing is set only after a
        // successful open, so stop_recording() closes nothing that was never opened.
        if (!g_capture->open(named ? std::string(device) : std::string(), sample_rate)) return nullptr;
        m_capturing = true;
        m_captured.clear();
    }
    m_recording = AudioClip::create(std::string(device), static_cast<std::size_t>(length) * sample_rate, 1,
                                    sample_rate);
    // Keeps the name the caller gave, even if another input records, so that end(), position() and
    // is_recording() answer to it.
    m_device = std::string(device);
    m_loop = loop;
    m_position = 0;
    m_pending = 0;
    return m_recording;
}

void Microphone::end(std::string_view device) {
    if (m_recording && device == m_device) stop_recording();
}

void Microphone::stop_recording() {
    m_recording.reset();
    if (m_capturing && g_capture) g_capture->close();
    m_capturing = false;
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
    if (!m_stand_in && !m_capturing) m_recording.reset();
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

// Needs a current recording. The full check comes before the write, so a clip of 100 frames stays
// open at position 100 until sample 101 arrives and either wraps to 0 or stops. After false
// m_recording is null, so callers must leave their loops at once.
bool Microphone::put(float sample) {
    const std::span<float> out = m_recording->samples();
    if (m_position >= out.size()) {
        if (!m_loop) {
            stop_recording();
            return false;
        }
        m_position = 0;
    }
    out[m_position++] = sample;
    return true;
}

void Microphone::advance(double seconds) {
    if (m_capturing) {
        if (!g_capture) {
            log_warning("Microphone: the audio capture went away; the recording stops");
            m_recording.reset();
            m_capturing = false;
            return;
        }
        m_captured.clear();
        g_capture->take(m_captured);
        for (const float sample : m_captured)
            if (!put(sample)) return;
        return;
    }
    if (!m_stand_in || seconds <= 0) return;
    const double stand_in_rate = m_stand_in->sample_rate();
    if (!m_recording) {
        m_heard += seconds * stand_in_rate;
        return;
    }
    const double rate = m_recording->sample_rate();
    m_pending += seconds * rate;
    // Whole frames only: 0.016 s at 100 frames a second is 1.6, which writes 1 and carries 0.6
    // into the next call.
    auto frames = static_cast<std::size_t>(m_pending);
    m_pending -= static_cast<double>(frames);
    const double step = stand_in_rate / rate;
    const std::size_t heard_frames = m_stand_in->frames();
    for (; frames > 0; --frames) {
        const auto at = static_cast<std::size_t>(m_heard);
        if (!put(at < heard_frames ? m_stand_in->mono_sample(at) : 0.0f)) return;
        m_heard += step;
    }
}

}  // namespace engine
