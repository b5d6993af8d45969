#pragma once
// The SDL2_mixer back-end. The device is opened at 44100 Hz, 16-bit stereo (SDL converts to what
// the hardware wants). Each clip becomes one Mix_Chunk, made on its first play and shared by
// every voice: a stereo clip is played straight from its own samples, a mono one from a stereo
// copy. Sources' voices are reserved channels at the low end; one-shots share a group of
// channels above them. Loops are chunks looping on their channel, seamless at the loop point.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

class SdlMixerBackend : public AudioBackend {
public:
    /// Opens the sound device; on failure logs one line saying why and returns null.
    static std::unique_ptr<SdlMixerBackend> Open();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    const char* name() const override { return "sdl_mixer"; }

    int AcquireVoice() override;
    void ReleaseVoice(int voice) override;
    void Start(int voice, const AudioClipPtr& clip, bool loop, float gain) override;
    void Halt(int voice) override;
    void SetGain(int voice, float gain) override;
    int StartOneShot(const AudioClipPtr& clip, float gain) override;
    void HaltAll() override;
    void ReleaseUnusedClips() override;

    // --- introspection ---
    int reservedVoices() const { return reserved_; }
    size_t cachedClips() const { return chunks_.size(); }

private:
    SdlMixerBackend() = default;
    struct Cached {
        AudioClipPtr clip;            // keeps the samples a stereo chunk points into
        std::vector<int16_t> stereo;  // the converted samples of a mono clip
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    void LayOutChannels(int reserved);

    int reserved_ = 0;  // channels 0 .. reserved_-1 belong to sources
    int nextVoice_ = 0;
    std::vector<int> freeVoices_;
    std::unordered_map<uint64_t, std::unique_ptr<Cached>> chunks_;
};

}  // namespace eng
