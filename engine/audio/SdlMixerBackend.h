#pragma once
// The SDL2_mixer back-end. SDL2_mixer opens the device at 44100 Hz, 16-bit stereo (SDL converts
// to what the hardware wants) and hands every buffer to the engine's own Mixer through its music
// hook: the plays are mixed in floats on their buses, limited on the master bus, and only then
// made 16-bit, so sounds that meet never clip. SDL2_mixer's own channels stay unused.
#include <memory>

#include "engine/audio/MixerBackend.h"

namespace eng {

class SdlMixerBackend : public MixerBackend {
public:
    /// Opens the sound device; on failure logs one line saying why and returns null.
    static std::unique_ptr<SdlMixerBackend> Open();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    const char* name() const override { return "sdl_mixer"; }

private:
    /// A track made on demand starts once made: the game's thread never waits for one.
    SdlMixerBackend() : MixerBackend(Mixer::Def{.waitForClips = false}) {}
    static void Fill(void* self, unsigned char* stream, int bytes);
};

}  // namespace eng
