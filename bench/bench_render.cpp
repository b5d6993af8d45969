// One frame of the draw stage at 1280 x 720 with SDL's software renderer, offscreen: 400 sprites
// from one atlas (some rotated, flipped, tinted, translucent) and 60 texts of 12 repeated strings
// in Latin, Hangul and Japanese on a screen canvas. Goal: at most 8 ms per frame (BM_DrawFrame/1).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

constexpr int kSprites = 400;
constexpr int kTexts = 60;
constexpr int kCell = 64, kCells = 8;  // a 512 x 512 atlas of 64 x 64 sprites

// Round blobs with soft edges, a different colour per cell: blending has real work to do.
std::shared_ptr<Texture> MakeAtlas() {
    auto tex = std::make_shared<Texture>();
    tex->name = "bench_atlas";
    tex->image = Image(kCell * kCells, kCell * kCells);
    for (int cy = 0; cy < kCells; ++cy)
        for (int cx = 0; cx < kCells; ++cx)
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x) {
                    const float dx = (x - kCell / 2 + 0.5f) / (kCell / 2),
                                dy = (y - kCell / 2 + 0.5f) / (kCell / 2);
                    const float d = std::sqrt(dx * dx + dy * dy);
                    const float a = std::clamp((1.0f - d) * 6.0f, 0.0f, 1.0f);
                    tex->image.at(cx * kCell + x, cy * kCell + y) = Rgba8{
                        static_cast<uint8_t>(40 + 25 * cx), static_cast<uint8_t>(60 + 20 * cy),
                        static_cast<uint8_t>(200 - 10 * (cx + cy)), static_cast<uint8_t>(255 * a)};
                }
    return tex;
}

struct Scene {
    Engine engine;
    SdlRenderer& renderer = engine.Module<SdlRenderer>();

    Scene() {
        Random::InitState(20240601);
        renderer.OpenOffscreen({.width = 1280, .height = 720});
        GameObject* camObj = CreateGameObject("Main Camera");
        camObj->tag = "MainCamera";
        camObj->transform().SetLocalPosition({0, 0, -10});
        camObj->AddComponent<Camera>();

        auto atlas = MakeAtlas();
        std::vector<SpritePtr> sprites;
        for (int i = 0; i < kCells * kCells; ++i) {
            auto s = std::make_shared<Sprite>();
            s->texture = atlas;
            s->x = (i % kCells) * kCell;
            s->y = (i / kCells) * kCell;
            s->w = s->h = kCell;
            s->pixelsPerUnit = 32;
            sprites.push_back(s);
        }
        for (int i = 0; i < kSprites; ++i) {
            GameObject* o = CreateGameObject("sprite");
            o->transform().SetLocalPosition({Random::Range(-32.0f, 32.0f),
                                             Random::Range(-18.0f, 18.0f),
                                             Random::Range(0.0f, 5.0f)});
            const float scale = Random::Range(0.6f, 1.8f);
            o->transform().SetLocalScale({scale, scale, 1});
            if (i % 7 == 0) o->transform().SetLocalRotation(Random::Range(0.0f, 360.0f));
            auto* r = o->AddComponent<SpriteRenderer>(
                SpriteRenderer::Def{.sprite = sprites[i % sprites.size()]});
            r->flipX = i % 10 == 0;
            r->sortingOrder = i % 5;
            if (i % 4 == 0) r->color = {1, 0.8f, 0.8f, 0.7f};
        }

        const char* strings[] = {"Gold",           "12.34K",  "설정",        "設定",
                                 "Lv. 25",         "Stage 3", "공격력 +20%", "攻撃力 +20%",
                                 "Touch to start", "9,999",   "보상",        "報酬"};
        GameObject* canvas = CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < kTexts; ++i) {
            GameObject* o = CreateGameObject("text", &canvas->transform());
            o->AddComponent<RectTransform>(
                 RectTransform::Def{.size = {200, 40}, .anchorMin = {0, 0}, .anchorMax = {0, 0}})
                ->SetAnchoredPosition({120.0f + 210.0f * static_cast<float>(i % 6),
                                       40.0f + 70.0f * static_cast<float>(i / 6)});
            o->AddComponent<Text>(Text::Def{.text = strings[i % 12],
                                            .fontSize = 24.0f + static_cast<float>(i % 3) * 4});
        }
        renderer.DrawFrame();  // uploads and rasterising happen once, before timing
        renderer.texts().EndFrame();
    }
};

// Argument 1: scaled, tinted and flipped sprites drawn from baked copies (the default);
// 0: SDL scales and tints at every draw.
void BM_DrawFrame(benchmark::State& state) {
    Scene scene;
    if (!scene.renderer.isOpen()) {
        state.SkipWithError("no software renderer");
        return;
    }
    scene.renderer.bakeSprites = state.range(0) != 0;
    state.SetLabel(scene.renderer.bakeSprites ? "baked" : "scaled by SDL");
    for (auto _ : state) {
        scene.renderer.DrawFrame();
        scene.renderer.texts().EndFrame();
    }
    state.counters["sprites"] = scene.renderer.stats().sprites;
    state.counters["texts"] = scene.renderer.stats().texts;
    state.counters["rasterised"] = static_cast<double>(scene.renderer.texts().rasterizeCount());
}
BENCHMARK(BM_DrawFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same scene through a whole engine frame (the render phase included).
void BM_EngineFrameWithRender(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.engine.Frame(1.0 / 60);
    state.counters["sprites"] = scene.renderer.stats().sprites;
}
BENCHMARK(BM_EngineFrameWithRender)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
