/*
 * Plays clips through SDL2_mixer, where a voice is simply a channel number. Open() sets up the
 * device and the first channel layout; a source then acquires a voice, starts clips on it and
 * gives it back, while each one-shot picks a channel from a separate group. Both ways of playing
 * share one cache of chunks keyed by clip id, whose entries hold the clip and any converted
 * samples. A chunk only points at those samples, so it has to be freed before its entry goes away.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr int kFirstReserve = 32;  // source voices before the first growth
constexpr int kOneShotChannels = 16;
constexpr int kOneShotGroup = 1;
constexpr int kBufferFrames = 1024;  // about 23 ms of latency at 44100 Hz

// Clamping keeps a negative gain from Mix_Volume, which would take it as a query and change
// nothing. With a maximum of 128, a gain of 0.3 gives 38 (38.4 rounded) and 1.5 gives 128.
int ToMixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Open: the device, or one line that says why there is none
std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("AUDIO: no sound device ({}); the game runs without sound", SDL_GetError());
        return nullptr;
    }
    // No allowed changes: SDL converts our 44100 Hz 16-bit stereo to whatever the device wants.
    if (Mix_OpenAudioDevice(AudioClip::kFrequency, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) !=
        0) {
        spdlog::warn("AUDIO: cannot open the sound device ({}); the game runs without sound",
                     Mix_GetError());
        // Balances the SDL_InitSubSystem above, as no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    backend->LayOutChannels(kFirstReserve);
    spdlog::info("AUDIO: sound device open ({})", SDL_GetCurrentAudioDriver());
    return backend;
}

// Channels stop first, chunks are freed while their samples still exist, and the device closes
// last. A cache entry does not free its chunk itself, hence the loop.
SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [id, cached] : chunks_) Mix_FreeChunk(cached->chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// ---------------------------------------------------------------------------------------------
// LayOutChannels: `reserved` channels for sources, then the one-shot group
void SdlMixerBackend::LayOutChannels(int reserved) {
    // Channels that were one-shots become source voices: silence them first.
    if (reserved_ > 0)
        for (int ch = reserved_; ch < std::min(reserved, reserved_ + kOneShotChannels); ++ch)
            Mix_HaltChannel(ch);
    // Growing from 32 to 64 gives 80 channels: 0..63 for sources and 64..79 for one-shots.
    Mix_AllocateChannels(reserved + kOneShotChannels);
    Mix_ReserveChannels(reserved);
    // Takes the group tag off former one-shot channels (32..47 in that growth), so that
    // Mix_GroupAvailable cannot pick a source's voice.
    Mix_GroupChannels(0, reserved - 1, -1);
    Mix_GroupChannels(reserved, reserved + kOneShotChannels - 1, kOneShotGroup);
    reserved_ = reserved;
}

int SdlMixerBackend::AcquireVoice() {
    if (!freeVoices_.empty()) {
        int v = freeVoices_.back();
        freeVoices_.pop_back();
        return v;
    }
    // Only when no returned voice is left; voices already handed out keep their numbers.
    if (nextVoice_ >= reserved_) LayOutChannels(reserved_ * 2);
    return nextVoice_++;
}

void SdlMixerBackend::ReleaseVoice(int voice) {
    // A voice of -1 must stop here, because Mix_HaltChannel(-1) would silence every channel.
    if (voice < 0 || voice >= reserved_) return;
    Mix_HaltChannel(voice);
    freeVoices_.push_back(voice);
}

// ---------------------------------------------------------------------------------------------
// ChunkFor: the device copy of a clip, made on its first play
Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClipPtr& clip) {
    if (!clip || clip->frames() == 0) return nullptr;
    auto it = chunks_.find(clip->id());
    if (it != chunks_.end()) return it->second->chunk;

    auto cached = std::make_unique<Cached>();
    cached->clip = clip;
    const int16_t* data = clip->samples().data();
    size_t count = clip->samples().size();
    if (clip->channels() == 1) {
        // Each sample is written to left and right: 100 mono samples become 200 values, 400 bytes.
        cached->stereo.resize(count * 2);
        for (size_t i = 0; i < count; ++i)
            cached->stereo[2 * i] = cached->stereo[2 * i + 1] = data[i];
        data = cached->stereo.data();
        count = cached->stereo.size();
    }
    // QuickLoad_RAW does not copy: the chunk reads the samples that `cached` keeps alive.
    cached->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(data)),
                                      static_cast<Uint32>(count * sizeof(int16_t)));
    // Nothing is cached on failure, so the next play of the clip tries again.
    if (!cached->chunk) {
        spdlog::error("AUDIO: cannot load clip '{}' ({})", clip->name(), Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = cached->chunk;
    chunks_.emplace(clip->id(), std::move(cached));
    return chunk;
}

void SdlMixerBackend::ReleaseUnusedClips() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // A count of 1 means that this cache entry is the clip's last owner.
        if (it->second->clip.use_count() == 1) {
            Mix_FreeChunk(it->second->chunk);  // halts any channel still playing it
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Playing
void SdlMixerBackend::Start(int voice, const AudioClipPtr& clip, bool loop, float gain) {
    if (voice < 0 || voice >= reserved_) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) {
        // Without a chunk the voice still falls silent, rather than going on with its previous
        // clip.
        Mix_HaltChannel(voice);
        return;
    }
    // Set before playing, since a channel keeps the volume of its last sound.
    Mix_Volume(voice, ToMixVolume(gain));
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0)
        spdlog::warn("AUDIO: cannot play '{}' ({})", clip->name(), Mix_GetError());
}

int SdlMixerBackend::StartOneShot(const AudioClipPtr& clip, float gain) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    int ch = Mix_GroupAvailable(kOneShotGroup);
    // All 16 channels are busy: the new sound replaces the one that has played longest.
    if (ch < 0) ch = Mix_GroupOldest(kOneShotGroup);
    if (ch < 0) return -1;
    Mix_Volume(ch, ToMixVolume(gain));
    if (Mix_PlayChannel(ch, chunk, 0) < 0) {
        spdlog::warn("AUDIO: cannot play '{}' ({})", clip->name(), Mix_GetError());
        return -1;
    }
    return ch;
}

void SdlMixerBackend::Halt(int voice) {
    // The range takes in the one-shot channels too, unlike that of Start and ReleaseVoice.
    if (voice >= 0 && voice < reserved_ + kOneShotChannels) Mix_HaltChannel(voice);
}

void SdlMixerBackend::SetGain(int voice, float gain) {
    if (voice >= 0 && voice < reserved_ + kOneShotChannels) Mix_Volume(voice, ToMixVolume(gain));
}

void SdlMixerBackend::HaltAll() {
    Mix_HaltChannel(-1);
}

}  // namespace eng
