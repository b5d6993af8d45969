#pragma once
// What the backdrop controller takes from the other parts of the game: the stage manager's map
// and mode and its monster choice (run), the map's name from the text tables and the stage bar's
// redraw (lobby). Kept apart so the controller reads as its own algorithm.
#include <string>

namespace rb::BGStage {

struct Info {
    int mapLevel = 0;           ///< the map of this run, from 0
    bool infiniteMode = false;  ///< an infinite-challenge run
};

/// The stage manager's map and mode (map 0 of a normal run without a stage manager).
Info Read();
/// Has the stage manager choose the monster kinds of map `map`.
void MonsterSet(int map);
/// The name the lobby shows for map `bgNum`: its own name, or "<bgNum + 1>. <random map>" for a
/// map beyond the defined backdrops (or without a name of its own), in the current language.
std::string MapName(int bgNum, bool random);
/// Redraws the lobby's stage bar for the map on display.
void StageBarSet();

}  // namespace rb::BGStage
