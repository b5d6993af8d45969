#pragma once
// The music of a scene: one looping source that starts with the scene. The player's music
// setting and the sound effects come with the sound manager.
#include "engine/Engine.h"

namespace rb::SceneMusic {

/// A looping source playing the named track of the sound book from the scene's start.
eng::GameObject* Add(const char* track);
/// One of the three run tracks, drawn uniformly.
const char* RandomRunTrack();

}  // namespace rb::SceneMusic
