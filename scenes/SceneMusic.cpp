/*
 * Sets up a scene's looping music source and picks a run track by chance.
 */
#include "scenes/SceneMusic.h"

#include "art/sound/SoundBook.h"
#include "engine/audio/AudioSource.h"

namespace rb::SceneMusic {

eng::GameObject* Add(const char* track) {
    eng::GameObject* obj = eng::CreateGameObject("Music");
    auto* source = obj->AddComponent<eng::AudioSource>();
    source->clip = SoundBook::Get(track);
    source->loop = true;
    source->volume = 0.6f;
    source->playOnAwake = true;
    return obj;
}

const char* RandomRunTrack() {
    // The range below counts these entries, so a track added here needs its upper bound raised
    // too.
    static constexpr const char* kTracks[] = {SoundNames::BgmSound01, SoundNames::BgmSound02,
                                              SoundNames::BgmSound03};
    return kTracks[eng::Random::Range(0, 3)];
}

}  // namespace rb::SceneMusic
