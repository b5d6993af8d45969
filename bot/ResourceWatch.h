#pragma once
// ResourceWatch: what a long bot run costs, for the run report. It reads the process's resident
// memory every few game seconds, the number of live objects and the sizes of the game's object
// pools (monsters, coins, effects, damage numbers, flying swords...) every frame, and keeps
// their peaks per slice of game time, so that a leak shows as a rise from the first hour to the
// last. It lives on the bot's object, which a replay leaves out of the world it compares, and
// changes nothing it reads.
#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace rb {

class EnemyManager;
class GroundSpawner;

/// The peak of a value in each slice of game time. When the slices fill up, neighbours merge
/// and the slice doubles, so a run of any length keeps a bounded list.
class PeakSeries {
public:
    PeakSeries(double slice, size_t maxSlices);
    /// Counts `value` in the slice that holds `seconds` (never before an earlier call's).
    void Add(double seconds, double value);
    const std::vector<double>& peaks() const { return peaks_; }
    double slice() const { return slice_; }
    /// The highest value added, 0 when none was.
    double peak() const;

private:
    std::vector<double> peaks_;
    double slice_;
    size_t maxSlices_;
};

/// The resident memory of this process in bytes (from /proc), 0 when it cannot be read.
size_t ResidentBytes();

class ResourceWatch : public eng::Component {
public:
    static constexpr double kReadEvery = 5;    ///< game seconds between memory readings
    static constexpr double kWalkEvery = 0.1;  ///< game seconds between counts of copies in use
    static constexpr double kMinute = 60;      ///< first slice of the memory samples
    static constexpr double kHour = 3600;      ///< slice of the hourly peaks
    static constexpr size_t kMaxSamples = 512;
    static constexpr size_t kMaxHours = 1024;

    /// One kind of pooled thing: its pools' copies summed over the scene now shown. A pool grows
    /// only when every copy is in use, so copies left active and never given back show as a pool
    /// that keeps growing. (A kind of several pools, the monsters, makes more copies than it
    /// has in use at once: each pool grows to its own kind's crowd.)
    struct Pool {
        std::string name;
        size_t size = 0;       ///< copies in the current scene (0: no run on screen)
        size_t peak = 0;       ///< the most copies seen in one scene
        size_t deadPeak = 0;   ///< the most copies destroyed while the pool still held them
        size_t inUsePeak = 0;  ///< the most copies in use at once (on screen or on their way)
        PeakSeries perHour{kHour, kMaxHours};
    };

    ResourceWatch();

    /// Puts a watch on `host` (the bot's object).
    static ResourceWatch* Install(eng::GameObject& host);

    void Update() override;

    // --- figures so far ---
    const PeakSeries& residentPerSample() const { return rssSamples_; }  ///< MB
    const PeakSeries& residentPerHour() const { return rssHours_; }      ///< MB
    const PeakSeries& objectsPerHour() const { return objectHours_; }
    const std::vector<Pool>& pools() const { return pools_; }

    /// Adds the figures to a run report: `rss_sample_seconds`, `rss_samples_mb` (the peak of
    /// each sample's slice), `rss_peak_per_hour_mb`, `objects_peak_per_hour` and `pools`.
    void AddTo(nlohmann::ordered_json& report) const;

private:
    void ReadMemory();
    void ReadPools();
    bool PoolsUnchanged();

    double now_ = 0;  // game seconds since the watch began
    double nextRead_ = 0;
    double nextWalk_ = 0;
    PeakSeries rssSamples_{kMinute, kMaxSamples};
    PeakSeries rssHours_{kHour, kMaxHours};
    PeakSeries objectHours_{kHour, kMaxHours};
    std::vector<Pool> pools_;
    eng::Ref<EnemyManager> stageSeen_;  // the stage whose ground was looked for
    eng::Ref<GroundSpawner> ground_;
    // The managers the pool sizes were last summed from, and the copies made by then.
    std::array<eng::Ref<eng::Component>, 6> poolOwners_;
    uint64_t copiesMadeSeen_ = UINT64_MAX;
};

}  // namespace rb
