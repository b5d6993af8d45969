#pragma once
// The back-end without a device: headless runs, tests, and machines where no sound device opens.
// It hands out voices and forgets every sound; AudioSource keeps playing state on its own.
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class SilentAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }

    int AcquireVoice() override;
    void ReleaseVoice(int voice) override;
    void Start(int voice, const AudioClipPtr& clip, bool loop, float gain, AudioBus bus) override {}
    void Halt(int voice) override {}
    void SetGain(int voice, float gain) override {}
    int StartOneShot(const AudioClipPtr& clip, float gain, AudioBus bus) override;
    void HaltAll() override {}

private:
    int nextVoice_ = 0;
    std::vector<int> freeVoices_;
    int nextOneShot_ = 0;
};

}  // namespace eng
