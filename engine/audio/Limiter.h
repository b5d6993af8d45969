#pragma once
// Limiter: the master bus's brick-wall peak limiter. It delays the stereo stream by a short
// look-ahead and lowers the gain smoothly before a peak arrives, so that no sample leaves above
// the ceiling, however many sounds add up; the gain recovers over the release time.
//
// The gain is the moving average, over the look-ahead, of the lowest gain any sample in the
// look-ahead needs: every gain it averages is already low enough for the sample that leaves
// next, so the ceiling holds exactly, and the gain still moves in ramps rather than steps.
#include <cstddef>
#include <vector>

namespace eng {

class Limiter {
public:
    struct Def {
        float ceiling = 0.891f;     ///< largest magnitude that leaves, 0..1 (0.891 = -1 dBFS)
        double lookahead = 0.0015;  ///< seconds the stream is delayed to see peaks coming
        double release = 0.15;      ///< seconds for the gain to come most of the way back
        int rate = 44100;           ///< samples per second and channel
    };

    Limiter();  ///< with the default Def
    explicit Limiter(const Def& def);

    /// Limits `frames` interleaved stereo frames in place (they come out `latency()` later).
    void Process(float* stereo, size_t frames);
    /// Frames of delay the look-ahead adds.
    size_t latency() const { return window_; }
    /// The gain applied to the last frame that left, 0..1 (1 = untouched).
    float gain() const { return lastGain_; }
    const Def& def() const { return def_; }

private:
    Def def_;
    size_t window_;
    float releaseStep_;  // share of the way back to 1 per frame
    // Delay line of frames and of the gains they need, as rings of `window_` entries.
    std::vector<float> delayed_;
    std::vector<float> needed_;
    std::vector<float> held_;  // the lowest needed gain of each window, with the release
    size_t pos_ = 0;
    double heldSum_;  // sum of held_ for the moving average
    float release_ = 1;
    float lastGain_ = 1;
};

}  // namespace eng
