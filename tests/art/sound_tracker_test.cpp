// ChipTracker: exact loop lengths and sounds that ring across the loop point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/sound/ChipTracker.h"
#include "art/sound/MusicTracks.h"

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

// The plain way: the whole float loop, then each sample scaled to the peak and rounded.
std::vector<int16_t> PlainPcm(const SongDef& song, float peak) {
    const std::vector<float> mix = ChipTracker::Render(song);
    float top = 0;
    for (float s : mix) top = std::max(top, std::abs(s));
    std::vector<int16_t> pcm;
    for (float s : mix)
        pcm.push_back(static_cast<int16_t>(
            std::lrint(std::clamp(s * (top > 0 ? peak / top : 0.0f), -1.0f, 1.0f) * 32767.0f)));
    return pcm;
}

TEST(ChipTracker, TheLowMemoryMakingGivesThePlainSamples) {
    // A small song whose lead, release and echo all cross the loop's end, over more than one
    // block of the mix; a silent one; and the game's tracks.
    SongDef small = OneNote(7);
    small.echo = 0.5;
    small.chords = {"Am", "F"};
    small.lead += ". . . . . . . C5";
    small.bass = "R . F - . O . .";
    small.drums = "x...y...x...c..o";
    SongDef silent = OneNote(0);
    silent.lead = ". . . . . . . .";
    const std::pair<const char*, SongDef> songs[] = {
        {"small", small},
        {"silent", silent},
        {"RunDawn", rb::music::RunDawn()},
        {"RunRush", rb::music::RunRush()},
        {"RunNight", rb::music::RunNight()},
        {"LobbyBreeze", rb::music::LobbyBreeze()},
    };
    for (const auto& [name, song] : songs) {
        SCOPED_TRACE(name);
        const std::vector<int16_t> low = ChipTracker::RenderPcm(song, 0.9f);
        ASSERT_EQ(low.size(), 2 * ChipTracker::LoopFrames(song));
        EXPECT_TRUE(low == PlainPcm(song, 0.9f));
        // Scaled to the peak, or all silence: never an empty or unscaled match.
        int top = 0;
        for (int16_t v : low) top = std::max(top, std::abs(int{v}));
        EXPECT_EQ(top, &song == &songs[1].second ? 0 : std::lrint(0.9f * 32767.0f));
    }
}

}  // namespace
