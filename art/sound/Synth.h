#pragma once
// The building blocks of the game's synthesized sounds: deterministic noise, band-limited
// oscillators, envelopes and the conversion of a float signal to a clip. Everything runs at
// 44100 Hz on floats in -1..1; nothing here touches the game's random generator, so every
// start-up makes the same samples.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rb::synth {

inline constexpr int kRate = eng::AudioClip::kFrequency;  ///< samples per second

/// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz); fractions bend the pitch.
double MidiToHz(double midi);
/// MIDI number of a note name such as "C5", "F#4", "Bb3"; -1 when it is not one.
int NoteNumber(const std::string& name);
/// Number of samples in `seconds`.
inline size_t Samples(double seconds) {
    return static_cast<size_t>(seconds * kRate + 0.5);
}

/// White noise in -1..1 from a fixed seed (xorshift32).
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}
    float Next();
    /// Uniform in 0..1, for deterministic choices while building a sound.
    float Unit() { return 0.5f * (Next() + 1.0f); }

private:
    uint32_t state_;
};

/// A pulse wave with PolyBLEP edges and no DC; `duty` is the high share of a period (0.125,
/// 0.25 and 0.5 are the classic ones).
class Pulse {
public:
    float Next(double hz, double duty);

private:
    double phase_ = 0;
};

/// A triangle wave; `steps` > 0 quantizes it to that many levels for the stepped chip sound.
class Triangle {
public:
    float Next(double hz, int steps = 0);

private:
    double phase_ = 0;
};

/// A sine wave whose frequency may change every sample without clicks.
class Sine {
public:
    float Next(double hz);

private:
    double phase_ = 0;
};

/// One-pole low-pass filter.
class LowPass {
public:
    explicit LowPass(double cutoff = 1000) { SetCutoff(cutoff); }
    void SetCutoff(double hz);  ///< may change every sample (a sweep)
    float Next(float x) {
        y_ += a_ * (x - y_);
        return y_;
    }

private:
    float a_ = 1;
    float y_ = 0;
};

/// exp(-t / tau) sample by sample, 1 at the first: the usual percussive decay, without calling
/// exp for every sample.
class ExpDecay {
public:
    explicit ExpDecay(double tau);
    float Next() {
        const double v = value_;
        value_ *= factor_;
        return static_cast<float>(v);
    }

private:
    double value_ = 1;
    double factor_;
};

/// Attack, exponential decay to a sustain level, and a release after the note's end; all times
/// in seconds. Level(t) gives the gain at t seconds after the note began.
struct Envelope {
    double attack = 0.004;
    double decay = 0.08;    ///< time constant of the fall to `sustain`
    double sustain = 0.7;   ///< 0..1
    double release = 0.04;  ///< linear fall to 0 after the note's end
    double Level(double t, double noteLength) const;
    double Tail(double noteLength) const { return noteLength + release; }  ///< sounding time
};

/// An Envelope run sample by sample for one note of `noteLength` seconds (the same curve as
/// Envelope::Level, cheaper).
class EnvelopeRun {
public:
    EnvelopeRun(const Envelope& env, double noteLength);
    size_t samples() const { return noteSamples_ + releaseSamples_; }  ///< with the release
    float Next();

private:
    double sustain_;
    double factor_;    // per-sample factor of the decay
    double fall_ = 1;  // the decaying part above the sustain level
    double last_ = 0;  // level at the note's end, where the release starts
    size_t attackSamples_, noteSamples_, releaseSamples_;
    size_t i_ = 0;
};

/// exp(-t / tau): the usual percussive decay.
double Decay(double t, double tau);

/// Fades the first `in` and the last `out` seconds linearly, so a one-shot starts and ends at 0.
void Fade(std::vector<float>& mono, double in, double out);

/// The factor that takes a largest magnitude of `top` to `peak` (0 for silence).
float PcmScale(float top, float peak);
/// One sample scaled by `scale` as a 16-bit sample, clipped at full scale.
int16_t PcmSample(float sample, float scale);
/// Scales `samples` so that their largest magnitude is `peak` (0..1), as 16-bit samples.
std::vector<int16_t> ToPcm(const std::vector<float>& samples, float peak);
/// ToPcm as a clip held in memory; stereo samples are interleaved.
eng::AudioClipPtr ToClip(const std::string& name, int channels, const std::vector<float>& samples,
                         float peak);

}  // namespace rb::synth
