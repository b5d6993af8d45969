#pragma once
// Helpers of the audio tests: clips of a known length and a back-end that records its calls.
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace audio_test {

/// A 440 Hz tone of `seconds`.
inline eng::AudioClipPtr Tone(double seconds, int channels = 1, const std::string& name = "tone") {
    const size_t frames = static_cast<size_t>(seconds * eng::AudioClip::kFrequency + 0.5);
    std::vector<int16_t> s(frames * channels);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[i * channels + c] =
                static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / 44100.0));
    return std::make_shared<const eng::AudioClip>(name, channels, std::move(s));
}

/// Writes every call as a line ("start 0 tone loop=1 gain=0.50"), so tests can read what the
/// device would have been told.
class RecordingBackend : public eng::AudioBackend {
public:
    const char* name() const override { return "recording"; }
    int AcquireVoice() override { return nextVoice_++; }
    void ReleaseVoice(int voice) override { log.push_back(fmt::format("release {}", voice)); }
    void Start(int voice, const eng::AudioClipPtr& clip, bool loop, float gain,
               eng::AudioBus bus) override {
        log.push_back(fmt::format("start {} {} loop={} gain={:.2f}{}", voice, clip->name(),
                                  loop ? 1 : 0, gain, bus == eng::AudioBus::Music ? " music" : ""));
    }
    void Halt(int voice) override { log.push_back(fmt::format("halt {}", voice)); }
    void SetGain(int voice, float gain) override {
        log.push_back(fmt::format("gain {} {:.2f}", voice, gain));
    }
    int StartOneShot(const eng::AudioClipPtr& clip, float gain, eng::AudioBus) override {
        const int voice = 100 + oneShots_++;
        log.push_back(fmt::format("oneshot {} {} gain={:.2f}", voice, clip->name(), gain));
        return voice;
    }
    void HaltAll() override { log.push_back("halt all"); }

    std::vector<std::string> log;

private:
    int nextVoice_ = 0;
    int oneShots_ = 0;
};

}  // namespace audio_test
