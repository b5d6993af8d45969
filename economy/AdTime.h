#pragma once
// The ad rewards' clock: local seconds since 1970 (eng::Clock), and the saved times the shop's and
// the roulette's ad limits count from. A saved time read back is hostile: one in the future (a
// clock set back, a hand-edited save) would lock a button for ever or hold back a refill, so it
// is taken as now and written back.
#include <cstdint>
#include <string>

namespace rb::AdTime {

/// Seconds now (local time, as the summon timer counts).
int64_t Now();
/// The time saved under `key` (absent: 0); one later than now becomes now and is saved so.
int64_t ReadPast(const char* key);
/// Saves `seconds` under `key`.
void Save(const char* key, int64_t seconds);
/// "{0:D2}h:{1:D2}m" of `seconds` (negative counts as 0): 8100 -> "02h:15m".
std::string HoursMinutes(int64_t seconds);

}  // namespace rb::AdTime
