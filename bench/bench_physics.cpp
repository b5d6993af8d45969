// Cost of one fixed step of the physics world in a busy run: walkers (dynamic bodies steered every
// step, on the ground, bumping into each other) and flying swords (kinematic triggers placed on
// their path every step, reporting trigger enters against the walkers). One frame of 0.02 s runs
// exactly one fixed step, so the time per iteration is the time per fixed step, FixedUpdate moves
// and trigger dispatch included. Goal: well under 2 ms at 300 bodies (the step is 20 ms of game
// time).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;

namespace {

int g_enters = 0;

// A monster walking left; wraps around to the right end of the strip.
struct Walker : Component {
    Rigidbody2D* rb = nullptr;
    void Awake() override { rb = GetComponent<Rigidbody2D>(); }
    void FixedUpdate() override {
        rb->SetVelocity({-5, rb->velocity().y});
        if (rb->position().x < -120) rb->SetPosition({120, 2});
    }
};

// A flying sword circling a point, placed by transform writes like the run's swords.
struct Sword : Component {
    Vector2 center;
    float phase = 0;
    void FixedUpdate() override {
        phase += 0.02f * 3.0f;
        Place();
    }
    void Place() {
        transform().SetPosition(
            {center.x + 6 * std::cos(phase), center.y + 3 * std::sin(phase), 0});
    }
    void OnTriggerEnter2D(Collider2D&) override { ++g_enters; }
};

void BuildRun(int bodies) {
    GameObject* ground = CreateGameObject("ground");
    ground->tag = "Ground";
    ground->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {300, 1}});
    const int walkers = bodies * 2 / 3;
    for (int i = 0; i < walkers; ++i) {
        GameObject* w = CreateGameObject("walker");
        w->tag = "enemy";
        w->transform().SetPosition(
            {-120 + 240.0f * static_cast<float>(i) / static_cast<float>(walkers), 1.5f, 0});
        w->AddComponent<Rigidbody2D>(
            Rigidbody2D::Def{.gravityScale = 4, .constraints = kFreezeRotation});
        w->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {1, 2}});
        w->AddComponent<Walker>();
    }
    for (int i = walkers; i < bodies; ++i) {
        GameObject* s = CreateGameObject("sword");
        auto* sword = s->AddComponent<Sword>();
        sword->center = {
            -120 + 240.0f * static_cast<float>(i - walkers) / static_cast<float>(bodies - walkers),
            4};
        sword->phase = static_cast<float>(i);
        sword->Place();
        s->AddComponent<Rigidbody2D>(Rigidbody2D::Def{.type = RigidbodyType2D::Kinematic});
        s->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {2, 0.5f}, .isTrigger = true});
    }
}

}  // namespace

static void BM_PhysicsFixedStep(benchmark::State& state) {
    Engine engine;
    BuildRun(static_cast<int>(state.range(0)));
    for (int i = 0; i < 100; ++i) engine.Frame(0.02);  // settle on the ground
    g_enters = 0;
    for (auto _ : state) engine.Frame(0.02);
    PhysicsWorld& world = engine.Module<PhysicsWorld>();
    state.counters["bodies"] = world.bodyCount();
    state.counters["touching"] = world.touchingContactCount();
    state.counters["enters/step"] =
        static_cast<double>(g_enters) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsFixedStep)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

// The same scene with nothing moving in FixedUpdate: the walkers come to rest and sleep, the swords
// stand still; what is left is the world's own per-step bookkeeping.
static void BM_PhysicsFixedStepAtRest(benchmark::State& state) {
    Engine engine;
    BuildRun(static_cast<int>(state.range(0)));
    for (Component* c : engine.components())
        if (dynamic_cast<Walker*>(c) || dynamic_cast<Sword*>(c)) c->SetEnabled(false);
    for (int i = 0; i < 100; ++i) engine.Frame(0.02);
    for (auto _ : state) engine.Frame(0.02);
}
BENCHMARK(BM_PhysicsFixedStepAtRest)->Arg(300)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
