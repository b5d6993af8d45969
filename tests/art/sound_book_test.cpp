// The synthesized sounds: every one SoundM needs, audible, of the right kind and length, the
// music loops seamless, and the same samples on every start.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/sound/SoundBook.h"

namespace {

using rb::SoundBook;

// One row per sound. The music flag also selects the expected channel count, the length limits and
// whether the silent ends are checked.
struct Expected {
    const char* name;
    bool music;
};
// The names SoundM's sources are filled from.
const Expected kSounds[] = {
    {"attSound", false},      {"attSound01", false}, {"stepSound", false},   {"uISound", false},
    {"uISoundButton", false}, {"coinSound", false},  {"coinSound01", false}, {"itemEat", false},
    {"suJump", false},        {"bgmSound01", true},  {"bgmSound02", true},   {"bgmSound03", true},
    {"bgmSoundLobby", true},
};

struct Levels {
    double rms = 0, mean = 0;
    int peak = 0;
};
// Reads all channels as one run of samples. Each sample is widened to int before abs, so -32768
// counts as a peak of 32768 and does not overflow. An empty clip divides zero by zero, and the
// resulting NaN fails the loudness check.
Levels Measure(const std::vector<int16_t>& s) {
    Levels l;
    double sum = 0, sq = 0;
    for (int16_t v : s) {
        sum += v;
        sq += double(v) * v;
        l.peak = std::max(l.peak, std::abs(int(v)));
    }
    l.mean = sum / s.size();
    l.rms = std::sqrt(sq / s.size());
    return l;
}

TEST(SoundBook, EverySoundOfSoundMIsThereAudibleAndOfItsKind) {
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(e.name);
        eng::AudioClipPtr clip = SoundBook::Get(e.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), e.name);
        EXPECT_EQ(SoundBook::IsMusic(e.name), e.music);
        EXPECT_EQ(clip->channels(), e.music ? 2 : 1);
        const Levels l = Measure(*clip->samples());
        EXPECT_GT(l.rms, 1000) << "well above silence (about -30 dBFS)";
        EXPECT_GT(l.peak, 16000);
        // The limit is strict, so a single sample at either end of the 16-bit range fails.
        EXPECT_LT(l.peak, 32767) << "no clipping";
        EXPECT_LT(std::abs(l.mean), 330) << "no offset from zero (1 % of full scale)";
        if (e.music) {
            EXPECT_GE(clip->length(), 8.0);
            EXPECT_LE(clip->length(), 16.5);
        } else {
            EXPECT_GE(clip->length(), 0.05);
            EXPECT_LE(clip->length(), 1.0) << "an effect is short";
            // A one-shot starts and ends at silence, so it never clicks.
            EXPECT_LT(std::abs(clip->samples()->front()), 330);
            EXPECT_LT(std::abs(clip->samples()->back()), 330);
        }
    }
    // The loop above proves that each listed name exists; the equal count catches a name added to
    // the book but not to kSounds.
    EXPECT_EQ(SoundBook::EffectNames().size() + SoundBook::MusicNames().size(), std::size(kSounds));
}

TEST(SoundBook, MusicLoopsJoinAsSmoothlyAsAnyTwoNeighbouringSamples) {
    for (const std::string& name : SoundBook::MusicNames()) {
        SCOPED_TRACE(name);
        // Holds shared ownership of the samples, because s is only a reference into them and the
        // clip pointer from Get is a temporary.
        const eng::AudioClip::SamplesPtr held = SoundBook::Get(name)->samples();
        const auto& s = *held;
        for (int ch = 0; ch < 2; ++ch) {
            std::vector<int> steps;
            // Stereo samples are interleaved, so a channel's neighbours lie two apart: channel 1
            // starts by comparing s[3] with s[1].
            for (size_t i = ch + 2; i < s.size(); i += 2)
                steps.push_back(std::abs(s[i] - s[i - 2]));
            // A seamless joint is an ordinary step between neighbours; a sound cut off at the
            // loop's end jumps further than nine steps in ten.
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 9 / 10, steps.end());
            // This index holds the ranked value only after nth_element has run with the same
            // position; of 1000 steps it is the one at index 900 in sorted order.
            const int p90 = steps[steps.size() * 9 / 10];
            // The joint runs from the channel's last sample to its first: with 8 samples, channel
            // 1 compares s[1] with s[7].
            const int joint = std::abs(s[ch] - s[s.size() - 2 + ch]);
            EXPECT_LE(joint, p90) << "channel " << ch;
        }
    }
}

TEST(SoundBook, SynthesisIsDeterministicAndCached) {
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(e.name);
        eng::AudioClipPtr cached = SoundBook::Get(e.name);
        // Pointers are compared here, so a second Get must return the same clip; the next line
        // compares sample values with a separate synthesis.
        EXPECT_EQ(SoundBook::Get(e.name), cached);
        EXPECT_EQ(*SoundBook::Synthesize(e.name)->samples(), *cached->samples());
    }
}

TEST(SoundBook, PreloadMakesEverySoundWithoutAComplaint) {
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32);
    spdlog::default_logger()->sinks().push_back(sink);
    // Calls Synthesize directly, because Get may answer from the cache filled by an earlier test
    // and then log nothing.
    for (const Expected& e : kSounds) SoundBook::Synthesize(e.name);  // a typo in a song logs
    SoundBook::Preload();
    // Removes the last sink, which is the one added above only while nothing in between adds
    // another.
    spdlog::default_logger()->sinks().pop_back();
    // The message after the check is evaluated only on failure, so front is never called on an
    // empty list.
    EXPECT_TRUE(sink->last_formatted().empty()) << sink->last_formatted().front();
}

TEST(SoundBook, AnUnknownNameGivesNoClip) {
    EXPECT_EQ(SoundBook::Get("bgmSound04"), nullptr);
}

}  // namespace
