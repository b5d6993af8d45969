// Scene turnover and per-frame cost of the engine core: loading a scene of N objects after
// unloading the last one of N objects (part of them nested, some with running routines), a mass
// destroy of many children under one surviving container, and how many heap allocations one frame
// of a steady scene makes (counted by replacing the global allocator in this program only).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"

using namespace eng;

namespace {

std::atomic<uint64_t> g_allocations{0};

struct Mover : Component {
    float x = 0;
    void Update() override { x += Time::deltaTime(); }
    void FixedUpdate() override { x -= Time::deltaTime() * 0.5f; }
    void LateUpdate() override { x *= 0.999f; }
};

struct Blinker : Component {
    int blinks = 0;
    Routine Blink() {
        while (true) {
            co_await WaitForSeconds(0.1);
            ++blinks;
        }
    }
    void Start() override { StartRoutine(Blink()); }
};

/// Every tenth object is a root holding nine children; one in twenty-five runs a routine.
void BuildScene(int objects) {
    GameObject* root = nullptr;
    for (int i = 0; i < objects; ++i) {
        GameObject* obj = CreateGameObject("obj", i % 10 == 0 ? nullptr : &root->transform());
        if (i % 10 == 0) root = obj;
        obj->AddComponent<Mover>();
        if (i % 25 == 0) obj->AddComponent<Blinker>();
    }
}

}  // namespace

// GCC cannot see that the replaced operator new below hands out malloc memory.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

/// One scene swap: unload N objects, build N, awake them, run their first frame.
static void BM_SceneSwap(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    engine.RegisterScene("A", [n] { BuildScene(n); });
    engine.RegisterScene("B", [n] { BuildScene(n); });
    engine.LoadSceneNow("A");
    HeadlessHost host(engine);
    host.Step();
    bool toB = true;
    for (auto _ : state) {
        engine.LoadSceneNow(toB ? "B" : "A");
        toB = !toB;
        host.Step();
    }
    state.counters["objects"] = static_cast<double>(engine.objectCount());
    state.SetComplexityN(n);
}
BENCHMARK(BM_SceneSwap)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

/// Destroying every child of one container that stays (a pool emptied at once).
static void BM_DestroyChildrenOfOneParent(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    HeadlessHost host(engine);
    GameObject* container = CreateGameObject("pool");
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i)
            CreateGameObject("bullet", &container->transform())->AddComponent<Mover>();
        state.ResumeTiming();
        for (Transform* child : container->transform().children()) Destroy(&child->gameObject());
        host.Step();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_DestroyChildrenOfOneParent)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

/// Heap allocations of one steady frame of 5,000 objects (routines included).
static void BM_SteadyFrameAllocations(benchmark::State& state) {
    Engine engine;
    engine.RegisterScene("A", [] { BuildScene(5000); });
    engine.LoadSceneNow("A");
    HeadlessHost host(engine);
    host.Step(10);
    uint64_t frames = 0;
    const uint64_t before = g_allocations.load();
    for (auto _ : state) {
        host.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
