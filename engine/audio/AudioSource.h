#pragma once
// AudioSource: plays one clip on its object, restarted from the beginning by every Play().
//
// Whether it is playing is decided here, from the playing clip's length and the real time
// elapsed since Play() (Time::realtimeSinceStartup, untouched by timeScale), so it is the same
// with a sound device or without one. A looping play lasts until Stop(). Muting keeps the play
// running silently. Deactivating or destroying the object stops it (the mixer fades the sound
// out); a source on an inactive object does not start.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace eng {

class AudioBackend;
class AudioSystem;

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    // --- settings (scene data; changes reach a running play at the end of the frame) ---
    AudioClipPtr clip;         ///< what Play() plays; changing it leaves a running play alone
    bool mute = false;         ///< silent, yet playing on as if heard
    float volume = 1;          ///< 0..1
    bool loop = false;         ///< read by Play(): a looping play repeats until Stop()
    bool playOnAwake = false;  ///< Play() whenever the object becomes active
    AudioBus bus = AudioBus::Effects;  ///< the mix category, read by Play() and PlayOneShot()

    // --- playback ---
    /// Starts `clip` from its first sample; a play that is running fades out quickly.
    void Play();
    /// Ends the play and any one-shots of this source that are still sounding.
    void Stop();
    /// A play is running: looping, or fewer seconds elapsed than the clip lasts.
    bool isPlaying() const;
    /// Seconds into the running play (wrapping for loops); 0 when not playing.
    double time() const;
    /// Plays `shot` once over whatever else sounds, at volume x `volumeScale`; it does not
    /// count as playing and is not restarted by Play().
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);

    // --- hooks ---
    void Awake() override;      ///< joins the AudioSystem (made then, while the scene is built)
    void OnEnable() override;   ///< plays when playOnAwake
    void OnDisable() override;  ///< stops

private:
    friend class AudioSystem;
    struct OneShot {
        int voice;
        double endTime;  // real seconds
        float volumeScale;
        float appliedGain;
    };
    AudioSystem& System();
    float Gain() const { return mute ? 0.0f : (volume < 0 ? 0 : volume > 1 ? 1 : volume); }
    static double Now();
    // Called by AudioSystem:
    void Sync(AudioBackend& backend);           // retire finished plays, pass on volume and mute
    void ReleaseVoices(AudioBackend& backend);  // the source goes away
    void ForgetVoices();                        // the back-end was replaced
    void DetachFromSystem();                    // the system goes away first

    AudioSystem* system_ = nullptr;  // set in Awake, or by the first play
    int voice_ = -1;
    AudioClipPtr playing_;  // the clip of the running play, null when stopped
    bool playLoop_ = false;
    double startTime_ = 0;  // real seconds at Play()
    float appliedGain_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace eng
