#pragma once
// SoundM: the music and sound effects of a scene (lobby and game), reached through `instance`.
// It starts the scene's music, keeps the two player settings (music off, effects off) in the save
// store, and offers one operation per effect so that callers only say which sound they want.
//
// Settings: "bgmSoundOnOffNum" and "soundOnOffNum", 1 = off, 0 (or absent) = on, applied at every
// scene start; effects off holds from the manager's Awake, before anything of the scene starts.
// Muting the music keeps its sources running silently; effects off only stops new effects from
// starting. Every play restarts its source from the beginning, except the two hit sounds, which
// restart at most once until they have played to their end (rapid hits).
//
// The scene builder (scenes/SoundParts) makes the sources and sets the references below.
#include <cstdint>

#include "engine/Engine.h"

namespace eng {
class AudioSource;
}

namespace rb {

class SoundM : public eng::Component {
public:
    /// The live sound manager of this scene; null when there is none.
    static SoundM* instance;

    // --- music sources (scene data) ---
    eng::Ref<eng::AudioSource> bgmSound01;     ///< run track 1
    eng::Ref<eng::AudioSource> bgmSound02;     ///< run track 2
    eng::Ref<eng::AudioSource> bgmSound03;     ///< run track 3
    eng::Ref<eng::AudioSource> bgmSoundLobby;  ///< the lobby's track

    // --- effect sources (scene data) ---
    eng::Ref<eng::AudioSource> attSound;       ///< a sword hit
    eng::Ref<eng::AudioSource> attSound01;     ///< the other sword hit
    eng::Ref<eng::AudioSource> stepSound;      ///< a footstep of the running girl
    eng::Ref<eng::AudioSource> uISound;        ///< screen and menu buttons
    eng::Ref<eng::AudioSource> uISoundButton;  ///< reward and action buttons
    eng::Ref<eng::AudioSource> coinSound;      ///< a coin picked up
    eng::Ref<eng::AudioSource> coinSound01;    ///< gold paid out
    eng::Ref<eng::AudioSource> itemEat;        ///< an item taken
    eng::Ref<eng::AudioSource> suJump;         ///< the super jump

    // --- option-screen marks (scene data; either may be absent) ---
    eng::Ref<eng::GameObject> soundOff;     ///< shown while effects are off
    eng::Ref<eng::GameObject> bgmSoundOff;  ///< shown while music is off

    // --- settings ---
    int32_t bgmSoundOnOffNum = 0;  ///< 1 = music off; mirror of "bgmSoundOnOffNum"
    int32_t soundOnOffNum = 0;     ///< 1 = effects off; mirror of "soundOnOffNum"
    bool soundMute = false;        ///< effects are off
    bool attSoundCount = false;    ///< attSound was restarted while playing
    bool attSoundCount01 = false;  ///< attSound01 was restarted while playing

    // --- lifecycle ---
    void Awake() override;      ///< becomes instance if none lives; reads both settings
    void Start() override;      ///< applies both settings and starts the scene's music
    void OnDestroy() override;  ///< clears instance when it is this one

    // --- settings operations (the option screen's buttons) ---
    void BGMMute();    ///< toggles the music (saved), then the button sound unless effects are off
    void SoundMute();  ///< toggles the effects (saved); the button sound when they come back on

    // --- effects (each does nothing while effects are off) ---
    void UISound();        ///< screen changes, menus, slots, the power choice
    void UISoundButton();  ///< rewards, ads, the roulette spin
    void AttSound();       ///< a sword hit, with the restart rule
    void AttSound01();     ///< the other sword hit, with its own restart flag
    void ItemEat();        ///< an item monster taken
    void SuJump();         ///< the super-jump monster
    void CoinSound();      ///< a coin picked up
    void CoinSound01();    ///< gold paid out
    void StepSound();      ///< a footstep (the run animation's event)

    /// The music source that plays in this scene now (null while music is off or none started).
    eng::AudioSource* PlayingMusic() const;

private:
    void ReadSettings(bool complain);  // the two settings from the store, soundMute with them
    void SetMusicMuted(bool muted);
    void StartSceneMusic();
    void PlayEffect(const eng::Ref<eng::AudioSource>& source);
    void PlayHit(const eng::Ref<eng::AudioSource>& source, bool& restarted);
};

}  // namespace rb
