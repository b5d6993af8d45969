#pragma once
// TextCatalogue: every text the game shows, each under a key, in its three languages. Labels
// name their text by key (LocalizedText), and the translator's table lists the catalogue.
//
// Keys: an entry of a numbered table is the table's name, a dot and the index
// ("systemText.12", "weaponTitle.3"); a caption or one of the game's own lines is its name
// ("rwText", "title"); the random map's name is "randomMapText". Entries that are empty in every
// language are not texts and have no key.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "text/TextTables.h"

namespace rb::texts {

struct KeyedText {
    std::string key;
    std::array<std::string, kLanguageCount> text;  ///< by language number
};

/// Every keyed text, table by table in index order, then the captions and the game's own lines.
std::span<const KeyedText> AllTexts();
/// The text under `key`, or null when there is none.
const KeyedText* FindText(std::string_view key);
/// The key of entry `index` of a numbered table: TableKey("systemText", 12) is "systemText.12".
std::string TableKey(std::string_view table, int index);

}  // namespace rb::texts
