#pragma once
// The game's scene names. "Start" and "Awake" are the start-up scene under its two names: "Start"
// after a language change, "Awake" after a snapshot import (which creates the save store anew).
namespace rb::SceneNames {

inline constexpr char Start[] = "Start";  ///< start-up scene (first launch, language change)
inline constexpr char Awake[] = "Awake";  ///< start-up scene after a snapshot import
inline constexpr char Lobby[] = "Lobby";  ///< sword collection, shops and stage choice
inline constexpr char Game[] = "Game";    ///< a run

}  // namespace rb::SceneNames
