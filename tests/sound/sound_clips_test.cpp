// The synthesized effects as a listener hears them: none hisses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/sound/SoundBook.h"
#include "sound/loudness_helpers.h"

namespace {

// Chip tones keep 1-2.5 % of their energy above 10 kHz; noise left bright hisses (the gold
// payout's rustle once held 24 %, the bright hit's strike 10.6 %).
TEST(SoundClips, NoEffectKeepsMoreThanFivePerCentOfItsEnergyAbove10kHz) {
    for (const std::string& name : rb::SoundBook::EffectNames()) {
        SCOPED_TRACE(name);
        const eng::AudioClip::SamplesPtr s = rb::SoundBook::Get(name)->samples();
        const std::vector<float> mono(s->begin(), s->end());
        EXPECT_LE(loudness::ShareAbove(mono, 10000), 0.05);
    }
}

// The measure itself: a 12 kHz tone lies above, a 2 kHz one below.
TEST(SoundClips, TheShareAboveAFrequencyFindsWhereATonesEnergyLies) {
    std::vector<float> low(8192), mixed(8192);
    for (size_t i = 0; i < low.size(); ++i) {
        low[i] = static_cast<float>(std::sin(2 * loudness::kPi * 2000 * i / loudness::kRate));
        mixed[i] =
            low[i] + static_cast<float>(std::sin(2 * loudness::kPi * 12000 * i / loudness::kRate));
    }
    EXPECT_LT(loudness::ShareAbove(low, 10000), 0.01);
    EXPECT_NEAR(loudness::ShareAbove(mixed, 10000), 0.5, 0.02);
}

// The loudness meter: a 1 kHz tone at -20 dBFS in both channels reads -20 LUFS, and the silence
// between bursts of it is gated out.
TEST(SoundClips, TheLoudnessMeterReadsAReferenceToneAsBroadcastMetersDo) {
    const size_t frames = 10 * static_cast<size_t>(loudness::kRate);
    std::vector<float> tone(2 * frames), bursts(2 * frames);
    for (size_t i = 0; i < frames; ++i) {
        const float v = static_cast<float>(
            0.1 * std::sin(2 * loudness::kPi * 1000 * static_cast<double>(i) / loudness::kRate));
        tone[2 * i] = tone[2 * i + 1] = v;
        const bool on = (i / static_cast<size_t>(loudness::kRate)) % 2 == 0;
        bursts[2 * i] = bursts[2 * i + 1] = on ? v : 0.0f;
    }
    EXPECT_NEAR(loudness::IntegratedLufs(tone), -20.0, 0.1);
    // Half of it silent: an ungated mean would read -23; the gates keep the blocks that sound
    // (those across an edge read a little lower).
    EXPECT_NEAR(loudness::IntegratedLufs(bursts), -20.5, 0.75);
    EXPECT_NEAR(loudness::RmsDb(tone), -23.0, 0.05);
}

}  // namespace
