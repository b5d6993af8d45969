// The big-number display that every price, reward and damage number goes through. Goal:
// GetGoldText of a 100-digit number in at most 2 us; the shorter values are for comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "economy/GoldManager.h"

namespace {

rb::BigInt Digits(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('1' + i % 9);
    return rb::BigInt(text);
}

void BM_GetGoldText(benchmark::State& state) {
    const rb::BigInt value = Digits(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(rb::GoldManager::GetGoldText(value));
}
BENCHMARK(BM_GetGoldText)->Arg(3)->Arg(7)->Arg(20)->Arg(100)->Unit(benchmark::kNanosecond);

void BM_GetNumCount(benchmark::State& state) {
    const rb::BigInt value = Digits(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(rb::GoldManager::GetNumCount(value));
}
BENCHMARK(BM_GetNumCount)->Arg(7)->Arg(100)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
