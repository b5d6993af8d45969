// Mixer and Limiter: sounds that meet stay under the ceiling, quiet ones pass untouched, plays
// fade in and out instead of stepping, buses scale their own plays, loops wrap exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "audio_helpers.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"

namespace {

using eng::AudioBus;
using eng::AudioClip;
using eng::AudioClipPtr;
using eng::Mixer;

constexpr int kRate = AudioClip::kFrequency;

// A full-scale square wave: the hardest case for a limiter.
AudioClipPtr Square(double seconds, double hz, int16_t amplitude = 32767) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = std::fmod(i * hz / kRate, 1.0) < 0.5 ? amplitude : static_cast<int16_t>(-amplitude);
    return std::make_shared<const AudioClip>("square", 1, std::move(s));
}

// A constant level, to read gains and ramps straight from the output.
AudioClipPtr Level(double seconds, int16_t value, int channels = 1) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * kRate) * channels, value);
    return std::make_shared<const AudioClip>("level", channels, std::move(s));
}

std::vector<float> Render(Mixer& mixer, double seconds) {
    std::vector<float> out(2 * static_cast<size_t>(seconds * kRate));
    // In device-sized buffers, as the sound device asks for them.
    for (size_t at = 0; at < out.size(); at += 2 * 1024)
        mixer.Render(out.data() + at, std::min<size_t>(1024, (out.size() - at) / 2));
    return out;
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

float LargestStep(const std::vector<float>& s) {
    float step = 0;
    for (size_t i = 2; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 2]));
    return step;
}

TEST(Mixer, SoundsThatMeetStayUnderTheCeilingAndAQuietOneIsUntouched) {
    Mixer mixer;
    const float ceiling = mixer.ceiling();
    EXPECT_NEAR(20 * std::log10(ceiling), -1.0, 0.01);
    for (int i = 0; i < 6; ++i)
        mixer.Start(i, Square(0.5, 220 + 70 * i), false, 1.0f,
                    i < 2 ? AudioBus::Music : AudioBus::Effects);
    const std::vector<float> loud = Render(mixer, 0.6);
    EXPECT_LE(Peak(loud), ceiling);
    EXPECT_GT(Peak(loud), 0.8f * ceiling) << "limited, not silenced";

    // Long after, a quiet sound comes through at its own level: the gain has recovered.
    Render(mixer, 1.0);
    mixer.Start(9, Level(0.5, 8192), false, 1.0f, AudioBus::Effects);
    const std::vector<float> quiet = Render(mixer, 0.4);
    EXPECT_NEAR(quiet[2 * 8000], 0.25f, 1e-4f);
}

TEST(Limiter, GainRampsDownBeforeAPeakArrivesInsteadOfStepping) {
    eng::Limiter limiter;
    std::vector<float> s(2 * 4000, 0.1f);
    for (size_t i = 2 * 2000; i < s.size(); ++i) s[i] = 3.0f;  // a jump to three times full scale
    limiter.Process(s.data(), 4000);
    EXPECT_LE(Peak(s), limiter.def().ceiling);
    const size_t arrival = 2000 + limiter.latency();
    EXPECT_LT(s[2 * (arrival - 1)], 0.1f) << "the gain already falls before the peak";
    EXPECT_NEAR(s[2 * 3999], limiter.def().ceiling, 1e-3f);
}

TEST(Mixer, MusicFadesInAndEveryHaltFadesOut) {
    Mixer mixer;  // music: 0.25 s in, 0.35 s out; effects: in at once, 8 ms out
    mixer.Start(0, Level(2.0, 16384, 2), true, 1.0f, AudioBus::Music);
    std::vector<float> start = Render(mixer, 0.5);
    const size_t delay = 2 * 66;  // the limiter's look-ahead, in samples
    EXPECT_LT(start[delay + 2 * 10], 0.01f) << "starts from silence";
    EXPECT_NEAR(start[delay + 2 * static_cast<size_t>(0.125 * kRate)], 0.25f, 0.01f);
    EXPECT_NEAR(start.back(), 0.5f, 1e-4f);
    EXPECT_LT(LargestStep(start), 0.001f);

    mixer.Halt(0);
    std::vector<float> end = Render(mixer, 0.5);
    EXPECT_LT(LargestStep(end), 0.001f) << "no step to silence";
    EXPECT_NEAR(end[delay + 2 * static_cast<size_t>(0.175 * kRate)], 0.25f, 0.01f);
    EXPECT_EQ(end.back(), 0.0f);
    EXPECT_EQ(mixer.sounding(), 0u);

    // An effect restarted while it sounds: the old play fades out under the new one.
    mixer.Start(1, Level(1.0, 16384), false, 1.0f, AudioBus::Effects);
    Render(mixer, 0.1);
    mixer.Start(1, Level(1.0, 16384), false, 1.0f, AudioBus::Effects);
    EXPECT_EQ(mixer.sounding(), 2u);
    Render(mixer, 0.02);
    EXPECT_EQ(mixer.sounding(), 1u);
}

TEST(Mixer, BusGainsAndMuteRampOnlyTheirOwnPlays) {
    Mixer mixer;
    mixer.Start(0, Level(3.0, 8192), false, 1.0f, AudioBus::Music);
    mixer.Start(1, Level(3.0, 4096), false, 1.0f, AudioBus::Effects);
    Render(mixer, 0.5);
    Mixer::BusDef effects = mixer.bus(AudioBus::Effects);
    effects.gain = 0.5f;
    mixer.SetBus(AudioBus::Effects, effects);
    std::vector<float> halfEffects = Render(mixer, 0.3);
    EXPECT_NEAR(halfEffects.back(), 0.25f + 0.0625f, 1e-3f);
    EXPECT_LT(LargestStep(halfEffects), 0.001f);

    mixer.SetGain(0, 0.0f);  // the music muted: it ramps down and plays on silently
    std::vector<float> muted = Render(mixer, 0.5);
    EXPECT_NEAR(muted.back(), 0.0625f, 1e-3f);
    EXPECT_LT(LargestStep(muted), 0.001f);
    EXPECT_EQ(mixer.sounding(), 2u);
}

TEST(Mixer, ALoopWrapsExactlyAndAOneShotEnds) {
    Mixer mixer;
    // Four frames of a ramp, looped: the output repeats it frame for frame.
    std::vector<int16_t> ramp = {1000, -1000, 2000, -2000, 3000, -3000, 4000, -4000};
    auto clip = std::make_shared<const AudioClip>("ramp", 2, ramp);
    Mixer::BusDef music = mixer.bus(AudioBus::Music);
    music.fadeIn = 0;
    mixer.SetBus(AudioBus::Music, music);
    mixer.Start(0, clip, true, 1.0f, AudioBus::Music);
    mixer.Start(1, Level(0.01, 1000), false, 1.0f, AudioBus::Effects);
    std::vector<float> out = Render(mixer, 0.1);
    const size_t from = 2 * 1000;  // past the look-ahead and the one-shot
    std::vector<float> period;
    for (size_t f = 0; f < 4; ++f) period.push_back(out[from + 2 * f]);
    std::sort(period.begin(), period.end());
    EXPECT_NEAR(period[0], 1000.0f / 32768, 1e-6f);
    EXPECT_NEAR(period[3], 4000.0f / 32768, 1e-6f);
    for (size_t f = 0; f < 40; ++f)
        EXPECT_EQ(out[from + 2 * (f + 4)], out[from + 2 * f]) << "frame " << f;
    EXPECT_EQ(mixer.sounding(), 1u);
}

}  // namespace
