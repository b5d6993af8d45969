#pragma once
// The sound manager of a scene: SoundM with its four music sources and nine effect sources, each
// playing its clip of the sound book, and the girl's footsteps tied to her run animation.
#include "engine/Engine.h"

namespace eng {
class Button;
}

namespace rb {

class SoundM;

namespace SoundParts {

/// The scene's mix: the two categories' gains and the sources' volumes, 0..1. The music sits
/// near -16 LUFS alone in the lobby and near -18.5 LUFS in a run, where the effects of a fight
/// bring the whole to about -16 LUFS with the music still heard under them.
struct Def {
    // --- categories (the mixer's buses) ---
    float musicBus = 1.0f;
    float effectsBus =
        0.5f;  ///< effects come thick in a fight: the bus keeps them beside the music
    // --- music ---
    float musicVolume = 0.6f;        ///< the three run tracks
    float lobbyMusicVolume = 0.68f;  ///< the lobby's track, heard alone
    // --- effects ---
    float effectVolume = 0.8f;  ///< hits, items, the super jump, gold paid out
    float uiVolume = 0.6f;  ///< menu and action buttons: bright square tones, loud for their size
    float stepVolume = 0.35f;  ///< footsteps come four times a second: kept low
    float coinVolume = 0.6f;   ///< a row of coins rings in quick succession
};

/// A "SoundM" object with its sources as children, in the current scene. With a `figure` (an
/// object holding the girl's Animator), her run animation's "StepSound" events play the
/// footstep. The option screen's off marks are left for the lobby's screens to set.
SoundM* BuildSound(eng::GameObject* figure = nullptr, const Def& def = {});

/// The option screen's two sound buttons and their "off" marks: the music button toggles the
/// music (BGMMute), the effects button the effects (SoundMute); the marks follow the settings.
void BindOptionButtons(SoundM& sound, eng::Button& music, eng::GameObject* musicOff,
                       eng::Button& effects, eng::GameObject* effectsOff);

}  // namespace SoundParts
}  // namespace rb
