/*
 * Generates and shapes audio one sample at a time, then converts the finished float signal to
 * 16-bit PCM. Each oscillator, noise source and filter carries its own phase or state between
 * calls, so every voice needs its own instance, stepped once per sample in order. Levels may pass
 * 1 while a sound is being mixed, because ToPcm measures the largest magnitude and rescales the
 * whole signal at the end.
 */
#include "art/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rb::synth {

double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Octaves start at C, so "C5" gives 12 * (5 + 1) + 0 = 72 and "Bb3" gives 12 * 4 + 10 = 58. Only
// one accidental and one octave digit are accepted.
int NoteNumber(const std::string& name) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int semitone = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return -1;
    return 12 * (name[i] - '0' + 1) + semitone;
}

float Noise::Next() {
    // Xorshift never leaves state 0, which is why the constructor replaces a zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

namespace {
// Correction of a step in a naive waveform, spread over the samples next to the edge.
double PolyBlep(double t, double dt) {
    // Just after an edge the correction runs from -1 to 0, just before it from 0 to 1, so a step
    // of 2 passes through its midpoint.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

float Pulse::Next(double hz, double duty) {
    const double dt = std::min(hz / kRate, 0.5);
    double v = phase_ < duty ? 1.0 : -1.0;
    v += PolyBlep(phase_, dt);
    double fall = phase_ + 1.0 - duty;  // phase relative to the falling edge
    if (fall >= 1.0) fall -= 1.0;
    v -= PolyBlep(fall, dt);
    // With duty 0.25 the mean is -0.5, so the flat levels become 1.5 and -0.5.
    v -= 2.0 * duty - 1.0;  // the mean of a pulse of this duty
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(v);
}

float Triangle::Next(double hz, int steps) {
    double v = 4.0 * std::abs(phase_ - 0.5) - 1.0;
    if (steps > 0) {
        const double half = steps * 0.5;
        v = std::floor(v * half + 0.5) / half;
    }
    phase_ += hz / kRate;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(v);
}

float Sine::Next(double hz) {
    float v = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase_));
    // Accumulating phase, rather than computing it from time, keeps the wave continuous when hz
    // changes.
    phase_ += hz / kRate;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return v;
}

void LowPass::SetCutoff(double hz) {
    // Only the coefficient changes; the filter's output level carries over, so a sweep does not
    // jump.
    a_ = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * hz / kRate));
}

ExpDecay::ExpDecay(double tau) : factor_(std::exp(-1.0 / (tau * kRate))) {}

double Envelope::Level(double t, double noteLength) const {
    if (t < 0) return 0;
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < noteLength) return held(t);
    if (t >= noteLength + release) return 0;
    // The release starts from the level actually reached: a 0.002 s note with a 0.004 s attack
    // falls from 0.5.
    return held(noteLength) * (1.0 - (t - noteLength) / release);
}

EnvelopeRun::EnvelopeRun(const Envelope& env, double noteLength)
    : sustain_(env.sustain),
      factor_(std::exp(-1.0 / (env.decay * kRate))),
      attackSamples_(std::max<size_t>(1, Samples(env.attack))),
      noteSamples_(Samples(noteLength)),
      releaseSamples_(std::max<size_t>(1, Samples(env.release))) {}

float EnvelopeRun::Next() {
    const size_t i = i_++;
    if (i < noteSamples_) {
        if (i < attackSamples_)
            last_ = static_cast<double>(i) / attackSamples_;
        else {
            last_ = sustain_ + (1.0 - sustain_) * fall_;
            fall_ *= factor_;
        }
        return static_cast<float>(last_);
    }
    const size_t r = i - noteSamples_;
    if (r >= releaseSamples_) return 0;
    return static_cast<float>(last_ * (1.0 - static_cast<double>(r) / releaseSamples_));
}

double Decay(double t, double tau) {
    return std::exp(-t / tau);
}

void Fade(std::vector<float>& mono, double in, double out) {
    const size_t n = mono.size();
    // Clamping to the length keeps short signals in bounds; there the two ramps overlap and
    // multiply.
    const size_t fin = std::min(n, Samples(in));
    const size_t fout = std::min(n, Samples(out));
    for (size_t i = 0; i < fin; ++i) mono[i] *= static_cast<float>(i) / fin;
    for (size_t i = 0; i < fout; ++i) mono[n - 1 - i] *= static_cast<float>(i) / fout;
}

float PcmScale(float top, float peak) {
    return top > 0 ? peak / top : 0.0f;
}

int16_t PcmSample(float sample, float scale) {
    const float v = std::clamp(sample * scale, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lrint(v * 32767.0f));
}

std::vector<int16_t> ToPcm(const std::vector<float>& samples, float peak) {
    float top = 0;
    for (float s : samples) top = std::max(top, std::abs(s));
    // One scale serves all interleaved channels, preserving their balance. A top of 1.5 and a peak
    // of 0.9 give 0.6.
    const float scale = PcmScale(top, peak);
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) pcm[i] = PcmSample(samples[i], scale);
    return pcm;
}

eng::AudioClipPtr ToClip(const std::string& name, int channels, const std::vector<float>& samples,
                         float peak) {
    return std::make_shared<const eng::AudioClip>(name, channels, ToPcm(samples, peak));
}

}  // namespace rb::synth
