#pragma once
// The bot's progress over game time, for `--plot`: what the store holds at a fixed game-time
// interval and at each stage clear and death. The count stays bounded on a run of any length:
// when the samples fill up, every other one is dropped and the interval doubles.
#include <cstddef>
#include <vector>

namespace rb {

/// The store's progress at one moment.
struct ProgressSample {
    double seconds = 0;  ///< game seconds since the bot began
    int stage = 1;       ///< furthest stage over all maps: map × 10 + stage, from 1
    double gold = 0;     ///< gold held (a double: the plot's log scale needs no more)
    double gems = 0;     ///< gems held
    int sword = 0;       ///< highest sword grade reached, 0..57
    int artifacts = 0;   ///< artifact levels summed
};

class ProgressSamples {
public:
    static constexpr size_t kMaxSamples = 512;
    static constexpr size_t kMaxDeaths = 1024;
    static constexpr double kFirstInterval = 5;  ///< game seconds between two timed samples

    /// True when the interval has passed since the last timed sample (or none was taken).
    bool Due(double seconds) const { return samples_.empty() || seconds >= nextAt_; }
    /// Adds `s` (taken when Due, or at a clear or a death: `timed` false leaves the clock alone).
    void Add(const ProgressSample& s, bool timed = true);
    /// Marks a death at `seconds` (kept apart from the samples, bounded the same way).
    void AddDeath(double seconds);

    const std::vector<ProgressSample>& samples() const { return samples_; }
    const std::vector<double>& deaths() const { return deaths_; }
    double interval() const { return interval_; }

private:
    std::vector<ProgressSample> samples_;
    std::vector<double> deaths_;
    double interval_ = kFirstInterval;
    double nextAt_ = 0;
};

/// The progress the save store and the gold manager hold now.
ProgressSample ReadProgress(double seconds);

}  // namespace rb
