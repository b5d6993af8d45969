// `--plot`: the bot's progress drawn and packed as a PNG at the end of a run. The goal is under a
// second; the set is the fullest the samples hold (a long run decimated to the bound, with deaths
// at the bound too).
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/ProgressPlot.h"

namespace {

rb::ProgressSamples FullSet() {
    rb::ProgressSamples p;
    for (size_t i = 0; i < rb::ProgressSamples::kMaxSamples; ++i) {
        rb::ProgressSample s;
        s.seconds = 4.0 * 3600 * static_cast<double>(i) / rb::ProgressSamples::kMaxSamples;
        s.stage = 1 + static_cast<int>(s.seconds / 300);
        s.gold = std::pow(10.0, 2 + 8 * s.seconds / (4 * 3600));
        s.gems = s.seconds / 5;
        s.sword = static_cast<int>(s.seconds / 300) % 58;
        s.artifacts = static_cast<int>(s.seconds / 60);
        p.Add(s);
    }
    for (size_t i = 0; i < rb::ProgressSamples::kMaxDeaths; ++i)
        p.AddDeath(4.0 * 3600 * static_cast<double>(i) / rb::ProgressSamples::kMaxDeaths);
    return p;
}

void BM_ProgressPlotPng(benchmark::State& state) {
    const rb::ProgressSamples p = FullSet();
    std::string why;
    size_t bytes = 0;
    for (auto _ : state) {
        const auto png = rb::ProgressPlotPng(p, "Autoplay: a benchmark", why);
        if (!png) state.SkipWithError(why.c_str());
        bytes = png ? png->size() : 0;
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ProgressPlotPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
