// The local clock: zone offsets, and the fakes tests rely on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"

namespace {

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        // The value is copied into old_ before setenv, which may invalidate the pointer getenv
        // returned. If TZ was unset, old_ stays empty and the destructor unsets it again.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        // tzset makes the C library read the changed TZ, as not every local-time call is bound to
        // do so.
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

}  // namespace

TEST(Clock, LocalSecondsAddTheZoneOffsetInForceAtThatTime) {
    struct Case {
        const char* tz;
        int64_t utc;
        int64_t offset;
    };
    const int64_t january = 1767225600;  // 2026-01-01 00:00 UTC
    const int64_t july = 1782864000;     // 2026-07-01 00:00 UTC
    // POSIX zone strings count westward, so "KST-9" lies nine hours east and adds 32400 seconds.
    // M3.2.0 and M11.1.0 start and end summer time on the second Sunday of March and the first
    // Sunday of November.
    const Case cases[] = {
        {"UTC0", january, 0},
        {"KST-9", january, 9 * 3600},
        {"KST-9", july, 9 * 3600},
        {"EST5EDT,M3.2.0,M11.1.0", january, -5 * 3600},  // standard time
        {"EST5EDT,M3.2.0,M11.1.0", july, -4 * 3600},     // summer time
    };
    for (const Case& c : cases) {
        ScopedTimeZone zone(c.tz);
        EXPECT_EQ(eng::Clock::LocalFromUtc(c.utc), c.utc + c.offset) << c.tz << " at " << c.utc;
    }
}

TEST(Clock, NowIsLocalTimeUnlessOverridden) {
    ScopedTimeZone zone("KST-9");
    const int64_t utc = static_cast<int64_t>(std::time(nullptr));
    // The two clock readings happen at different moments, so a second may tick over between them.
    EXPECT_NEAR(static_cast<double>(eng::Clock::Now()), static_cast<double>(utc + 9 * 3600), 2.0);

    eng::Clock::SetOverride([] { return int64_t{123}; });
    EXPECT_TRUE(eng::Clock::HasOverride());
    EXPECT_EQ(eng::Clock::Now(), 123);
    eng::Clock::ClearOverride();
    EXPECT_FALSE(eng::Clock::HasOverride());
    EXPECT_GT(eng::Clock::Now(), 1'700'000'000);

    {
        // The fake installs itself as the override and removes it at the end of this block, which
        // the last check relies on.
        eng::FakeClock clock(1'000);
        EXPECT_EQ(eng::Clock::Now(), 1'000);
        clock.Advance(3 * 3600);
        EXPECT_EQ(eng::Clock::Now(), 1'000 + 10800);
        clock.Set(5);
        EXPECT_EQ(eng::Clock::Now(), 5);
    }
    EXPECT_FALSE(eng::Clock::HasOverride());
}
