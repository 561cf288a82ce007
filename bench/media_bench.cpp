// Audio and text costs on the paths that run every step: the 256-bin spectrum the face reads each
// physics step, one sound-device buffer mixed from many voices, and laying out a dialogue line.

#include <cmath>
#include <numbers>

#include <benchmark/benchmark.h>

#include "engine/audio/frequency_bins.h"
#include "engine/audio/mixer.h"
#include "engine/text/layout.h"
#include "engine/text/typewriter.h"

namespace {

engine::AudioClipPtr tone_clip(int rate, int channels) {
    auto clip = engine::AudioClip::create("tone", static_cast<std::size_t>(rate), channels, rate);
    auto samples = clip->samples();
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / rate));
    return clip;
}

void BM_ClipSpectrum(benchmark::State& state) {
    const auto clip = tone_clip(44100, 2);
    std::array<float, engine::spectrum_bins> out;
    std::size_t at = 0;
    for (auto _ : state) {
        engine::clip_spectrum(*clip, {.start_frame = at, .channel = 0, .loop = true}, out);
        benchmark::DoNotOptimize(out.data());
        at += 882;  // one physics step of 0.02 s
    }
}
BENCHMARK(BM_ClipSpectrum);

// A 1024-frame device buffer with state.range(0) voices at pitches that need resampling.
void BM_MixerRender(benchmark::State& state) {
    engine::Mixer mixer;
    const auto clip = tone_clip(44100, 2);
    for (int i = 0; i < state.range(0); ++i)
        mixer.play(clip, {.volume = 0.1f, .pitch = 1.0f + 0.01f * static_cast<float>(i), .loop = true});
    std::vector<float> buffer(2048);
    for (auto _ : state) {
        mixer.render(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixerRender)->Arg(1)->Arg(20);

void BM_LayoutDialogueLine(benchmark::State& state) {
    const engine::FontPtr font = engine::default_font();
    engine::LayoutSettings settings;
    settings.font_size = 28;
    settings.width = 600;
    settings.overflow = engine::Overflow::resize_height;
    const char* line =
        "[ffcc00]小美[-]：今天的天气真好，我们一起去公园散步吧！回来的路上还可以买一杯[00ff00]奶茶[-]。";
    for (auto _ : state) benchmark::DoNotOptimize(engine::layout_text(*font, line, settings));
}
BENCHMARK(BM_LayoutDialogueLine);

// What a label pays per frame while the typewriter runs: step, then rebuild the shown text.
void BM_TypewriterFrame(benchmark::State& state) {
    engine::Typewriter typewriter("[ffcc00]小美[-]：今天的天气真好，我们一起去公园散步吧！", 30);
    for (auto _ : state) {
        typewriter.update(1.0 / 60);
        if (typewriter.is_finished()) typewriter.reset();
        benchmark::DoNotOptimize(typewriter.visible_text());
    }
}
BENCHMARK(BM_TypewriterFrame);

}  // namespace
