#include "art/sound/ChipTracker.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <sstream>

#include "art/sound/Synth.h"

namespace rb {

using namespace rb::synth;

namespace {

constexpr int kStepsPerBar = 16;

// Tones are semitones above the root, not above C. The defaults form C major, which is what
// ParseChord falls back to.
struct Chord {
    int root = 0;                  // semitone above C, 0..11
    int tones[4] = {0, 4, 7, 12};  // root, third, fifth, top (octave or seventh)
};

// Splits a name into root and quality: "C#m" gives root 1 and tones 0, 3, 7, 12, while "B7" gives
// root 11 and tones 0, 4, 7, 10. Any other quality, such as "dim", is logged and replaced by C
// major.
Chord ParseChord(const std::string& text) {
    Chord c;
    const size_t rootLength = text.size() > 1 && (text[1] == '#' || text[1] == 'b') ? 2 : 1;
    const int root = NoteNumber(text.substr(0, rootLength) + "4");
    // The min matters for an empty name: substr throws if it starts past the end.
    const std::string quality = text.substr(std::min(rootLength, text.size()));
    if (root < 0 || !(quality.empty() || quality == "m" || quality == "7" || quality == "m7")) {
        spdlog::error("SOUND: '{}' is not a chord; playing C", text);
        return c;
    }
    c.root = root % 12;
    c.tones[1] = quality == "m" || quality == "m7" ? 3 : 4;
    // A seventh chord gives up the octave for the minor seventh, so there are always four tones to
    // index.
    c.tones[3] = quality == "7" || quality == "m7" ? 10 : 12;
    return c;
}

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    // Bar lines become spaces rather than vanishing, so "A4|C5" still splits into two tokens.
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), '|', ' ');  // bar lines are only for the reader
    std::istringstream in(spaced);
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// Patterns are written by hand: a wrong length is a mistake in the song, said once per render.
void CheckLength(const SongDef& song, const char* part, size_t have, size_t want) {
    // With asserts enabled a wrong length stops here; otherwise it is only logged, so the
    // renderers must cope with patterns that are too long or too short.
    assert(have == want && "a pattern does not fill its bars");
    if (have != want)
        spdlog::error("SOUND: the {} of '{}' has {} tokens, not {}", part, song.name, have, want);
}

struct NoteEvent {
    size_t step = 0;   // first step
    size_t steps = 1;  // held for this many steps
    int midi = 60;
};

// Notes from tokens: a note name or a chord-tone letter starts a note, "-" holds, "." rests.
template <class ToMidi>
std::vector<NoteEvent> ReadNotes(const std::vector<std::string>& tokens, size_t stepsPerToken,
                                 size_t firstStep, ToMidi toMidi) {
    // With two steps per token, "E5 - A5" gives E5 at step 0 for 4 steps and A5 at step 4 for 2.
    std::vector<NoteEvent> notes;
    bool holding = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        if (t == "-") {
            // The flag guards back() on an empty list, and makes a hold after a rest or a bad
            // token stay silent instead of stretching an older note.
            if (holding) notes.back().steps += stepsPerToken;
            continue;
        }
        holding = false;
        if (t == ".") continue;
        const int midi = toMidi(t);
        if (midi < 0) {
            spdlog::error("SOUND: '{}' is not a note", t);
            continue;
        }
        notes.push_back({firstStep + i * stepsPerToken, stepsPerToken, midi});
        holding = true;
    }
    return notes;
}

// A stereo loop: everything written past the end lands at the beginning. Held interleaved in
// blocks, so that a finished song can be handed on a block at a time and its floats given back
// as they go.
class Loop {
public:
    static constexpr size_t kBlockShift = 16;  // 65,536 frames: 512 KB of floats a block
    static constexpr size_t kBlockFrames = size_t{1} << kBlockShift;

