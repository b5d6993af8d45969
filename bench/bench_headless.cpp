// Headless host frame rate with an empty scene.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"

static void BM_HeadlessEmptySceneFrame(benchmark::State& state) {
    eng::Engine engine;
    engine.RegisterScene("Empty", [] {});
    engine.LoadSceneNow("Empty");
    eng::HeadlessHost host(engine);
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations());  // items/s = frames per second
}
BENCHMARK(BM_HeadlessEmptySceneFrame);

BENCHMARK_MAIN();
