// One headless frame of a busy scene: 1,000 active objects (each with a small component), 300
// Box2D bodies and 200 running routines. The bodies work every step as a run's do: 200 dynamic
// boxes keep chasing points that circle inside a walled arena, so they move and collide all the
// time, and 100 kinematic triggers sweep back and forth through that crowd, so triggers begin
// and end contacts every step (the "enters/step" counter shows it).
#include <benchmark/benchmark.h>

#include <cmath>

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

// Trigger contacts begun during the measured frames.
long g_triggerEnters = 0;

constexpr float kArena = 40;  // the arena's inside, world units square

// A dynamic box that keeps chasing a point circling the arena's middle (no sleeping, no rest).
struct Chaser : Component {
    float phase = 0;
    Rigidbody2D* body = nullptr;
    void Start() override { body = GetComponent<Rigidbody2D>(); }
    void FixedUpdate() override {
        phase += Time::fixedDeltaTime();
        const float r = 6 + static_cast<float>(static_cast<int>(phase * 100) % 7);
        const Vector2 target{kArena / 2 + r * std::cos(phase * 0.8f),
                             kArena / 2 + r * std::sin(phase * 0.8f)};
        body->SetVelocity((target - body->position()) * 0.8f);
    }
    void OnTriggerEnter2D(Collider2D&) override { ++g_triggerEnters; }
};

// A kinematic trigger sweeping across the arena and back.
struct Sweeper : Component {
    Rigidbody2D* body = nullptr;
    void Start() override { body = GetComponent<Rigidbody2D>(); }
    void FixedUpdate() override {
        const Vector2 p = body->position(), v = body->velocity();
        if ((p.x > kArena - 1 && v.x > 0) || (p.x < 1 && v.x < 0)) body->SetVelocity({-v.x, v.y});
    }
};

void Wall(Vector2 centre, Vector2 size) {
    GameObject* wall = CreateGameObject("wall");
    wall->transform().SetLocalPosition({centre.x, centre.y, 0});
    wall->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = size});
}

void BuildBusyScene() {
    Wall({kArena / 2, -1}, {kArena + 4, 2});
    Wall({kArena / 2, kArena + 1}, {kArena + 4, 2});
    Wall({-1, kArena / 2}, {2, kArena + 4});
    Wall({kArena + 1, kArena / 2}, {2, kArena + 4});
    for (int i = 0; i < 1000; ++i) {
        GameObject* obj = CreateGameObject("obj");
        const float x = 2.0f + static_cast<float>(i % 18) * 2.0f,
                    y = 2.0f + static_cast<float>((i / 18) % 18) * 2.0f;
        obj->transform().SetLocalPosition({x, y, 0});
        obj->AddComponent<Spinner>();
        if (i < 200) {
            auto* p = obj->AddComponent<Pulse>();
            p->beats = i;
        }
        if (i < 200) {
            obj->AddComponent<Rigidbody2D>(
                Rigidbody2D::Def{.type = RigidbodyType2D::Dynamic, .gravityScale = 0});
            obj->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {1, 1}});
            obj->AddComponent<Chaser>()->phase = static_cast<float>(i) * 0.37f;
        } else if (i < 300) {
            const float speed = (i % 2 ? 1.0f : -1.0f) * (6.0f + static_cast<float>(i % 5));
            obj->transform().SetLocalPosition(
                {2.0f + static_cast<float>(i % 36), 4.0f + static_cast<float>(i % 33), 0});
            obj->AddComponent<Rigidbody2D>(Rigidbody2D::Def{
                .type = RigidbodyType2D::Kinematic, .velocity = {speed, 0}, .gravityScale = 0});
            obj->AddComponent<BoxCollider2D>(
                BoxCollider2D::Def{.size = {1.5f, 1.5f}, .isTrigger = true});
            obj->AddComponent<Sweeper>();
        }
    }
}

}  // namespace

static void BM_BusyFrame(benchmark::State& state) {
    Engine engine;
    engine.RegisterScene("Busy", BuildBusyScene);
    engine.LoadSceneNow("Busy");
    HeadlessHost host(engine);
    host.RunSeconds(2);  // the crowd gathers round its points
    g_triggerEnters = 0;
    long frames = 0;
    for (auto _ : state) {
        host.Step();
        ++frames;
    }
    // Per physics step, not per frame (60 frames and 50 fixed steps per second).
    const double steps = static_cast<double>(frames) * host.frameTime() / Time::fixedDeltaTime();
    state.counters["enters/step"] = steps > 0 ? static_cast<double>(g_triggerEnters) / steps : 0;
    state.counters["routines"] = static_cast<double>(engine.routines().runningCount());
    state.counters["objects"] = static_cast<double>(engine.objectCount());
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