    explicit Loop(size_t frames) : frames_(frames) {
        for (size_t at = 0; at < frames; at += kBlockFrames)
            blocks_.emplace_back(2 * std::min(kBlockFrames, frames - at));
    }
    size_t frames() const { return frames_; }
    /// The frame's left and right samples.
    float* Frame(size_t frame) {
        return &blocks_[frame >> kBlockShift][2 * (frame & (kBlockFrames - 1))];
    }
    /// pan -1 (left) .. 1 (right)
    static void Mix(float* lr, float v, float pan) {
        lr[0] += v * (pan > 0 ? 1 - pan : 1.0f);
        lr[1] += v * (pan < 0 ? 1 + pan : 1.0f);
    }
    void Add(size_t frame, float v, float pan) {
        while (frame >= frames_) frame -= frames_;
        Mix(Frame(frame), v, pan);
    }
    std::vector<std::vector<float>>& blocks() { return blocks_; }

private:
    size_t frames_;
    std::vector<std::vector<float>> blocks_;
};

// ---------------------------------------------------------------------------------------------
// Voices

void RenderLead(const SongDef& song, size_t stepSamples, Loop& loop) {
    const size_t bars = song.chords.size();
    const auto tokens = Tokens(song.lead);
    CheckLength(song, "lead", tokens.size(),
                bars * kStepsPerBar / static_cast<size_t>(song.leadTokenSteps));
    const auto notes = ReadNotes(tokens, song.leadTokenSteps, 0, NoteNumber);

    // The lead is made alone first, into the left channel while the loop is still silent, so
    // that its echo can be read back from it.
    const size_t n = loop.frames();
    const Envelope env{.attack = 0.004, .decay = 0.12, .sustain = 0.65, .release = 0.05};
    for (const NoteEvent& note : notes) {
        const double length = static_cast<double>(note.steps * stepSamples) / kRate;
        const size_t first = note.step * stepSamples;
        EnvelopeRun level(env, length);
        const double baseHz = MidiToHz(note.midi);
        double hz = baseHz;
        Pulse pulse;
        Triangle body;
        size_t at = first % n;
        for (size_t i = 0; i < level.samples(); ++i) {
            if (i % 32 == 0) {  // the vibrato moves slowly: update the pitch every 32 samples
                const double t = static_cast<double>(i) / kRate;
                const double depth = song.leadVibrato * std::clamp((t - 0.15) / 0.1, 0.0, 1.0);
                hz = baseHz * std::exp2(depth * std::sin(2 * std::numbers::pi * 5.5 * t) / 12.0);
            }
            loop.Frame(at)[0] +=
                level.Next() * (0.8f * pulse.Next(hz, song.leadDuty) + 0.2f * body.Next(hz));
            if (++at == n) at = 0;
        }
    }
    // Each frame then gets the lead and the echo of the frame three steps before it. Those few
    // steps of the lead are kept aside as their frames are overwritten; the first frames' echo
    // comes from the loop's end, not yet reached.
    const size_t delay = (3 * stepSamples) % n;
    std::vector<float> recent(delay);
    const float echoGain = static_cast<float>(0.32 * song.echo);
    for (size_t i = 0; i < n; ++i) {
        float* lr = loop.Frame(i);
        const float lead = lr[0];
        float echo = lead;
        if (delay > 0) {
            echo = i < delay ? loop.Frame(n - delay + i)[0] : recent[i % delay];
            recent[i % delay] = lead;
        }
        lr[0] = 0;
        Loop::Mix(lr, 0.32f * lead, -0.1f);
        Loop::Mix(lr, echoGain * echo, 0.4f);
    }
}

