#pragma once
// The clock of the summon-point refill and its offline credit: whole UTC seconds since
// 1970-01-01 00:00, in 64 bits. UTC, not local time, so that a summer-time change or a trip
// across time zones neither credits nor withholds points, and 64 bits so that it runs past 2038.
// Values saved by earlier versions are decimal seconds too and are read by the same rules.
#include <cstdint>
#include <functional>

namespace rb {

class SummonClock {
public:
    /// UTC seconds since 1970 now (or the override's answer).
    static int64_t Now();
    /// Every Now() asks `utcNow` instead of the system clock (tests); empty clears it.
    static void SetOverride(std::function<int64_t()> utcNow);
    /// Headless runs and replays: Now() reads `origin` plus the whole real seconds the current
    /// engine has played, so the refill follows play rather than the wall clock and the same run
    /// refills the same way whenever it is started.
    /// The ads' clock (eng::Clock) follows the same play time, for the same reason.
    static void FollowPlayTime(int64_t origin);
    /// Back to the system clocks (both).
    static void StopFollowingPlayTime();
    /// The origin for FollowPlayTime: the time the store last saved (`stored`, seconds since
    /// 1970) when it is plausible, so a restart credits nothing for the wall time in between;
    /// else a fixed moment, the same for every fresh folder.
    static int64_t PlayTimeOrigin(int64_t stored);
    static constexpr int64_t kFreshOrigin = 1'700'000'000;  ///< 2023-11-14, any fixed moment
};

}  // namespace rb
