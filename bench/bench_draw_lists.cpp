// Per-frame cost of the render data model: the sorted sprite draw list, animator advance and the
// UI ray cast with draw list. Goal: each well under a millisecond for a busy run scene
// (500 sprites, 100 animators, a 200-element lobby canvas).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIWorld.h"

using namespace eng;

namespace {

SpritePtr BenchSprite() {
    auto s = std::make_shared<Sprite>();
    s->w = s->h = 32;
    return s;
}

}  // namespace

// Sprites on a few orders, a fifth of them inside monster sorting groups of five.
static void BM_SpriteDrawList(benchmark::State& state) {
    Engine engine;
    SpritePtr sprite = BenchSprite();
    const int n = static_cast<int>(state.range(0));
    GameObject* group = nullptr;
    for (int i = 0; i < n; ++i) {
        Transform* parent = nullptr;
        if (i % 5 == 0 && i % 25 < 5) {
            group = CreateGameObject("monster");
            group->AddComponent<SortingGroup>()->sortingOrder = i % 3;
        }
        if (i % 25 < 5) parent = &group->transform();
        GameObject* o = CreateGameObject("s", parent);
        o->transform().SetLocalPosition({static_cast<float>(i % 64), 0, static_cast<float>(i % 7)});
        o->AddComponent<SpriteRenderer>(
            SpriteRenderer::Def{.sprite = sprite, .sortingOrder = i % 4});
    }
    for (auto _ : state) benchmark::DoNotOptimize(RenderWorld::Get().SpriteDrawList());
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SpriteDrawList)->Arg(100)->Arg(500)->Arg(2000);

// Animators with a two-track looping clip and an event, advanced one 60 Hz frame.
static void BM_AnimatorAdvance(benchmark::State& state) {
    Engine engine;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "run";
    clip->length = 0.6f;
    AnimationTrack body{.path = "body"};
    body.sprite = {{0, BenchSprite()}, {0.2f, BenchSprite()}, {0.4f, BenchSprite()}};
    body.position = {{0, {0, 0, 0}}, {0.3f, {0, 0.5f, 0}}, {0.6f, {0, 0, 0}}};
    clip->tracks = {body};
    clip->events = {{0.3f, "Step"}};
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* root = CreateGameObject("monster");
        CreateGameObject("body", &root->transform())->AddComponent<SpriteRenderer>();
        auto* a = root->AddComponent<Animator>();
        a->AddClip(clip);
        a->SetEventHandler("Step", [] {});
    }
    for (auto _ : state) engine.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AnimatorAdvance)->Arg(100);

// A lobby-like canvas: a grid of slots with a frame and an icon each; one ray cast and the whole
// draw list per iteration.
static void BM_UIRaycastAndDrawList(benchmark::State& state) {
    Engine engine;
    GameObject* canvas = CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n / 2; ++i) {
        GameObject* slot = CreateGameObject("slot", &canvas->transform());
        slot->AddComponent<RectTransform>(RectTransform::Def{.size = {90, 90}});
        slot->transform().SetLocalPosition(
            {static_cast<float>(i % 10) * 100 - 450, static_cast<float>(i / 10) * 100 - 300, 0});
        slot->AddComponent<UIImage>();
        GameObject* icon = CreateGameObject("icon", &slot->transform());
        icon->AddComponent<RectTransform>(RectTransform::Def{.size = {60, 60}});
        icon->AddComponent<UIImage>()->raycastTarget = false;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(UIWorld::Get().Raycast({640, 360}));
        benchmark::DoNotOptimize(UIWorld::Get().ScreenDrawList());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UIRaycastAndDrawList)->Arg(200);

BENCHMARK_MAIN();
