#pragma once
// The mixer behind the AudioSystem. A voice is one play slot: every AudioSource that has played
// keeps a voice of its own, and one-shots take any free voice of a shared pool. The back-end
// only makes sound; whether a source is playing is decided by AudioSource from the clip's length
// and the elapsed real time, so the game behaves the same on every back-end.
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // --- identity ---
    virtual const char* name() const = 0;  ///< "sdl_mixer", "silent", ... for logs and tests

    // --- voices of sources ---
    virtual int AcquireVoice() = 0;            ///< a voice kept by one source until released
    virtual void ReleaseVoice(int voice) = 0;  ///< stops it (fading) and gives it back
    /// Plays `clip` on `voice` from its first sample on `bus`, replacing (fading out) what the
    /// voice played; `gain` 0..1. A looping play repeats seamlessly until Halt.
    virtual void Start(int voice, const AudioClipPtr& clip, bool loop, float gain,
                       AudioBus bus) = 0;
    virtual void Halt(int voice) = 0;                 ///< fades out over its bus's fade-out
    virtual void SetGain(int voice, float gain) = 0;  ///< 0..1, ramped

    // --- one-shots ---
    /// Plays `clip` once on a pooled voice (the oldest one-shot yields when all are busy);
    /// returns that voice, or -1 when nothing could play. Halt and SetGain apply to it.
    virtual int StartOneShot(const AudioClipPtr& clip, float gain, AudioBus bus) = 0;

    // --- the mix ---
    /// The level of a category in the mix, 0..1 (ramped).
    virtual void SetBusGain(AudioBus bus, float gain) {}

    // --- housekeeping ---
    virtual void HaltAll() = 0;
    /// Drops the device copies of clips that only the back-end still holds.
    virtual void ReleaseUnusedClips() {}
};

}  // namespace eng
