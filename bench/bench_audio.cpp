// The mix on the sound device's thread: one device buffer (1024 frames, 23 ms of sound) of a
// run's busiest moment, the music and a dozen effects through the buses and the limiter.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "art/sound/SoundBook.h"
#include "engine/audio/Mixer.h"

namespace {

void BM_MixerDeviceBuffer(benchmark::State& state) {
    rb::SoundBook::Preload();
    eng::Mixer mixer;
    const int effects = static_cast<int>(state.range(0));
    std::vector<int16_t> buffer(2 * 1024);
    mixer.Start(0, rb::SoundBook::Get("bgmSound01"), true, 0.6f, eng::AudioBus::Music);
    const auto& names = rb::SoundBook::EffectNames();
    int frame = 0;
    for (auto _ : state) {
        // Effects are restarted before they end, so `effects` of them always sound.
        if (frame++ % 8 == 0)
            for (int e = 0; e < effects; ++e)
                mixer.Start(1 + e, rb::SoundBook::Get(names[e % names.size()]), false, 0.4f,
                            eng::AudioBus::Effects);
        mixer.Render(buffer.data(), 1024);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetLabel("music + " + std::to_string(effects) + " effects");
}
BENCHMARK(BM_MixerDeviceBuffer)->Arg(0)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
