#pragma once
// A clock for tests: while it lives, Clock::Now() reads its time, which moves only when told.
//   eng::FakeClock clock(1'700'000'000);  clock.Advance(3 * 3600);
#include <cstdint>

namespace eng {

class FakeClock {
public:
    explicit FakeClock(int64_t localSeconds = 0);  ///< installs itself as the Clock override
    ~FakeClock();                                  ///< removes the override
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Set(int64_t localSeconds) { now_ = localSeconds; }
    void Advance(int64_t seconds) { now_ += seconds; }
    int64_t now() const { return now_; }

private:
    int64_t now_;
};

}  // namespace eng
