/*
 * Answers with the system time in whole seconds unless a replacement function is set.
 */
#include "collection/SummonClock.h"

#include <chrono>
#include <utility>

namespace rb {

namespace {
// Built on first use, so it is ready even during static initialisation.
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

}  // namespace rb
