#include "art/sound/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/sound/Synth.h"

namespace rb::sfx {

using namespace rb::synth;

namespace {

// Every effect ends with the same short fades, so that no one-shot clicks.
std::vector<float> Finish(std::vector<float> s) {
    Fade(s, 0.002, 0.012);
    return s;
}

// A sequence of square-ish notes, each `noteSeconds` long, the last one ringing out.
std::vector<float> NoteRun(const std::vector<int>& notes, double noteSeconds, double duty,
                           double total, double lastTau) {
    std::vector<float> s(Samples(total));
    Pulse pulse;
    Triangle body;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        size_t k = std::min(notes.size() - 1, static_cast<size_t>(t / noteSeconds));
        const double local = t - k * noteSeconds;
        const bool last = k + 1 == notes.size();
        const double hz = MidiToHz(notes[k]);
        double env = last ? Decay(local, lastTau) : 0.85 + 0.15 * Decay(local, noteSeconds * 0.5);
        env *= std::min(1.0, local / 0.002);  // re-attack each note
        s[i] = static_cast<float>(env * (0.7 * pulse.Next(hz, duty) + 0.3 * body.Next(hz)));
    }
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// SwordHitBright: a noisy transient, a thump and inharmonic partials that ring like a blade
std::vector<float> SwordHitBright() {
    std::vector<float> s(Samples(0.28));
    Noise noise(0x51A5u);
    Sine thump;
    Sine ring[4];
    static constexpr double kRingHz[4] = {1650, 2430, 3710, 5230};
    static constexpr double kRingAmp[4] = {0.45, 0.32, 0.22, 0.14};
    static constexpr double kRingTau[4] = {0.070, 0.055, 0.040, 0.030};
    // The strike's crispness: differenced noise (high-passed) with its top rolled off twice, a
    // band around 3-6 kHz that cuts without hissing.
    LowPass soften1(6000), soften2(6000);
    float prev = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float n = noise.Next();
        const float crisp = 1.6f * soften2.Next(soften1.Next(n - prev));
        prev = n;
        double v = 0.55 * crisp * Decay(t, 0.012);
        v += 0.45 * thump.Next(90 + 140 * Decay(t, 0.02)) * Decay(t, 0.03);
        for (int k = 0; k < 4; ++k)
            v += kRingAmp[k] * ring[k].Next(kRingHz[k]) * Decay(t, kRingTau[k]);
        s[i] = static_cast<float>(v);
    }
    return Finish(std::move(s));
}

// ---------------------------------------------------------------------------------------------
// SwordHitHeavy: a swept-noise whoosh that lands in a low impact with a short duller ring
std::vector<float> SwordHitHeavy() {
    std::vector<float> s(Samples(0.30));
    Noise noise(0xB1ADu);
    LowPass whooshFilter, impactFilter(2500);
    Sine thump;
    Sine ring[3];
    static constexpr double kRingHz[3] = {1180, 1870, 2890};
    static constexpr double kRingAmp[3] = {0.30, 0.22, 0.14};
    constexpr double kImpact = 0.045;  // seconds from the start of the swing to the hit
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float n = noise.Next();
        double swing = std::min(1.0, t / 0.02) * Decay(t, 0.05);
        whooshFilter.SetCutoff(900 + 5000 * Decay(t, 0.03));
        double v = 0.5 * swing * whooshFilter.Next(n);
        if (t >= kImpact) {
            const double u = t - kImpact;
            v += 0.6 * impactFilter.Next(n) * Decay(u, 0.018);
            v += 0.55 * thump.Next(70 + 90 * Decay(u, 0.025)) * Decay(u, 0.05);
            for (int k = 0; k < 3; ++k)
                v += kRingAmp[k] * ring[k].Next(kRingHz[k]) * Decay(u, 0.045);
        }
        s[i] = static_cast<float>(v);
    }
    return Finish(std::move(s));
}

// ---------------------------------------------------------------------------------------------
// Footstep: muffled noise and a falling low sine, over in a tenth of a second
std::vector<float> Footstep() {
    std::vector<float> s(Samples(0.09));
    Noise noise(0x57E9u);
    LowPass filter(1400);
    Sine body;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0.8 * filter.Next(noise.Next()) * Decay(t, 0.015);
        v += 0.5 * body.Next(60 + 45 * Decay(t, 0.02)) * Decay(t, 0.025);
        s[i] = static_cast<float>(v);
    }
    return Finish(std::move(s));
}

