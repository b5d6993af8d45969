#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

Limiter::Limiter() : Limiter(Def{}) {}

Limiter::Limiter(const Def& def) : def_(def) {
    window_ = std::max<size_t>(1, static_cast<size_t>(def.lookahead * def.rate + 0.5));
    releaseStep_ = static_cast<float>(1.0 - std::exp(-1.0 / (def.release * def.rate)));
    delayed_.assign(2 * window_, 0.0f);
    needed_.assign(window_, 1.0f);
    held_.assign(window_, 1.0f);
    heldSum_ = static_cast<double>(window_);
}

void Limiter::Process(float* stereo, size_t frames) {
    const float ceiling = def_.ceiling;
    const double inverseWindow = 1.0 / static_cast<double>(window_);
    for (size_t f = 0; f < frames; ++f) {
        float* frame = stereo + 2 * f;
        // The frame leaving now entered a window ago; every held gain of the last window was
        // chosen while it was inside, so their average is low enough for it.
        const float gain = static_cast<float>(heldSum_ * inverseWindow);
        const float outL = std::clamp(delayed_[2 * pos_] * gain, -ceiling, ceiling);
        const float outR = std::clamp(delayed_[2 * pos_ + 1] * gain, -ceiling, ceiling);
        lastGain_ = gain;

        // The new frame: the gain it needs, the lowest of the window, and the release.
        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        delayed_[2 * pos_] = frame[0];
        delayed_[2 * pos_ + 1] = frame[1];
        needed_[pos_] = peak > ceiling ? ceiling / peak : 1.0f;
        const float lowest = *std::min_element(needed_.begin(), needed_.end());
        release_ = std::min(lowest, release_ + (1.0f - release_) * releaseStep_);
        heldSum_ += release_ - held_[pos_];
        held_[pos_] = release_;

        frame[0] = outL;
        frame[1] = outR;
        if (++pos_ == window_) {
            pos_ = 0;
            heldSum_ = 0;  // summed afresh once a window, so rounding never builds up
            for (float h : held_) heldSum_ += h;
        }
    }
}

}  // namespace eng
