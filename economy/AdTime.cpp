/*
 * Keeps moments, in seconds, as save-store entries, pulls a stored one that lies ahead of the
 * clock back to now, and formats durations.
 */
#include "economy/AdTime.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "collection/WeaponRules.h"
#include "core/WriteJson.h"
#include "engine/platform/Clock.h"

namespace rb::AdTime {

int64_t Now() {
    return eng::Clock::Now();
}

int64_t ReadPast(const char* key) {
    WriteJson* store = WriteJson::instance;
    if (!store) return 0;
    const int64_t saved = WeaponRules::SecondsFromStore(store->GetBigInt(key));
    const int64_t now = Now();
    if (saved <= now) return saved;
    spdlog::warn("GOLD: {} lies {} s in the future; taken as now", key, saved - now);
    // Saved back so that the next read does not meet the same future value.
    Save(key, now);
    return now;
}

void Save(const char* key, int64_t seconds) {
    if (WriteJson* store = WriteJson::instance) store->SetBigInt(key, FromInt64(seconds));
}

std::string HoursMinutes(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours do not wrap at a day and leftover seconds are dropped: 90061 gives "25h:01m".
    return fmt::format("{:02}h:{:02}m", seconds / 3600, seconds % 3600 / 60);
}

}  // namespace rb::AdTime
