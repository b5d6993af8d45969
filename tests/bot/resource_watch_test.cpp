// The resource watch's peaks per slice of game time stay bounded on a run of any length and
// never lose a peak when slices merge.
#include <gtest/gtest.h>

#include <cmath>

#include "bot/ResourceWatch.h"

namespace rb {
namespace {

TEST(PeakSeries, KeepsEachSlicesPeakAndMergesWhenFull) {
    PeakSeries s(60, 4);
    EXPECT_EQ(s.peak(), 0);
    s.Add(0, 10);
    s.Add(30, 12);
    s.Add(59.9, 11);
    s.Add(60, 3);
    s.Add(200, 7);  // the slice at 120 s had no reading: it takes this one
    s.Add(201, std::nan(""));
    s.Add(-1, 99);
    EXPECT_EQ(s.peaks(), (std::vector<double>{12, 3, 7, 7}));
    EXPECT_EQ(s.slice(), 60);

    s.Add(250, 20);  // past the fourth slice: neighbours merge, the slice doubles
    EXPECT_EQ(s.slice(), 120);
    EXPECT_EQ(s.peaks(), (std::vector<double>{12, 7, 20}));
    s.Add(60 * 60, 5);  // far past: merged as often as it takes
    EXPECT_EQ(s.slice(), 960);
    EXPECT_EQ(s.peaks(), (std::vector<double>{20, 5, 5, 5}));
    EXPECT_EQ(s.peak(), 20);

    PeakSeries far(60, 4);
    far.Add(1e300, 1);  // merged into a slice that holds it, not an index past size_t
    far.Add(INFINITY, 2);
    EXPECT_LE(far.peaks().size(), 4u);
    EXPECT_EQ(far.peak(), 1);
}

TEST(ResidentBytes, ReadsThisProcess) {
    const size_t before = ResidentBytes();
    ASSERT_GT(before, 1u << 20);
    std::vector<char> touched(64u << 20, 1);
    volatile char kept = touched[touched.size() / 2];
    EXPECT_GE(ResidentBytes(), before + (48u << 20)) << static_cast<int>(kept);
}

}  // namespace
}  // namespace rb
