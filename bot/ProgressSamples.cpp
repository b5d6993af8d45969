/*
 * Keeps a bounded history of a run's progress and builds each sample from the saved values and the
 * live gold manager. A full list is thinned before the new entry goes in, so neither list outgrows
 * its limit. Timed samples also set when the next one is due; the others leave that moment alone.
 */
#include "bot/ProgressSamples.h"

#include <algorithm>
#include <limits>

#include "collection/WeaponRules.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "economy/GoldManager.h"

namespace rb {
namespace {

constexpr int kArtifactCount = 20;  // "SkillLevel0".."SkillLevel19"
constexpr int kStagesPerMap = 10;

// Halves `v`, keeping the first and the last entry.
template <class T>
void Decimate(std::vector<T>& v) {
    if (v.size() < 3) return;
    // With an even size the step of two skips the last entry, so it is put back: six entries keep
    // 0, 2, 4 and 5, five keep 0, 2 and 4.
    const bool lastDropped = v.size() % 2 == 0;
    const T last = v.back();
    size_t kept = 0;
    for (size_t i = 0; i < v.size(); i += 2) v[kept++] = v[i];
    v.resize(kept);
    if (lastDropped) v.push_back(last);
}

double ToPlotDouble(const BigInt& value) {
    if (value <= 0) return 0;
    const double d = value.get_d();
    return std::min(d, std::numeric_limits<double>::max());
}

}  // namespace

void ProgressSamples::Add(const ProgressSample& s, bool timed) {
    if (samples_.empty()) samples_.reserve(kMaxSamples);  // no growth in the frames that sample
    if (samples_.size() >= kMaxSamples) {
        Decimate(samples_);
        // Doubled before nextAt_ is set, so the wider spacing, first 5 to 10 seconds, applies at
        // once.
        interval_ *= 2;
    }
    samples_.push_back(s);
    if (timed) nextAt_ = s.seconds + interval_;
}

void ProgressSamples::AddDeath(double seconds) {
    if (deaths_.empty()) deaths_.reserve(kMaxDeaths);
    if (deaths_.size() >= kMaxDeaths) Decimate(deaths_);
    deaths_.push_back(seconds);
}

ProgressSample ReadProgress(double seconds) {
    ProgressSample s;
    s.seconds = seconds;
    const int map = std::max(0, Saved::Int(SaveKeys::MapLevel));
    const int stage = std::clamp(Saved::Int(SaveKeys::StageLevelMax), 1, kStagesPerMap);
    // Map 2, stage 3 gives 23; the clamp to 1..10 keeps maps from overlapping.
    s.stage = map * kStagesPerMap + stage;
    // The gold manager holds the run's gold before the store has it.
    s.gold = ToPlotDouble(GoldManager::instance ? GoldManager::instance->gold
                                                : Saved::Big(SaveKeys::Gold));
    s.gems = std::max(0, Saved::Int(SaveKeys::Sapphire));
    const int sword = Saved::Int(SaveKeys::NewWeaponId);
    s.sword = WeaponRules::IsSwordId(sword) ? sword : 0;
    for (int i = 0; i < kArtifactCount; ++i)
        s.artifacts += std::clamp(Saved::Int(SaveKeys::SkillLevel(i)), 0, 1 << 20);
    return s;
}

}  // namespace rb
