/*
 * Records how much memory, how many objects and how many pooled copies a long run uses, as peaks
 * over slices of time. Each frame's update advances the watch's own clock, reads memory when due,
 * then counts objects and pools, and feeds the figures into peak series stamped with that clock.
 * Counting copies made is cheap and counting those in use is not, so the two run at different
 * rates, and a frame in which no pool changed reuses the last sizes. The report is built from the
 * stored peaks alone and reads nothing anew.
 */
#include "bot/ResourceWatch.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>

#include "core/EffectObjPool.h"
#include "core/ObjectPooler.h"
#include "economy/GoldManager.h"
#include "run/GroundSpawner.h"
#include "run/InputMgr.h"
#include "stage/BGController.h"
#include "stage/BulletManager.h"
#include "stage/EnemyManager.h"

namespace rb {

using namespace eng;

// =============================================================================================
// PeakSeries

PeakSeries::PeakSeries(double slice, size_t maxSlices)
    : slice_(slice), maxSlices_(std::max<size_t>(maxSlices, 2)) {}

void PeakSeries::Add(double seconds, double value) {
    // Written as a negated comparison so that NaN is turned away along with negative times. An
    // infinite time would keep the merge loop below running for ever.
    if (!(seconds >= 0) || !std::isfinite(seconds) || !std::isfinite(value)) return;
    // (Compared as doubles: a moment far off must not overflow the index before it merges.)
    while (seconds / slice_ >= static_cast<double>(maxSlices_)) {
        // Each pass joins neighbours by their larger value, so no peak is lost, and an odd last
        // slice carries over alone. With 60-second slices and a limit of 512, a reading at 30720 s
        // would need index 512: the list shrinks to at most 256 entries, the slice becomes 120 s
        // and the reading lands at index 256.
        std::vector<double> merged;
        for (size_t i = 0; i < peaks_.size(); i += 2)
            merged.push_back(i + 1 < peaks_.size() ? std::max(peaks_[i], peaks_[i + 1])
                                                   : peaks_[i]);
        peaks_ = std::move(merged);
        slice_ *= 2;
    }
    const auto index = static_cast<size_t>(seconds / slice_);
    // A slice no reading fell in (a frame longer than the reading interval) takes this one.
    if (peaks_.size() <= index) peaks_.resize(index + 1, value);
    // Later readings in the same slice can only raise it; a slice just made already holds this
    // value.
    peaks_[index] = std::max(peaks_[index], value);
}

double PeakSeries::peak() const {
    return peaks_.empty() ? 0 : *std::max_element(peaks_.begin(), peaks_.end());
}

size_t ResidentBytes() {
    // statm: total and resident sizes in pages.
    std::ifstream in("/proc/self/statm");
    size_t total = 0, resident = 0;
    // Zero stands for a failed read, and ReadMemory skips it rather than record it as a
    // measurement.
    if (!(in >> total >> resident)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * static_cast<size_t>(page) : 0;
}

// =============================================================================================
// ResourceWatch

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

// A pool's copies made and in use (active, as the pool itself tells a taken copy).
struct Count {
    size_t made = 0, inUse = 0, dead = 0;
    // Lets the copies of several pools be summed field by field into one kind.
    Count& operator+=(const Count& o) {
        made += o.made;
        inUse += o.inUse;
        dead += o.dead;
        return *this;
    }
};

// `walk`: also counts the copies in use and the dead, which looks at each one.
Count Copies(const ObjectPooler* pool, bool walk) {
    Count c;
    if (!pool) return c;
    // Includes entries whose object is gone, since the pool still holds their handles. Ten entries
    // with five active and two gone give made 10, in use 5 and dead 2.
    c.made = pool->pooledObjects.size();
    if (!walk) return c;
    for (const Ref<GameObject>& copy : pool->pooledObjects) {
        const GameObject* obj = copy.Get();
        c.inUse += obj && obj->activeInHierarchy();
        c.dead += !obj;
    }
    return c;
}

Count Copies(const std::vector<ObjectPooler*>& pools, bool walk) {
    Count n;
    for (const ObjectPooler* p : pools) n += Copies(p, walk);
    return n;
}

double Rounded(double mb) {
    // Keeps two decimals: 123.456 becomes 123.46.
    return std::round(mb * 100) / 100;
}

}  // namespace

// The kinds, in the order the report lists them.
enum PoolKind : size_t {
    // These values index both the sizes array and pools_, so their order must match the names in
    // the constructor. A new kind needs an entry in both places, before kPoolKinds, which serves
    // as the count.
    kMonsters,
    kHazards,
    kItems,
    kGround,
    kCoins,
    kCoinLabels,
    kDamageNumbers,
    kEffects,
    kFlyingSwords,
    kMessages,
    kBackdrop,
    kPoolKinds
};

ResourceWatch::ResourceWatch() {
    for (const char* name : {"monsters", "hazards", "items", "ground", "coins", "coin_labels",
                             "damage_numbers", "effects", "flying_swords", "messages", "backdrop"})
        pools_.push_back(Pool{name});
}

ResourceWatch* ResourceWatch::Install(GameObject& host) {
    return host.AddComponent<ResourceWatch>();
}

void ResourceWatch::Update() {
    now_ += Time::unscaledDeltaTime();
    if (now_ >= nextRead_) {
        ReadMemory();
        // Counted from this reading, not from the time it was due, so a long frame does not bring
        // on a burst of catch-up readings.
        nextRead_ = now_ + kReadEvery;
    }
    objectHours_.Add(now_, static_cast<double>(Engine::Current().objectCount()));
    ReadPools();
}

void ResourceWatch::ReadMemory() {
    const size_t bytes = ResidentBytes();
    if (bytes == 0) return;
    rssSamples_.Add(now_, static_cast<double>(bytes) / kMegabyte);
    rssHours_.Add(now_, static_cast<double>(bytes) / kMegabyte);
}

// Answers whether the sizes from the last count still hold, and when they do not, records the new
// state as seen. A second call straight after a change would therefore report no change.
bool ResourceWatch::PoolsUnchanged() {
    auto ref = [](Component* c) { return c ? c->ref<Component>() : Ref<Component>(); };
    const std::array<Component*, 6> owners = {EnemyManager::instance,  GoldManager::instance,
                                              EffectObjPool::instance, BulletManager::instance,
                                              InputMgr::instance,      BGController::instance};
    // The counter alone would miss a change of scene, where managers are replaced or go away
    // without a copy being made. The seen value starts at UINT64_MAX so that the first call finds
    // a difference.
    bool same = ObjectPooler::copiesMade() == copiesMadeSeen_;
    for (size_t i = 0; i < owners.size(); ++i) same = same && poolOwners_[i].Get() == owners[i];
    if (same) return true;
    copiesMadeSeen_ = ObjectPooler::copiesMade();
    for (size_t i = 0; i < owners.size(); ++i) poolOwners_[i] = ref(owners[i]);
    return false;
}

void ResourceWatch::ReadPools() {
    // The copies made are counted every frame (a pool grows in one); those in use, which takes a
    // look at each copy, every kWalkEvery.
    const bool walk = now_ >= nextWalk_;
    if (walk) nextWalk_ = now_ + kWalkEvery;
    // PoolsUnchanged comes first so that it also runs on walking frames. Were it skipped there, a
    // change already counted by the walk would be found again in the next frame and summed twice.
    // The stored sizes are still added to the series, so an hour without changes gets its entry
    // too.
    if (PoolsUnchanged() && !walk) {
        // No pool made a copy and the same managers hold them: the sizes stand.
        for (Pool& pool : pools_) pool.perHour.Add(now_, static_cast<double>(pool.size));
        return;
    }
    auto copies = [walk](const auto& pools) { return Copies(pools, walk); };
    // Starts from zero in each count, so a kind whose manager is absent ends with size 0 while its
    // peaks stay.
    Count sizes[kPoolKinds] = {};
    if (EnemyManager* stage = EnemyManager::instance) {
        sizes[kMonsters] += copies(stage->flyMonsters);
        sizes[kMonsters] += copies(stage->groMonsters);
        sizes[kHazards] += copies(stage->enemies);
        sizes[kHazards] += copies(stage->warningIcon);
        for (const ObjectPooler* p :
             {stage->eventGoldBox, stage->eventStm, stage->eventPower, stage->eventSuperJump,
              stage->eventMagnet, stage->eventStar, stage->eventSword, stage->eventAbillty})
            sizes[kItems] += copies(p);
        sizes[kGround] += copies(stage->jumpGround01);
        sizes[kCoins] += copies(stage->bonusCoin);
        sizes[kDamageNumbers] += copies(stage->demageObj01);
        // The run's ground, found once per stage (the search walks every component).
        if (stageSeen_.Get() != stage) {
            // Remembered before the search, so a stage without a spawner is not searched again
            // every frame.
            stageSeen_ = stage->ref<EnemyManager>();
            GroundSpawner* ground = FindObjectOfType<GroundSpawner>();
            ground_ = ground ? ground->ref<GroundSpawner>() : Ref<GroundSpawner>();
        }
        if (const GroundSpawner* ground = ground_.Get()) {
            sizes[kGround] += copies(ground->groundTiles.Get());
            sizes[kGround] += copies(ground->platforms.Get());
        }
    }
    if (const GoldManager* gold = GoldManager::instance) {
        sizes[kCoins] += copies(gold->coin01.Get());
        sizes[kCoins] += copies(gold->coin02.Get());
        sizes[kCoinLabels] += copies(gold->coinText.Get());
    }
    if (const EffectObjPool* fx = EffectObjPool::instance) {
        for (const ObjectPooler* p :
             {fx->eff005, fx->eff006, fx->eff007, fx->eff008, fx->effThunder, fx->effBossDeath})
            sizes[kEffects] += copies(p);
    }
    if (const BulletManager* swords = BulletManager::instance)
        sizes[kFlyingSwords] += copies(swords->bulletObj);
    if (const InputMgr* hub = InputMgr::instance) sizes[kMessages] += copies(hub->infoTextObj);
    if (const BGController* backdrop = BGController::instance) {
        for (const BGController::BGDataList& list : backdrop->bgDataList)
            for (const Ref<ObjectPooler>& p : list.backgrounds) sizes[kBackdrop] += copies(p.Get());
    }
    for (size_t k = 0; k < kPoolKinds; ++k) {
        Pool& pool = pools_[k];
        pool.size = sizes[k].made;
        pool.peak = std::max(pool.peak, sizes[k].made);
        pool.perHour.Add(now_, static_cast<double>(sizes[k].made));
        // Without a walk the in-use and dead counts were not taken and are still zero.
        if (!walk) continue;
        pool.inUsePeak = std::max(pool.inUsePeak, sizes[k].inUse);
        pool.deadPeak = std::max(pool.deadPeak, sizes[k].dead);
    }
}

void ResourceWatch::AddTo(nlohmann::ordered_json& report) const {
    auto rounded = [](const std::vector<double>& mb) {
        std::vector<double> out;
        for (double v : mb) out.push_back(Rounded(v));
        return out;
    };
    auto counts = [](const std::vector<double>& v) {
        return std::vector<size_t>(v.begin(), v.end());
    };
    // The slice is reported because it doubles on long runs: readers need it to place the samples
    // in time.
    report["rss_sample_seconds"] = rssSamples_.slice();
    report["rss_samples_mb"] = rounded(rssSamples_.peaks());
    report["rss_peak_per_hour_mb"] = rounded(rssHours_.peaks());
    report["objects_peak_per_hour"] = counts(objectHours_.peaks());
    nlohmann::ordered_json pools = nlohmann::ordered_json::object();
    for (const Pool& p : pools_)
        pools[p.name] = {{"size", p.size},
                         {"peak", p.peak},
                         {"in_use_peak", p.inUsePeak},
                         {"dead_peak", p.deadPeak},
                         {"peak_per_hour", counts(p.perHour.peaks())}};
    report["pools"] = pools;
}

}  // namespace rb
