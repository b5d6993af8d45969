// The preference store on disk: durable single-key writes (each its own committed transaction,
// measured in wall-clock time since they wait on the file) and reads. Goal: at least 20,000
// writes per second. The file lives under $TMPDIR.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/PlayerPrefs.h"

namespace fs = std::filesystem;
using eng::PlayerPrefs;

namespace {

// A fresh store with `keys` text entries, removed when the benchmark ends.
class BenchStore {
public:
    explicit BenchStore(int keys) {
        std::string tmpl = (fs::temp_directory_path() / "runblade-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
        dir_ = tmpl;
        path_ = (dir_ / PlayerPrefs::kFileName).string();
        spdlog::set_level(spdlog::level::warn);
        PlayerPrefs::Open(path_);
        for (int i = 0; i < keys; ++i) PlayerPrefs::SetString(Key(i), std::to_string(i * 1000));
    }
    ~BenchStore() {
        PlayerPrefs::Close();
        fs::remove_all(dir_);
    }
    static std::string Key(int i) { return "SkillLevel" + std::to_string(i); }
    const std::string& path() const { return path_; }

private:
    fs::path dir_;
    std::string path_;
};

// One key written over and over with a changing decimal value, as "Gold" is during a run.
void BM_PrefsSetStringDurable(benchmark::State& state) {
    BenchStore store(200);
    uint64_t gold = 1'000'000'000'000ULL;
    std::string value;
    for (auto _ : state) {
        value = std::to_string(++gold);
        PlayerPrefs::SetString("Gold", value);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_PrefsSetStringDurable)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PrefsSetIntDurable(benchmark::State& state) {
    BenchStore store(200);
    int32_t n = 0;
    for (auto _ : state) PlayerPrefs::SetInt("SeverLoad", ++n & 1);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_PrefsSetIntDurable)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Reads spread over a store of the game's size (a few hundred keys).
void BM_PrefsGetString(benchmark::State& state) {
    BenchStore store(400);
    std::string keys[400];
    for (int i = 0; i < 400; ++i) keys[i] = BenchStore::Key(i);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetString(keys[i], ""));
        i = (i + 1) % 400;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_PrefsGetString);

void BM_PrefsGetInt(benchmark::State& state) {
    BenchStore store(400);
    PlayerPrefs::SetInt("SeverLoad", 1);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt("SeverLoad", 0));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_PrefsGetInt);

// Opening a store of 400 entries: check, load into memory, prepare.
void BM_PrefsOpen(benchmark::State& state) {
    BenchStore store(400);
    PlayerPrefs::Close();
    for (auto _ : state) {
        PlayerPrefs::Open(store.path());
        PlayerPrefs::Close();
    }
}
BENCHMARK(BM_PrefsOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
