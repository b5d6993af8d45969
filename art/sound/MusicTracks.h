#pragma once
// The game's four music loops: three for the run, one for the lobby.
#include "art/sound/ChipTracker.h"

namespace rb::music {

SongDef RunDawn();      ///< run track 1: A minor, 150 bpm, 12.8 s
SongDef RunRush();      ///< run track 2: D minor, 160 bpm, 12.0 s
SongDef RunNight();     ///< run track 3: E minor, 140 bpm, 13.7 s
SongDef LobbyBreeze();  ///< lobby: C major, 120 bpm, 16.0 s, light drums

}  // namespace rb::music
