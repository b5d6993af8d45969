/*
 * Plays a scene's music and effects, and keeps the two sound settings in step with the save store,
 * the option marks and the audio sources. Awake claims `instance` and reads the settings, so
 * effect calls are already gated before Start applies them and begins the music. The two toggles
 * each update the field, the store and the mark together. Every effect method checks soundMute and
 * then plays through PlayEffect or PlayHit, which skip a source that is not set.
 */
#include "sound/SoundM.h"

#include <spdlog/spdlog.h>

#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneNames.h"
#include "core/WriteJson.h"
#include "engine/audio/AudioSource.h"

namespace rb {

using namespace eng;

SoundM* SoundM::instance = nullptr;

// =============================================================================================
// Lifecycle

void SoundM::Awake() {
    // A sound manager never removes itself; the first live one answers for the scene.
    if (!instance || instance->gameObject().isPendingDestroy()) instance = this;
    // Components that start before this one may already ask for an effect: the effects setting
    // holds from the moment the manager exists.
    ReadSettings(false);
}

void SoundM::OnDestroy() {
    // Another manager may have taken over in its Awake while this one was pending destruction; its
    // pointer must stay.
    if (instance == this) instance = nullptr;
}

// Without a store the fields keep their values, which start at 0, meaning on. Awake passes false
// and Start true, so a missing store is reported once, not twice.
void SoundM::ReadSettings(bool complain) {
    if (WriteJson* store = WriteJson::instance) {
        bgmSoundOnOffNum = ToInt32(store->GetBigInt(SaveKeys::BgmSoundOnOffNum));
        soundOnOffNum = ToInt32(store->GetBigInt(SaveKeys::SoundOnOffNum));
    } else if (complain) {
        spdlog::error("SOUND: started without a save store; music and effects are on");
    }
    // Only 1 means off. Derived outside the branch, so the flag agrees with the number even
    // without a store.
    soundMute = soundOnOffNum == 1;
}

void SoundM::Start() {
    ReadSettings(true);
    if (bgmSoundOnOffNum == 1) {
        SetShown(bgmSoundOff, true);
        SetMusicMuted(true);
    } else {
        SetShown(bgmSoundOff, false);
        SetMusicMuted(false);
        StartSceneMusic();
    }
    SetShown(soundOff, soundMute);
}

// =============================================================================================
// Settings

void SoundM::BGMMute() {
    // When the scene began with music off, Start played no track, so switching on must start one
    // as well as unmute.
    if (bgmSoundOnOffNum == 1) {
        bgmSoundOnOffNum = 0;
        Saved::Set(SaveKeys::BgmSoundOnOffNum, 0);
        SetShown(bgmSoundOff, false);
        SetMusicMuted(false);
        StartSceneMusic();
    } else {
        bgmSoundOnOffNum = 1;
        Saved::Set(SaveKeys::BgmSoundOnOffNum, 1);
        SetShown(bgmSoundOff, true);
        SetMusicMuted(true);
    }
    if (!soundMute) PlayEffect(uISound);
}

void SoundM::SoundMute() {
    soundOnOffNum = soundOnOffNum == 0 ? 1 : 0;
    Saved::Set(SaveKeys::SoundOnOffNum, soundOnOffNum);
    soundMute = soundOnOffNum == 1;
    SetShown(soundOff, soundMute);
    // Tests the new state: switching effects on is heard, switching them off is silent.
    if (!soundMute) PlayEffect(uISound);
}

// =============================================================================================
// Music

void SoundM::SetMusicMuted(bool muted) {
    for (const Ref<AudioSource>* s : {&bgmSound01, &bgmSound02, &bgmSound03, &bgmSoundLobby})
        if (AudioSource* source = s->Get()) source->mute = muted;
}

// The game scene draws one of its three tracks; the lobby has its own. A track that already
// plays (music switched off and on again) starts over, as every Play does.
void SoundM::StartSceneMusic() {
    const std::string& scene = Engine::Current().activeSceneName();
    AudioSource* track = nullptr;
    if (scene == SceneNames::Game) {
        const Ref<AudioSource>* tracks[] = {&bgmSound01, &bgmSound02, &bgmSound03};
        // The draw is used directly as an index, so it must stay within 0 to 2.
        track = tracks[Random::Range(0, 3)]->Get();
    } else if (scene == SceneNames::Lobby) {
        track = bgmSoundLobby.Get();
    }
    // Any other scene, or a track that is not set, stays without music.
    if (track) track->Play();
}

AudioSource* SoundM::PlayingMusic() const {
    // Checked first because a muted source may still be running and would be taken for audible
    // music.
    if (bgmSoundOnOffNum == 1) return nullptr;
    for (const Ref<AudioSource>* s : {&bgmSound01, &bgmSound02, &bgmSound03, &bgmSoundLobby})
        if (AudioSource* source = s->Get(); source && source->isPlaying()) return source;
    return nullptr;
}

// =============================================================================================
// Effects

void SoundM::PlayEffect(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.Get()) s->Play();
}

// `restarted` belongs to one source and lasts between calls. In a rapid run, hit 1 plays, hit 2
// restarts the sound and sets the flag, and hit 3 is ignored while it still plays. The first hit
// after the end clears the flag and plays again.
void SoundM::PlayHit(const Ref<AudioSource>& source, bool& restarted) {
    AudioSource* s = source.Get();
    if (!s) return;
    if (!s->isPlaying()) {
        restarted = false;
        s->Play();
    } else if (!restarted) {
        restarted = true;
        s->Play();
    }
}

void SoundM::UISound() {
    if (!soundMute) PlayEffect(uISound);
}
void SoundM::UISoundButton() {
    if (!soundMute) PlayEffect(uISoundButton);
}
void SoundM::AttSound() {
    if (!soundMute) PlayHit(attSound, attSoundCount);
}
void SoundM::AttSound01() {
    if (!soundMute) PlayHit(attSound01, attSoundCount01);
}
void SoundM::ItemEat() {
    if (!soundMute) PlayEffect(itemEat);
}
void SoundM::SuJump() {
    if (!soundMute) PlayEffect(suJump);
}
void SoundM::CoinSound() {
    if (!soundMute) PlayEffect(coinSound);
}
void SoundM::CoinSound01() {
    if (!soundMute) PlayEffect(coinSound01);
}
void SoundM::StepSound() {
    if (!soundMute) PlayEffect(stepSound);
}

}  // namespace rb
