#pragma once
// AudioSystem: the engine module that owns the mixer back-end and keeps every awoken
// AudioSource. At the end of each frame it retires plays whose clip has run out and passes volume
// and mute changes to the back-end. It keeps the gains of the two mix categories (music,
// effects) that the scenes set.
//
// Choice of back-end, when the module is made (the first AudioSource's Awake, or
// Module<AudioSystem>() at start): the silent one when UseSilent() was called (headless runs),
// otherwise SDL2_mixer; when the sound device does not open, one warning line says so and the
// silent one takes over. With SDL_AUDIODRIVER=dummy SDL2_mixer runs on SDL's dummy device, which is
// as good as silent.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineModule.h"

namespace eng {

class AudioSource;

class AudioSystem : public EngineModule {
public:
    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // --- choice of back-end (process-wide, read when the module is made) ---
    /// Plays nothing and opens no device; call before the first engine that plays a sound.
    static void UseSilent(bool silent = true);
    static bool silentRequested();

    // --- back-end ---
    AudioBackend& backend() { return *backend_; }
    const char* backendName() const { return backend_->name(); }
    /// Replaces the back-end (tests install a recording one): every source stops playing.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    // --- the mix ---
    /// The level of a category (music, effects) in the mix, 0..1; kept when the back-end is
    /// replaced. Scene data sets it.
    void SetBusGain(AudioBus bus, float gain);
    float busGain(AudioBus bus) const { return busGains_[static_cast<int>(bus)]; }

    // --- sources (AudioSource registers itself in Awake) ---
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);  ///< also gives its voice back
    size_t sourceCount() const { return sources_.size(); }

    // --- frame ---
    void OnFrameEnd() override;       ///< retires finished plays, applies volume and mute
    void OnSceneUnloaded() override;  ///< drops device copies of clips nobody holds

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    float busGains_[kAudioBusCount] = {1, 1};
};

}  // namespace eng
