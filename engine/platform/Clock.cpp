#include "engine/platform/Clock.h"

#include <ctime>
#include <utility>

namespace eng {

namespace {
std::function<int64_t()>& Override() {
    static std::function<int64_t()> fn;
    return fn;
}
}  // namespace

int64_t Clock::LocalFromUtc(int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
#ifdef _WIN32
    std::tm local{};
    localtime_s(&local, &t);
    // _mkgmtime reads the broken-down local time as if it were UTC: the difference is the offset.
    return static_cast<int64_t>(_mkgmtime(&local));
#else
    std::tm local{};
    localtime_r(&t, &local);
    return utcSeconds + static_cast<int64_t>(local.tm_gmtoff);
#endif
}

int64_t Clock::Now() {
    if (const auto& fn = Override()) return fn();
    return LocalFromUtc(static_cast<int64_t>(std::time(nullptr)));
}

void Clock::SetOverride(std::function<int64_t()> localNow) {
    Override() = std::move(localNow);
}

void Clock::ClearOverride() {
    Override() = nullptr;
}

bool Clock::HasOverride() {
    return static_cast<bool>(Override());
}

}  // namespace eng
