#include "engine/audio/SilentAudioBackend.h"

namespace eng {

namespace {
// One-shot voices are numbered apart from the sources' voices so that the two never collide.
constexpr int kOneShotBase = 1 << 20;
constexpr int kOneShotVoices = 16;
}  // namespace

int SilentAudioBackend::AcquireVoice() {
    if (!freeVoices_.empty()) {
        int v = freeVoices_.back();
        freeVoices_.pop_back();
        return v;
    }
    return nextVoice_++;
}

void SilentAudioBackend::ReleaseVoice(int voice) {
    if (voice >= 0 && voice < kOneShotBase) freeVoices_.push_back(voice);
}

int SilentAudioBackend::StartOneShot(const AudioClipPtr& clip, float gain, AudioBus bus) {
    if (!clip) return -1;
    int v = kOneShotBase + nextOneShot_;
    nextOneShot_ = (nextOneShot_ + 1) % kOneShotVoices;
    return v;
}

}  // namespace eng
