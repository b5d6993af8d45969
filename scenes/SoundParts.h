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

/// Volumes of the scene's sources, 0..1.
struct Def {
    float musicVolume = 0.55f;
    float effectVolume = 0.8f;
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
