/*
 * Lends Clock a lambda that reads now_ through this, so the destructor must remove it before now_
 * is gone.
 */
#include "engine/platform/FakeClock.h"

#include "engine/platform/Clock.h"

namespace eng {

FakeClock::FakeClock(int64_t localSeconds) : now_(localSeconds) {
    Clock::SetOverride([this] { return now_; });
}

FakeClock::~FakeClock() {
    Clock::ClearOverride();
}

}  // namespace eng
