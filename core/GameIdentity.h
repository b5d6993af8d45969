#pragma once
// The game's name and needs, handed to the engine, which knows no game: the names of the data
// folder, the mark of the preference store, and what the texts need of a font (Latin, Hangul,
// kana and kanji, for English, Korean and Japanese). The application applies it first thing, and
// so do the tests that build the game's scenes.

namespace rb {

/// The game's name: the window's caption and the data folder's.
inline constexpr const char* kGameTitle = "Runblade";
/// Marks a database file as this game's preference store ("RBPF").
inline constexpr int kStoreMark = 0x52425046;

/// Tells the engine all of the above. Call before the data folder, the store or a font is used.
void ApplyGameIdentity();

}  // namespace rb