void RenderBass(const SongDef& song, const std::vector<Chord>& chords, size_t stepSamples,
                Loop& loop) {
    const auto pattern = Tokens(song.bass);
    CheckLength(song, "bass", pattern.size(), 8);
    const Envelope env{.attack = 0.003, .decay = 0.1, .sustain = 0.6, .release = 0.03};
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& c = chords[bar];
        int root = 36 + c.root;
        // Only the root is folded: A would be 45 and becomes 33, while G# stays at 44. Thirds,
        // fifths and octaves are added on top and may go higher.
        if (root > 44) root -= 12;  // keep the bass between A1 and G#2
        auto toMidi = [&](const std::string& t) {
            if (t == "R") return root;
            if (t == "T") return root + c.tones[1];
            if (t == "F") return root + c.tones[2];
            if (t == "O") return root + 12;
            // A negative number makes ReadNotes log the token and skip it.
            return -1;
        };
        // The pattern is read afresh for each bar so its letters follow that bar's chord; a "-" at
        // the start of a bar therefore cannot extend the previous bar's note.
        for (const NoteEvent& note : ReadNotes(pattern, 2, bar * kStepsPerBar, toMidi)) {
            const double length = static_cast<double>(note.steps * stepSamples) / kRate;
            const size_t first = note.step * stepSamples;
            EnvelopeRun level(env, length);
            const double hz = MidiToHz(note.midi);
            Triangle tri;
            Pulse edge;
            LowPass soften(1200);
            for (size_t i = 0; i < level.samples(); ++i) {
                const float v = 0.75f * tri.Next(hz, 15) + 0.3f * soften.Next(edge.Next(hz, 0.5));
                loop.Add(first + i, 0.42f * level.Next() * v, 0.0f);
            }
        }
    }
}

void RenderArp(const SongDef& song, const std::vector<Chord>& chords, size_t stepSamples,
               Loop& loop) {
    if (song.arp.empty()) return;
    CheckLength(song, "arpeggio", song.arp.size(), kStepsPerBar);
    const Envelope env{.attack = 0.002, .decay = 0.05, .sustain = 0.25, .release = 0.02};
    const double length = static_cast<double>(stepSamples) / kRate;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        for (size_t s = 0; s < song.arp.size(); ++s) {
            const char ch = song.arp[s];
            // Anything but 0 to 3 is a rest, which also keeps the index into tones in range.
            if (ch < '0' || ch > '3') continue;
            // Am plays 69, 72, 76 and 81 for the digits 0 to 3.
            const double hz = MidiToHz(60 + chords[bar].root + chords[bar].tones[ch - '0']);
            const size_t first = (bar * kStepsPerBar + s) * stepSamples;
            EnvelopeRun level(env, length);
            Pulse pulse;
            for (size_t i = 0; i < level.samples(); ++i)
                loop.Add(first + i, 0.11f * level.Next() * pulse.Next(hz, 0.125), 0.3f);
        }
    }
}

// One drum hit of kind `kind` at `first`, its noise seeded by where it falls.
void Hit(char kind, size_t first, uint32_t seed, double gain, Loop& loop) {
    // The same step gives the same noise on every render, and adding kind keeps a snare and a hat
    // on one step from sharing it. The unsigned product may wrap harmlessly.
    Noise noise(seed * 2654435761u + static_cast<uint32_t>(kind));
    Sine tone;
    float prev = 0;
    auto hiss = [&] {  // the first difference of white noise: the bright part of cymbals
        const float n = noise.Next();
        const float d = n - prev;
        prev = n;
        return d;
    };
    const float g = static_cast<float>(gain);
    const size_t click = Samples(0.001);  // a millisecond of attack keeps hits from clicking
    auto attack = [click](size_t i) { return i < click ? static_cast<float>(i) / click : 1.0f; };
    switch (kind) {
        case 'k': {
            // A fast decaying sweep drops the pitch towards 48 Hz while the slower body decay
            // fades the volume.
            ExpDecay sweep(0.03), body(0.09);
            for (size_t i = 0; i < Samples(0.25); ++i)
                loop.Add(first + i,
                         g * 0.6f * attack(i) * tone.Next(48 + 120 * sweep.Next()) * body.Next(),
                         0.0f);
            break;
        }
        case 's': {
            LowPass filter(7000);
            ExpDecay rattle(0.06), body(0.035);
            for (size_t i = 0; i < Samples(0.22); ++i) {
                const float v = 0.6f * filter.Next(noise.Next()) * rattle.Next() +
                                0.4f * tone.Next(185) * body.Next();
                loop.Add(first + i, g * 0.42f * attack(i) * v, 0.05f);
            }
            break;
        }
        case 'h':
        case 'o': {
            const double tau = kind == 'h' ? 0.014 : 0.08;
            ExpDecay fall(tau);
            // Seven time constants let the hat fall below a thousandth of its level before it is
            // cut: about 0.1 s closed, 0.56 s open.
            for (size_t i = 0; i < Samples(tau * 7); ++i)
                loop.Add(first + i, g * 0.1f * hiss() * fall.Next(), 0.25f);
            break;
        }
        case 'c': {
            LowPass filter(9000);
            ExpDecay fall(0.35);
            for (size_t i = 0; i < Samples(1.4); ++i)
                loop.Add(first + i, g * 0.2f * attack(i) * filter.Next(hiss()) * fall.Next(),
                         -0.3f);
            break;
        }
        // "." and unknown characters are silent.
        default:
            break;
    }
}

