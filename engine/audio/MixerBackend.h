#pragma once
// MixerBackend: the back-end that plays into the engine's own Mixer. Sources keep voices of
// their own, one-shots share a pool of sixteen (the oldest yields). Without a device it renders
// on request: tests hear the game's real mix offline; SdlMixerBackend feeds the same mix to the
// sound device.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"

namespace eng {

class MixerBackend : public AudioBackend {
public:
    MixerBackend() = default;
    explicit MixerBackend(const Mixer::Def& def) : mixer_(def) {}

    const char* name() const override { return "mixer"; }

    int AcquireVoice() override;
    void ReleaseVoice(int voice) override;
    void Start(int voice, const AudioClipPtr& clip, bool loop, float gain, AudioBus bus) override;
    void Halt(int voice) override;
    void SetGain(int voice, float gain) override;
    int StartOneShot(const AudioClipPtr& clip, float gain, AudioBus bus) override;
    void SetBusGain(AudioBus bus, float gain) override;
    void HaltAll() override;
    void ReleaseUnusedClips() override;

    // --- the mix ---
    Mixer& mixer() { return mixer_; }
    const Mixer& mixer() const { return mixer_; }

private:
    Mixer mixer_;
    int nextVoice_ = 0;
    std::vector<int> freeVoices_;
    int nextOneShot_ = 0;
};

}  // namespace eng
