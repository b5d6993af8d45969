/*
 * Builds one list of keyed, owned strings from the text tables and answers lookups by key. The
 * list and its index are made together on first use, and are read-only afterwards. Construction
 * has a fixed order: the texts all go in first and the index is filled last, since it refers to
 * strings inside the list.
 */
#include "text/TextCatalogue.h"

#include <unordered_map>
#include <vector>

namespace rb::texts {

namespace {

std::array<std::string, kLanguageCount> Copy(const Trio& t) {
    return {std::string(t[0]), std::string(t[1]), std::string(t[2])};
}

bool IsEmpty(const Trio& t) {
    return t[0].empty() && t[1].empty() && t[2].empty();
}

struct Catalogue {
    std::vector<KeyedText> texts;
    std::unordered_map<std::string_view, size_t> byKey;  // views into texts[i].key

    // A skipped empty row still uses up its number, so a key always matches the row: with row 8
    // empty, the next key ends in ".9".
    void AddTable(std::string_view table, std::span<const Trio> rows) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (!IsEmpty(rows[i]))
                texts.push_back({TableKey(table, static_cast<int>(i)), Copy(rows[i])});
    }
    void AddNamed(std::span<const NamedText> rows) {
        for (const NamedText& row : rows) texts.push_back({std::string(row.name), Copy(row.text)});
    }

    Catalogue() {
        AddTable("systemText", SystemTexts());
        AddTable("weaponTitle", SwordNames());
        AddTable("skillName", ArtifactNames());
        AddTable("skillDescription", ArtifactDescriptions());
        AddTable("gameSkillPer01", ArtifactUnits());
        AddTable("gameSkillDescription", PowerDescriptions());
        AddTable("questDescription", QuestDescriptions());
        AddTable("mapNameText", MapNames());
        texts.push_back({"randomMapText", Copy(RandomMapName())});
        AddTable("tutorialText", TutorialTexts());
        AddTable("costumeName", CostumeNames());
        AddTable("costumeDescription", CostumeDescriptions());
        AddNamed(LobbyCaptions());
        AddNamed(GameCaptions());
        // The run's third guide line: an empty first line, then the bomb-monster hint.
        KeyedText guide03{"guide03Text", {}};
        // Needs at least 27 system rows, as the index is not checked.
        for (int l = 0; l < kLanguageCount; ++l)
            guide03.text[l].append(1, '\n').append(SystemTexts()[26][l]);
        texts.push_back(std::move(guide03));
        AddNamed(GameTexts());
        // The vector is complete: views into its keys stay valid from here on.
        for (size_t i = 0; i < texts.size(); ++i) byKey.emplace(texts[i].key, i);
    }
};

const Catalogue& TheCatalogue() {
    // Built once and kept until program exit, so pointers and spans handed out stay valid between
    // calls.
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

std::span<const KeyedText> AllTexts() {
    return TheCatalogue().texts;
}

const KeyedText* FindText(std::string_view key) {
    const Catalogue& c = TheCatalogue();
    auto it = c.byKey.find(key);
    return it == c.byKey.end() ? nullptr : &c.texts[it->second];
}

std::string TableKey(std::string_view table, int index) {
    return std::string(table) + "." + std::to_string(index);
}

}  // namespace rb::texts
