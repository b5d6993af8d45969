// ChipTracker: exact loop lengths and sounds that ring across the loop point.
#include <gtest/gtest.h>

#include "art/sound/ChipTracker.h"

namespace {

using rb::ChipTracker;
using rb::SongDef;

// One bar of a single lead note on the given eighth, nothing else.
SongDef OneNote(int eighth) {
    std::string lead;
    for (int i = 0; i < 8; ++i) lead += i == eighth ? "A4 " : ". ";
    return {.name = "probe",
            .bpm = 150,
            .chords = {"Am"},
            .lead = lead,
            .echo = 0,
            .bass = ". . . . . . . .",
            .arp = "",
            .drums = "................",
            .fill = ""};
}

double Energy(const std::vector<float>& s, size_t fromFrame, size_t frames) {
    double e = 0;
    for (size_t i = fromFrame; i < fromFrame + frames; ++i)
        e += s[2 * i] * s[2 * i] + s[2 * i + 1] * s[2 * i + 1];
    return e;
}

TEST(ChipTracker, ALoopIsAWholeNumberOfStepsOfSamples) {
    SongDef song = OneNote(0);
    song.chords = {"Am", "F", "C"};
    song.lead.clear();
    for (int i = 0; i < 24; ++i) song.lead += ". ";
    EXPECT_EQ(ChipTracker::StepSamples(150), 4410u);  // 44100 x 60 / 150 / 4
    EXPECT_EQ(ChipTracker::LoopFrames(song), 3u * 16u * 4410u);
    EXPECT_EQ(ChipTracker::Render(song).size(), 2u * 3u * 16u * 4410u);
}

TEST(ChipTracker, ANoteRingingPastTheLoopEndSoundsAtItsStart) {
    const size_t head = 200;  // frames at the start of the loop, before any note of its own
    const std::vector<float> quiet = ChipTracker::Render(OneNote(3));
    const std::vector<float> last = ChipTracker::Render(OneNote(7));  // its release crosses the end
    EXPECT_EQ(Energy(quiet, 0, head), 0.0);
    EXPECT_GT(Energy(last, 0, head), 0.1);
}

}  // namespace
