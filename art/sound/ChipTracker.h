#pragma once
// ChipTracker: renders a short song, written as text patterns, into a seamless stereo loop in
// the style of an old sound chip: a pulse lead with an echo, a stepped triangle bass, a quiet
// arpeggio of the bar's chord, and noise and sine drums.
//
// Time is counted in steps of a sixteenth note; a song is a whole number of 4/4 bars and each
// step a whole number of samples, so the loop's length is exact. Every sound that rings past the
// loop's end is mixed into its beginning, so the first sample follows the last one as smoothly
// as any two neighbours: the loop point cannot be heard.
#include <cstdint>
#include <string>
#include <vector>

namespace rb {

struct SongDef {
    std::string name;
    double bpm = 140;  ///< quarter notes per minute
    std::vector<std::string>
        chords;  ///< one per bar: "Am", "F", "C#m", "B7", "Dm7"; sets the bar count

    // --- lead: tokens split by spaces ("|" between bars is ignored) ---
    /// A note name ("C5", "F#4", "Bb4") starts a note, "-" holds it, "." rests.
    std::string lead;
    int leadTokenSteps = 2;     ///< steps per token (2 = eighth notes)
    double leadDuty = 0.25;     ///< pulse duty of the lead
    double leadVibrato = 0.25;  ///< semitones of vibrato on held notes
    double echo = 0.3;          ///< gain of the lead's echo, three steps later

    // --- accompaniment: each pattern is one bar, repeated over every bar ---
    /// Bass, one token per eighth note: R root, T third, F fifth, O octave, "-" hold, "." rest.
    std::string bass = "R R O R F R O R";
    /// Arpeggio, 16 characters: 0-3 a tone of the chord (root, third, fifth, top), "." rest.
    std::string arp = "0123012301230123";
    /// Drums, 16 characters: k kick, s snare, h closed hat, o open hat, x kick and hat,
    /// y snare and hat, c crash, "." nothing.
    std::string drums = "x.h.y.h.x.h.y.h.";
    std::string fill;     ///< drums of the last bar ("" = the usual bar)
    double drumGain = 1;  ///< scales the whole kit
};

class ChipTracker {
public:
    /// The song as interleaved stereo floats (left, right), peak not yet set.
    static std::vector<float> Render(const SongDef& song);
    /// The song as interleaved stereo 16-bit samples, scaled so that the largest magnitude is
    /// `peak` (0..1): the samples synth::ToPcm makes of Render's, while holding no more than
    /// the float mix and the samples converted so far.
    static std::vector<int16_t> RenderPcm(const SongDef& song, float peak);
    /// Samples per sixteenth-note step at the song's tempo.
    static size_t StepSamples(double bpm);
    /// Frames in the whole loop.
    static size_t LoopFrames(const SongDef& song);
};

}  // namespace rb