void RenderDrums(const SongDef& song, size_t stepSamples, Loop& loop) {
    const size_t bars = song.chords.size();
    CheckLength(song, "drums", song.drums.size(), kStepsPerBar);
    if (!song.fill.empty()) CheckLength(song, "fill", song.fill.size(), kStepsPerBar);
    for (size_t bar = 0; bar < bars; ++bar) {
        const std::string& pattern =
            (bar + 1 == bars && !song.fill.empty()) ? song.fill : song.drums;
        // The bound keeps an overlong pattern from spilling into the next bar; a short one leaves
        // the rest of its bar silent.
        for (size_t s = 0; s < pattern.size() && s < kStepsPerBar; ++s) {
            const size_t step = bar * kStepsPerBar + s;
            const size_t first = step * stepSamples;
            // Seeds follow the step in the whole song, so repeated bars do not reuse the same
            // noise.
            const uint32_t seed = static_cast<uint32_t>(step + 1);
            const char ch = pattern[s];
            if (ch == 'x' || ch == 'y') {
                Hit(ch == 'x' ? 'k' : 's', first, seed, song.drumGain, loop);
                Hit('h', first, seed, song.drumGain, loop);
            } else {
                Hit(ch, first, seed, song.drumGain, loop);
            }
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ChipTracker

size_t ChipTracker::StepSamples(double bpm) {
    // A step is a quarter of a beat, 0.1 s at 150 bpm. Rounding to whole samples shifts the tempo
    // slightly but keeps all parts aligned. bpm must be positive.
    return static_cast<size_t>(std::lround(kRate * 60.0 / bpm / 4.0));
}

size_t ChipTracker::LoopFrames(const SongDef& song) {
    return song.chords.size() * kStepsPerBar * StepSamples(song.bpm);
}

namespace {

Loop MixSong(const SongDef& song) {
    assert(!song.chords.empty() && "a song has at least one bar");
    std::vector<Chord> chords;
    for (const std::string& c : song.chords) chords.push_back(ParseChord(c));
    const size_t stepSamples = ChipTracker::StepSamples(song.bpm);
    Loop loop(std::max<size_t>(1, ChipTracker::LoopFrames(song)));
    RenderLead(song, stepSamples, loop);
    RenderBass(song, chords, stepSamples, loop);
    RenderArp(song, chords, stepSamples, loop);
    RenderDrums(song, stepSamples, loop);
    return loop;
}

}  // namespace

std::vector<float> ChipTracker::Render(const SongDef& song) {
    Loop loop = MixSong(song);
    std::vector<float> out;
    out.reserve(2 * loop.frames());
    for (std::vector<float>& block : loop.blocks()) {
        out.insert(out.end(), block.begin(), block.end());
        std::vector<float>().swap(block);
    }
    return out;
}

std::vector<int16_t> ChipTracker::RenderPcm(const SongDef& song, float peak) {
    Loop loop = MixSong(song);
    float top = 0;
    for (const std::vector<float>& block : loop.blocks())
        for (float s : block) top = std::max(top, std::abs(s));
    const float scale = PcmScale(top, peak);
    // Reserved, not filled: the samples' pages are touched only as each block is converted.
    std::vector<int16_t> pcm;
    pcm.reserve(2 * loop.frames());
    for (std::vector<float>& block : loop.blocks()) {
        for (float s : block) pcm.push_back(PcmSample(s, scale));
        std::vector<float>().swap(block);
    }
    return pcm;
}

}  // namespace rb
