#pragma once
// The local clock: whole seconds since 1970-01-01 00:00, both ends taken in local time (UTC
// seconds plus the local UTC offset, summer time included). Cooldowns and offline credits are
// counted in it. Tests replace it with SetOverride or a FakeClock.
#include <cstdint>
#include <functional>

namespace eng {

class Clock {
public:
    // --- reading ---
    /// Local seconds since 1970 now (or the override's answer).
    static int64_t Now();
    /// Local seconds for a UTC time in seconds since 1970 (adds the offset in force then).
    static int64_t LocalFromUtc(int64_t utcSeconds);

    // --- faking ---
    /// Every Now() asks `localNow` instead of the system clock; an empty function clears it.
    static void SetOverride(std::function<int64_t()> localNow);
    static void ClearOverride();
    static bool HasOverride();
};

}  // namespace eng
