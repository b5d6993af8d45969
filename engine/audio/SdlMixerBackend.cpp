#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <cstdint>

namespace eng {

namespace {
constexpr int kBufferFrames = 1024;  // about 23 ms of latency at 44100 Hz
}  // namespace

// ---------------------------------------------------------------------------------------------
// Open: the device, or one line that says why there is none
std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("AUDIO: no sound device ({}); the game runs without sound", SDL_GetError());
        return nullptr;
    }
    // No allowed changes: SDL converts our 44100 Hz 16-bit stereo to whatever the device wants,
    // so the hook always receives that format.
    if (Mix_OpenAudioDevice(AudioClip::kFrequency, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) !=
        0) {
        spdlog::warn("AUDIO: cannot open the sound device ({}); the game runs without sound",
                     Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    Mix_AllocateChannels(0);
    Mix_HookMusic(&SdlMixerBackend::Fill, backend.get());
    spdlog::info("AUDIO: sound device open ({})", SDL_GetCurrentAudioDriver());
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HookMusic(nullptr, nullptr);  // under the device's lock: no buffer is being filled
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::Fill(void* self, unsigned char* stream, int bytes) {
    auto* backend = static_cast<SdlMixerBackend*>(self);
    const size_t frames = static_cast<size_t>(bytes) / (2 * sizeof(int16_t));
    backend->mixer().Render(reinterpret_cast<int16_t*>(stream), frames);
}

}  // namespace eng
