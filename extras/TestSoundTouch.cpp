/*
 * Drives a GUI panel that records into the clip of the AudioSource on its own object, replaces
 * that clip with a processed one and plays it. start() finds the source and settles what the
 * microphone hears. on_gui() runs a button's method as soon as it is pressed and writes the
 * sliders straight into the tmp fields, which ChangeData2() reads at the next playback. The
 * source's clip is the state shared between recording and playing, so processing works on whatever
 * it holds at that moment, an earlier result included.
 */
#include "extras/TestSoundTouch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "core/game_data.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/audio/time_stretch.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/referenced_assets.h"
#include "engine/scene/scene_object.h"

namespace {

// What the log tells of a clip: how long it holds sound and how often its wave rises through zero a
// second of that sound (a tone's frequency; for a voice it follows the pitch).
struct Heard {
    double seconds = 0;
    double crossings = 0;
};

// Looks at the first channel alone, stepping one frame at a time, so channels must be at least 1
// or the loop would not advance. A rise counts only after the wave has been under -0.01, which
// keeps small noise around zero from counting. A wave of 50 low and 50 high samples at 44100 gives
// about 441 crossings a second.
Heard heard(std::span<const float> s, int channels, int rate) {
    constexpr float kQuiet = 0.01f;
    std::size_t last = 0;
    int crossings = 0;
    bool below = true;
    for (std::size_t i = 0; i < s.size(); i += static_cast<std::size_t>(channels)) {
        if (std::abs(s[i]) > kQuiet) last = i;
        if (below && s[i] > kQuiet) {
            ++crossings;
            below = false;
        } else if (s[i] < -kQuiet) {
            below = true;
        }
    }
    // Silence before the last loud sample counts as time, silence after it does not. In stereo at
    // 44100, last = 88200 is frame 44100, hence 1 s. A silent clip leaves last at 0, and the test
    // below then avoids dividing by zero.
    const double seconds = static_cast<double>(last / static_cast<std::size_t>(channels)) / rate;
    return {seconds, seconds > 0 ? crossings / seconds : 0};
}

}  // namespace

// playAudio, m_input and m_status are left out because they are worked out at run time.
void TestSoundTouch::describe(engine::Fields& f) {
    f.add("tmpPitch", &TestSoundTouch::tmpPitch);
    f.add("audioRate", &TestSoundTouch::audioRate);
    f.add("audioChannel", &TestSoundTouch::audioChannel);
    f.add("tmpRate", &TestSoundTouch::tmpRate);
    f.add("tmpRateChange", &TestSoundTouch::tmpRateChange);
    f.add("tmpTempoChange", &TestSoundTouch::tmpTempoChange);
    f.add("tmpTempo", &TestSoundTouch::tmpTempo);
    f.add("tmpPiatchOctave", &TestSoundTouch::tmpPiatchOctave);
    f.add("tmpPitchSemiTones", &TestSoundTouch::tmpPitchSemiTones);
    f.add("stand_in", &TestSoundTouch::m_stand_in);
}

void TestSoundTouch::describe_methods(engine::Methods& m) {
    m.add("Record", &TestSoundTouch::record);
    m.add("Play", &TestSoundTouch::play);
    m.add("Reset", &TestSoundTouch::reset);
    m.add("ChangeData2", &TestSoundTouch::ChangeData2);
}

void TestSoundTouch::start() {
    playAudio = object().get_component<engine::AudioSource>();
    if (!playAudio) engine::log_error("TestSoundTouch: its object has no AudioSource; nothing can play");
    // Where the machine has no microphone, a WAV or Ogg file (ROOMLIFE_MICROPHONE_WAV) or the scene's
    // own clip stands in for one.
    engine::Microphone& mic = engine::microphone();
    if (!engine::Microphone::has_capture_device() && !mic.has_stand_in()) {
        // An empty variable counts as unset and falls through to m_stand_in.
        if (const char* file = std::getenv("ROOMLIFE_MICROPHONE_WAV"); file && *file) {
            mic.set_stand_in_file(file);
        } else if (!m_stand_in.empty()) {
            mic.set_stand_in(engine::load_referenced<engine::AudioClip>(object(), m_stand_in));
        }
        if (mic.has_stand_in())
            engine::logf("TestSoundTouch: no microphone here; recordings hear the stand-in");
    }
    // Set once here, so the label does not follow later changes of device.
    m_input = language_text(!mic.has_device()    ? "mic_none"
                            : mic.has_stand_in() ? "mic_stand_in"
                                                 : "mic_ready");
}

// The clip goes onto the source as soon as recording starts, so play() needs no handover. If no
// clip comes back, the source is stopped but keeps its earlier clip, which can still be played.
void TestSoundTouch::record() {
    if (!playAudio) return;
    playAudio->stop();
    engine::AudioClipPtr clip = engine::microphone().start(device_name, true, record_seconds, audioRate);
    if (!clip) {
        m_status = language_text("mic_none");
        return;
    }
    playAudio->set_clip(std::move(clip));
    m_status = language_text("mic_recording");
    engine::logf("TestSoundTouch: recording from the microphone");
}

