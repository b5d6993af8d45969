#pragma once
// The game's texts in its three languages, as data: one row per text, its English, Korean and
// Japanese forms side by side, so a translator reads a table and a missing form stands out.
// A text holding "{###}" is a template whose caller puts a value in its place; '\n' breaks a line.
// A row empty in all three languages is an unused entry of its table, not a text.
//
// TranslationManager copies one column of these rows into its tables; TextCatalogue gives every
// text a key for the labels and the translator's listing.
#include <array>
#include <span>
#include <string_view>

namespace rb::texts {

/// Language numbers, as saved under "TransNum".
inline constexpr int kEnglish = 0;
inline constexpr int kKorean = 1;
inline constexpr int kJapanese = 2;
inline constexpr int kLanguageCount = 3;

/// One text in every language, indexed by language number.
using Trio = std::array<std::string_view, kLanguageCount>;

/// A text known by name (a caption of a screen, or one of the game's own lines).
struct NamedText {
    std::string_view name;
    Trio text;
};

// --- indexed tables: row n is entry n ---
std::span<const Trio> SystemTexts();           ///< messages 0..39 (32..39 empty)
std::span<const Trio> SwordNames();            ///< sword ids 0..59 (58, 59 empty)
std::span<const Trio> ArtifactNames();         ///< artifact ids 0..19
std::span<const Trio> ArtifactDescriptions();  ///< artifact ids 0..19
std::span<const Trio> ArtifactUnits();         ///< unit after the per-level figure ("" for none)
std::span<const float> ArtifactPerLevel();     ///< what one level adds, in the unit above
std::span<const Trio> PowerDescriptions();     ///< the eight in-run powers
std::span<const Trio> QuestDescriptions();     ///< the eight quest goals
std::span<const Trio> MapNames();              ///< maps 0..13 (7..13 empty)
const Trio& RandomMapName();                   ///< the name of a map drawn at random
std::span<const Trio> TutorialTexts();         ///< tutorial steps 0..13 (8 and 13 empty)
std::span<const Trio> CostumeNames();          ///< costume ids 0..9
std::span<const Trio> CostumeDescriptions();   ///< costume ids 0..9

// --- named texts ---
std::span<const NamedText> LobbyCaptions();  ///< fixed captions of the lobby's screens
/// Fixed captions of the run's screens. guide03Text is not here: it is made from message 26.
std::span<const NamedText> GameCaptions();
/// The game's own lines beyond the tables above: the title card, the HUD's tokens, the save
/// notices. A screen that needs a new line adds its row here, in all three languages.
std::span<const NamedText> GameTexts();

}  // namespace rb::texts
