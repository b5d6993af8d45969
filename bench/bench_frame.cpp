// One headless frame of a busy scene: 1,000 active objects (each with a small component), 300
// Box2D bodies (dynamic boxes resting on a static floor and kinematic triggers flying through
// them) and 200 running routines.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};

struct Pulse : Component {
    int beats = 0;
    Routine Beat(double period) {
        while (true) {
            co_await WaitForSeconds(period);
            ++beats;
        }
    }
    void Start() override { StartRoutine(Beat(0.05 + 0.001 * (beats % 50))); }
};

void BuildBusyScene() {
    GameObject* floor = CreateGameObject("floor");
    floor->transform().localPosition = {0, -1, 0};
    floor->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {400, 2}});
    for (int i = 0; i < 1000; ++i) {
        GameObject* obj = CreateGameObject("obj");
        obj->transform().localPosition = {static_cast<float>(i % 100) * 2.0f, 1.0f + static_cast<float>(i / 100) * 2.0f, 0};
        obj->AddComponent<Spinner>();
        if (i < 200) {
            auto* p = obj->AddComponent<Pulse>();
            p->beats = i;
        }
        if (i < 200) {
            obj->AddComponent<Rigidbody2D>(Rigidbody2D::Def{.type = RigidbodyType2D::Dynamic});
            obj->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {1, 1}});
        } else if (i < 300) {
            obj->AddComponent<Rigidbody2D>(Rigidbody2D::Def{.type = RigidbodyType2D::Kinematic,
                                                           .velocity = {-3, 0}, .gravityScale = 0});
            obj->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {1, 1}, .isTrigger = true});
        }
    }
}

}  // namespace

static void BM_BusyFrame(benchmark::State& state) {
    Engine engine;
    engine.RegisterScene("Busy", BuildBusyScene);
    engine.LoadSceneNow("Busy");
    HeadlessHost host(engine);
    host.RunSeconds(2);  // let the stack settle
    for (auto _ : state) host.Step();
    state.counters["routines"] = static_cast<double>(engine.routines().runningCount());
    state.counters["objects"] = static_cast<double>(engine.objectCount());
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