void TestSoundTouch::play() {
    // ChangeData2() reads the clip that the recording fills, so the recording has to end first.
    engine::microphone().end(device_name);
    ChangeData2();
}

// Factors go to 1, offsets and percentages to 0. The header's initial values are not all neutral
// (tmpPitch is 0.5), so a new panel alters the sound until this runs. The sample rate and channel
// count stay as they are.
void TestSoundTouch::reset() {
    tmpPitch = 1;
    tmpPiatchOctave = 0;
    tmpPitchSemiTones = 0;
    tmpRate = 1;
    tmpRateChange = 0;
    tmpTempoChange = 0;
    tmpTempo = 1;
}

void TestSoundTouch::ChangeData2() {
    if (!playAudio || !playAudio->clip()) {
        m_status = language_text("mic_nothing");
        engine::logf("TestSoundTouch: nothing recorded to play");
        return;
    }
    // A reference into the clip the source holds, not a share in it: finish reading it, the log
    // line included, before set_clip() below replaces that clip.
    const engine::AudioClip& in = *playAudio->clip();
    const int channels = std::clamp(audioChannel, 1, engine::AudioClip::max_channels);
    // The clip is read as audioChannel-channel sound, as it was recorded.
    engine::TimeStretchSettings s{audioRate,       channels, tmpTempo, tmpTempoChange, tmpPitchSemiTones,
                                  tmpPiatchOctave, tmpPitch, tmpRate,  tmpRateChange};
    std::vector<float> out = engine::time_stretch(in.samples(), s);
    const Heard before = heard(in.samples(), channels, audioRate);
    const Heard after = heard(out, channels, audioRate);
    // Counted before the next statement moves the samples out of the vector.
    const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
    auto clip = std::make_shared<engine::AudioClip>("myAudio", channels, audioRate, std::move(out));
    engine::logf(
        "TestSoundTouch: playing {} frames made from {} (tempo change {:.1f}%, pitch {:.2f}, rate change "
        "{:.1f}%): sound for {:.2f} s -> {:.2f} s, {:.0f} -> {:.0f} crossings a second",
        frames, in.samples().size() / static_cast<std::size_t>(channels), tmpTempoChange, tmpPitch,
        tmpRateChange, before.seconds, after.seconds, before.crossings, after.crossings);
    playAudio->set_clip(std::move(clip));
    playAudio->set_loop(false);
    playAudio->play();
    m_status = language_text("mic_playing");
}

void TestSoundTouch::on_gui(engine::Gui& gui) {
    // Laid out for a tall screen (three 300-pixel buttons beside seven labels and six 150-pixel
    // sliders); the buttons and sliders shrink to fit, the labels keep their height.
    constexpr float kRow = 30;
    const auto screen_h = static_cast<float>(std::max(1, engine::device().screen_height()));
    // At 1130 pixels k is 1; at 680 it is (680 - 20 - 210) / 900 = 0.5, giving 150-pixel buttons
    // and 75-pixel sliders. Below 410 it stays at 0.2.
    const float k = std::clamp((screen_h - 20 - 7 * kRow) / (6 * 150.0f), 0.2f, 1.0f);
    const float x = 10, top = 10;
    const float button = 300 * k;
    if (gui.button({x, top, button, button}, language_text("mic_record"))) record();
    if (gui.button({x, top + button, button, button}, language_text("mic_play"))) play();
    if (gui.button({x, top + 2 * button, button, button}, language_text("mic_reset"))) reset();

    const float rx = x + button + 100 * k;
    const float width = 300 * k, row = kRow, slider = 150 * k;
    // What a recording hears, and what the panel is doing.
    gui.label({rx + width + 60, top, 500, row}, m_input);
    gui.label({rx + width + 60, top + row, 500, row}, m_status);
    float y = top;
    // Each call moves y down for the next one, by 30 for the name and by the slider's height if
    // there is a value. The 7 and 6 in the formula for k count these rows, so change them
    // together.
    const auto labelled = [&](std::string_view name, float* value, float lo, float hi) {
        gui.label({rx, y, width, row}, name);
        y += row;
        if (!value) return;
        *value = gui.horizontal_slider({rx, y, width, slider}, *value, lo, hi);
        y += slider;
    };
    labelled("pitch", &tmpPitch, -10, 10);
    labelled("pitch and semitone", &tmpPitchSemiTones, -12, 12);
    labelled("pitch and octave", &tmpPiatchOctave, -1, 1);
    // A heading without a slider: the panel changes tmpRate only through Reset.
    labelled("Rate", nullptr, 0, 0);
    // The changes are percent: -50% (half as fast) to +100% (twice as fast).
    labelled("Rate change", &tmpRateChange, -50, 100);
    labelled(" tempo", &tmpTempo, -10, 10);
    labelled(" tempo change", &tmpTempoChange, -50, 100);
}
