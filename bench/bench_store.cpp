// The save store over the real SQLite preference store. Goals: at least 20,000 GetBigInt +
// SetBigInt pairs of a 20-digit value per second; CloudSaveJsonDB of 500 keys under 5 ms.
// The files live under $TMPDIR.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace fs = std::filesystem;
using eng::PlayerPrefs;

namespace {

// A data folder with the SQLite store and one WriteJson, removed when the benchmark ends.
class BenchGame {
public:
    BenchGame() {
        // mkdtemp replaces the X's in place, so the template must be a writable string, and dir_
        // is taken from it only after the call.
        std::string tmpl = (fs::temp_directory_path() / "runblade-bench-store-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
        dir_ = tmpl;
        spdlog::set_level(spdlog::level::warn);
        // The fake platform and its folder are set before Open, whose path is built from
        // dataFolder().
        eng::Platform::UseFake();
        eng::Platform::SetDataFolder(dir_.string());
        PlayerPrefs::Open(eng::Platform::dataFolder() + PlayerPrefs::kFileName);
        engine_ = std::make_unique<eng::Engine>();
        store_ = eng::CreateGameObject("WriteJson")->AddComponent<rb::WriteJson>();
    }
    ~BenchGame() {
        // The order matters: the engine goes while the store is still open, and the folder is
        // deleted only once the store is closed.
        engine_.reset();
        PlayerPrefs::Close();
        eng::Platform::Reset();
        fs::remove_all(dir_);
    }
    rb::WriteJson& store() { return *store_; }

private:
    fs::path dir_;
    std::unique_ptr<eng::Engine> engine_;
    rb::WriteJson* store_ = nullptr;
};

void BM_GetSetBigInt20Digits(benchmark::State& state) {
    BenchGame game;
    rb::WriteJson& store = game.store();
    rb::BigInt value("12345678901234567890");
    for (auto _ : state) {
        rb::BigInt gold = store.GetBigInt(rb::SaveKeys::Gold);
        benchmark::DoNotOptimize(gold);
        store.SetBigInt(rb::SaveKeys::Gold, value);
        // Makes each write differ from the one before; counting up from 12345678901234567890 keeps
        // the value at 20 digits.
        ++value;
    }
    state.SetItemsProcessed(state.iterations());  // pairs
}
BENCHMARK(BM_GetSetBigInt20Digits)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CloudSaveJsonDB500Keys(benchmark::State& state) {
    BenchGame game;
    rb::WriteJson& store = game.store();
    rb::BigInt value("98765432109876543210");
    for (int i = 0; i < 500; ++i) {
        // Indices 0 to 19 give SkillLevel keys and 20 to 499 WeaponAtk keys, 20 + 480 = 500. The
        // values grow with i: 0 at first, 20 digits at i = 1, 23 digits at i = 499.
        std::string key = i < 20 ? rb::SaveKeys::SkillLevel(i) : rb::SaveKeys::WeaponAtk(i);
        store.SetBigInt(key, value * i);
    }
    // Two equal key names would leave fewer entries and a document of the wrong size, so the count
    // is checked; after SkipWithError the loop below runs no iterations.
    if (store.saveDatas.size() != 500) state.SkipWithError("expected 500 keys");
    for (auto _ : state) {
        std::string doc = store.CloudSaveJsonDB();
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_CloudSaveJsonDB500Keys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
