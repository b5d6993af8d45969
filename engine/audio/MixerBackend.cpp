#include "engine/audio/MixerBackend.h"

namespace eng {

namespace {
// One-shot voices are numbered apart from the sources' voices so that the two never collide.
constexpr int kOneShotBase = 1 << 20;
constexpr int kOneShotVoices = 16;
}  // namespace

int MixerBackend::AcquireVoice() {
    if (!freeVoices_.empty()) {
        int v = freeVoices_.back();
        freeVoices_.pop_back();
        return v;
    }
    return nextVoice_++;
}

void MixerBackend::ReleaseVoice(int voice) {
    if (voice < 0 || voice >= kOneShotBase) return;
    mixer_.Halt(voice);  // its play fades out; the voice may serve another source at once
    freeVoices_.push_back(voice);
}

void MixerBackend::Start(int voice, const AudioClipPtr& clip, bool loop, float gain, AudioBus bus) {
    if (voice >= 0) mixer_.Start(voice, clip, loop, gain, bus);
}

int MixerBackend::StartOneShot(const AudioClipPtr& clip, float gain, AudioBus bus) {
    if (!clip || clip->frames() == 0) return -1;
    const int voice = kOneShotBase + nextOneShot_;
    nextOneShot_ = (nextOneShot_ + 1) % kOneShotVoices;
    mixer_.Start(voice, clip, false, gain, bus);  // the oldest one-shot yields its voice
    return voice;
}

void MixerBackend::Halt(int voice) {
    mixer_.Halt(voice);
}

void MixerBackend::SetGain(int voice, float gain) {
    mixer_.SetGain(voice, gain);
}

void MixerBackend::SetBusGain(AudioBus bus, float gain) {
    Mixer::BusDef def = mixer_.bus(bus);
    def.gain = gain;
    mixer_.SetBus(bus, def);
}

void MixerBackend::HaltAll() {
    mixer_.HaltAll();
}

void MixerBackend::ReleaseUnusedClips() {
    mixer_.Collect();
}

}  // namespace eng
