// Start-up cost of the procedural art: the whole art book, and its heaviest kinds of picture.
// BM_ArtBookBuild paints on up to four threads; its one-core figure is the same benchmark run on
// one core: `taskset -c 0 build/bench_art --benchmark_filter=ArtBookBuild` (wall time).
// BM_ArtBookBuildPacked is the build of a window run (pictures packed as painted).
#include <benchmark/benchmark.h>

#include "art/ArtBook.h"
#include "art/AtlasPacker.h"
#include "art/BackdropArt.h"
#include "art/CostumeLook.h"
#include "art/GirlPainter.h"
#include "art/SwordArt.h"

namespace {

// Everything, as the game builds it at start-up (a few painting threads, one atlas pack).
void BM_ArtBookBuild(benchmark::State& state) {
    for (auto _ : state) {
        auto book = art::ArtBook::Build();
        benchmark::DoNotOptimize(book->pages().size());
    }
}
BENCHMARK(BM_ArtBookBuild)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same as a window builds it: every picture packed as it is painted, no page pixels made.
void BM_ArtBookBuildPacked(benchmark::State& state) {
    art::AtlasPacker::SetPagePixels(art::PagePixels::Packed);
    for (auto _ : state) {
        auto book = art::ArtBook::Build();
        benchmark::DoNotOptimize(book->pages().size());
    }
    art::AtlasPacker::SetPagePixels(art::PagePixels::Full);
}
BENCHMARK(BM_ArtBookBuildPacked)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One sword, sketched and painted at the hand sprite's density (single thread).
void BM_PaintSword(benchmark::State& state) {
    int id = int(state.range(0));
    for (auto _ : state) {
        art::Picture p = art::SketchSword(id).Rasterize(40, {0, 0});
        benchmark::DoNotOptimize(p.image.pixels.data());
    }
}
BENCHMARK(BM_PaintSword)->Arg(0)->Arg(29)->Arg(57)->Unit(benchmark::kMillisecond);

// The fourteen parts of one costume (single thread).
void BM_PaintGirlLook(benchmark::State& state) {
    const art::CostumeLook& look = art::CostumeLooks()[size_t(state.range(0))];
    for (auto _ : state) {
        auto parts = art::SketchGirlParts(look);
        for (const art::Sketch& s : parts)
            benchmark::DoNotOptimize(s.Rasterize(40, {0, 0}).image.pixels.data());
    }
}
BENCHMARK(BM_PaintGirlLook)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond);

// The four layers of one backdrop (single thread).
void BM_PaintBackdrop(benchmark::State& state) {
    std::vector<art::BackdropPlan> plans = art::PlanBackdrops();
    const art::BackdropPlan& plan = plans[size_t(state.range(0))];
    for (auto _ : state)
        for (const art::BackdropLayerPlan& layer : plan.layers)
            benchmark::DoNotOptimize(layer.paint().image.pixels.data());
}
BENCHMARK(BM_PaintBackdrop)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
