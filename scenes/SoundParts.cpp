/*
 * Builds the sound manager with one child source per clip, sets the two bus gains, and connects
 * the manager to what triggers it: the run animation's step events and the option screen's
 * buttons. BuildSound comes first, as BindOptionButtons needs the manager it returns. Both kinds
 * of callback look the manager up when they fire, so neither holds a bare pointer to it.
 */
#include "scenes/SoundParts.h"

#include "art/GirlAnimations.h"
#include "art/sound/SoundBook.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "sound/SoundM.h"

namespace rb::SoundParts {

using namespace eng;

namespace {

// Music loops on the music bus, everything else plays once on the effects bus.
Ref<AudioSource> MakeSource(GameObject* parent, const char* clip, float volume, bool music) {
    // The clip's name serves both as the object's name and as the key into the sound book. The
    // source hangs under `parent`, so it belongs to the manager's object.
    GameObject* obj = CreateGameObject(clip, &parent->transform());
    auto* source = obj->AddComponent<AudioSource>();
    source->clip = SoundBook::Get(clip);
    source->volume = volume;
    source->loop = music;
    source->bus = music ? AudioBus::Music : AudioBus::Effects;
    return source->ref<AudioSource>();
}

}  // namespace

SoundM* BuildSound(GameObject* figure, const Def& def) {
    GameObject* obj = CreateGameObject("SoundM");
    auto* sound = obj->AddComponent<SoundM>();
    AudioSystem& mix = Engine::Current().Module<AudioSystem>();
    mix.SetBusGain(AudioBus::Music, def.musicBus);
    mix.SetBusGain(AudioBus::Effects, def.effectsBus);

    sound->bgmSound01 = MakeSource(obj, SoundNames::BgmSound01, def.musicVolume, true);
    sound->bgmSound02 = MakeSource(obj, SoundNames::BgmSound02, def.musicVolume, true);
    sound->bgmSound03 = MakeSource(obj, SoundNames::BgmSound03, def.musicVolume, true);
    sound->bgmSoundLobby = MakeSource(obj, SoundNames::BgmSoundLobby, def.lobbyMusicVolume, true);

    sound->attSound = MakeSource(obj, SoundNames::AttSound, def.effectVolume, false);
    sound->attSound01 = MakeSource(obj, SoundNames::AttSound01, def.effectVolume, false);
    sound->stepSound = MakeSource(obj, SoundNames::StepSound, def.stepVolume, false);
    sound->uISound = MakeSource(obj, SoundNames::UISound, def.uiVolume, false);
    sound->uISoundButton = MakeSource(obj, SoundNames::UISoundButton, def.uiVolume, false);
    sound->coinSound = MakeSource(obj, SoundNames::CoinSound, def.coinVolume, false);
    // Takes effectVolume (0.8 by default), not the coinVolume (0.6) of coinSound, so tuning
    // coinVolume leaves this one unchanged.
    sound->coinSound01 = MakeSource(obj, SoundNames::CoinSound01, def.effectVolume, false);
    sound->itemEat = MakeSource(obj, SoundNames::ItemEat, def.effectVolume, false);
    sound->suJump = MakeSource(obj, SoundNames::SuJump, def.effectVolume, false);

    if (figure) {
        // A figure without an Animator is accepted: the manager is complete, but no animation
        // event plays the footstep.
        if (auto* animator = figure->GetComponent<Animator>()) {
            animator->SetEventHandler(
                art::kStepEvent,
                [] {
                    if (SoundM* s = SoundM::instance) s->StepSound();
                },
                sound);
        }
    }
    return sound;
}

// Either mark may be null, and the manager's reference to it is then left as it was. Bind a pair
// of buttons once: a second call adds second listeners, and two toggles on one click cancel out.
void BindOptionButtons(SoundM& sound, Button& music, GameObject* musicOff, Button& effects,
                       GameObject* effectsOff) {
    if (musicOff) sound.bgmSoundOff = musicOff->ref();
    if (effectsOff) sound.soundOff = effectsOff->ref();
    // The listeners hold a reference rather than a pointer, so a click after the manager is gone
    // does nothing.
    const Ref<SoundM> ref = sound.ref<SoundM>();
    music.onClick.AddListener([ref] {
        if (SoundM* s = ref.Get()) s->BGMMute();
    });
    effects.onClick.AddListener([ref] {
        if (SoundM* s = ref.Get()) s->SoundMute();
    });
}

}  // namespace rb::SoundParts