// ---------------------------------------------------------------------------------------------
// MenuBlip: E6 then B6, short and soft
std::vector<float> MenuBlip() {
    return Finish(NoteRun({88, 95}, 0.04, 0.5, 0.10, 0.025));
}

// ---------------------------------------------------------------------------------------------
// ButtonPress: C6 E6 G6 in quick succession, the last one ringing a little longer
std::vector<float> ButtonPress() {
    return Finish(NoteRun({84, 88, 91}, 0.045, 0.25, 0.19, 0.04));
}

// ---------------------------------------------------------------------------------------------
// CoinPickup: B5 held briefly, then E6 that rings out
std::vector<float> CoinPickup() {
    return Finish(NoteRun({83, 88}, 0.07, 0.5, 0.40, 0.09));
}

// ---------------------------------------------------------------------------------------------
// GoldPayout: a handful of high pings on a pentatonic scale, tumbling over each other
std::vector<float> GoldPayout() {
    static constexpr int kScale[5] = {88, 91, 93, 95, 98};  // E6 G6 A6 B6 D7
    constexpr int kPings = 8;
    std::vector<float> s(Samples(0.75));
    Noise chooser(0x60D5u);
    for (int p = 0; p < kPings; ++p) {
        const double start = 0.06 * p + 0.02 * chooser.Unit();
        const int note = kScale[static_cast<int>(chooser.Unit() * 4.999f)];
        const double gain = 0.55 + 0.45 * chooser.Unit();
        const double hz = MidiToHz(note);
        Pulse tone;
        LowPass edge(4000);
        Sine body;
        Sine shine;  // an inharmonic partial that makes the ping metallic
        const size_t first = Samples(start);
        for (size_t i = first; i < s.size(); ++i) {
            const double u = static_cast<double>(i - first) / kRate;
            const double env = std::min(1.0, u / 0.002) * Decay(u, 0.05);
            if (env < 1e-4) break;
            // A round sine body with a little of the pulse's edge, so the pings ring, not buzz.
            s[i] += static_cast<float>(gain * env *
                                       (0.45 * body.Next(hz) + 0.2 * edge.Next(tone.Next(hz, 0.5)) +
                                        0.3 * shine.Next(hz * 2.76)));
        }
    }
    // The rustle of the coins under the pings: noise kept under a few kHz, so it does not hiss.
    Noise rustle(0x7A11u);
    LowPass filter1(2500), filter2(2500);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / 0.03) * Decay(t, 0.2);
        s[i] += static_cast<float>(0.2 * env * filter2.Next(filter1.Next(rustle.Next())));
    }
    return Finish(std::move(s));
}

// ---------------------------------------------------------------------------------------------
// ItemTaken: C5 E5 G5 C6 E6 upwards, the top note with a vibrato
std::vector<float> ItemTaken() {
    static constexpr int kNotes[5] = {72, 76, 79, 84, 88};
    constexpr double kStep = 0.055;
    std::vector<float> s(Samples(0.45));
    Pulse pulse;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const int k = std::min(4, static_cast<int>(t / kStep));
        const double local = t - k * kStep;
        double midi = kNotes[k];
        double env = 0.9;
        if (k == 4) {
            midi += 0.25 * std::sin(2 * std::numbers::pi * 9 * local) * std::min(1.0, local / 0.05);
            env = Decay(local, 0.09);
        }
        env *= std::min(1.0, local / 0.002);
        s[i] = static_cast<float>(env * pulse.Next(MidiToHz(midi), 0.125));
    }
    return Finish(std::move(s));
}

// ---------------------------------------------------------------------------------------------
// SuperJump: a pulse sweeping up four octaves with a fast wobble, over a rising whoosh
std::vector<float> SuperJump() {
    std::vector<float> s(Samples(0.70));
    Pulse pulse;
    Noise noise(0x5E7Au);
    LowPass filter;
    constexpr double kSweep = 0.5;  // seconds of rising pitch
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double rise = std::min(t / kSweep, 1.0);
        const double hz = 180.0 * std::pow(2.0, 3.2 * rise) *
                          (1.0 + 0.03 * std::sin(2 * std::numbers::pi * 18 * t));
        const double env = std::min(1.0, t / 0.01) * (t < kSweep ? 1.0 : Decay(t - kSweep, 0.05));
        double v = 0.6 * env * pulse.Next(hz, 0.25);
        filter.SetCutoff(400 + 6000 * rise);
        v += 0.35 * env * filter.Next(noise.Next());
        s[i] = static_cast<float>(v);
    }
    return Finish(std::move(s));
}

}  // namespace rb::sfx
