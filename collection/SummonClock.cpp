/*
 * Gives the time in whole seconds, from the system clock or from one replaceable function shared
 * by the whole process. Following play time installs the same function here and in the engine's
 * clock, and stopping removes both, so the two change together.
 */
#include "collection/SummonClock.h"

#include <chrono>
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Clock.h"

namespace rb {

namespace {
std::function<int64_t()>& Override() {
    static std::function<int64_t()> fn;
    return fn;
}
}  // namespace

int64_t SummonClock::Now() {
    if (const auto& fn = Override()) return fn();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void SummonClock::SetOverride(std::function<int64_t()> utcNow) {
    Override() = std::move(utcNow);
}

void SummonClock::FollowPlayTime(int64_t origin) {
    auto played = [origin] {
        // With no engine running, time stands still at the origin.
        if (!eng::Engine::HasCurrent()) return origin;
        return origin + static_cast<int64_t>(eng::Engine::Current().time().realtime);
    };
    SetOverride(played);
    eng::Clock::SetOverride(played);
}

void SummonClock::StopFollowingPlayTime() {
    SetOverride({});
    eng::Clock::ClearOverride();
}

int64_t SummonClock::PlayTimeOrigin(int64_t stored) {
    // 2^40 is about 1.1 trillion, so a time stored in milliseconds, such as 1.7 trillion, is
    // rejected along with zero and negative values.
    constexpr int64_t kLatest = int64_t{1} << 40;  // far beyond any real clock
    return stored > 0 && stored < kLatest ? stored : kFreshOrigin;
}

}  // namespace rb
