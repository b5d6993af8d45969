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
};

}  // namespace rb
