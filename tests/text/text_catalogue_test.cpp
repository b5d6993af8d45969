// The text tables as data: every text in all three languages, templates alike in each, the
// tables' unused entries where the readers expect them, and one key per text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "text/TextCatalogue.h"
#include "text/TextTables.h"
#include "text/TranslationManager.h"

namespace rb::texts {
namespace {

int Placeholders(std::string_view s) {
    int n = 0;
    for (size_t at = s.find("{###}"); at != std::string_view::npos; at = s.find("{###}", at + 1))
        ++n;
    return n;
}

TEST(TextCatalogue, EveryTextHasAllThreeLanguages) {
    ASSERT_FALSE(AllTexts().empty());
    for (const KeyedText& t : AllTexts()) {
        EXPECT_FALSE(t.text[kEnglish].empty()) << t.key << ": no English";
        EXPECT_FALSE(t.text[kKorean].empty()) << t.key << ": no Korean";
        EXPECT_FALSE(t.text[kJapanese].empty()) << t.key << ": no Japanese";
    }
}

TEST(TextCatalogue, ATemplateHasAsManyPlaceholdersInEveryLanguage) {
    for (const KeyedText& t : AllTexts()) {
        const int n = Placeholders(t.text[kEnglish]);
        EXPECT_EQ(Placeholders(t.text[kKorean]), n) << t.key;
        EXPECT_EQ(Placeholders(t.text[kJapanese]), n) << t.key;
    }
}

TEST(TextCatalogue, EveryKeyNamesOneText) {
    std::set<std::string_view> keys;
    for (const KeyedText& t : AllTexts()) {
        EXPECT_TRUE(keys.insert(t.key).second) << t.key << " twice";
        EXPECT_EQ(FindText(t.key), &t) << t.key;
    }
    EXPECT_EQ(FindText("systemText.32"), nullptr);
    EXPECT_EQ(FindText("weaponTitle.58"), nullptr);
}

// A sentence closes once: no doubled full stop in any language ("..." stays an ellipsis), and no
// space before a closing mark.
TEST(TextCatalogue, NoTextDoublesOrSpacesItsClosingMark) {
    const auto doubled = [](std::string_view s) {
        if (s.find("。。") != std::string_view::npos || s.find("、、") != std::string_view::npos)
            return true;
        for (size_t at = s.find(".."); at != std::string_view::npos; at = s.find("..", at + 3))
            if (at + 2 >= s.size() || s[at + 2] != '.') return true;
        return false;
    };
    const auto spaced = [](std::string_view s) {
        for (std::string_view mark : {" .", " ,", " !", " ?", " 。", " 、", "　。"})
            if (s.find(mark) != std::string_view::npos) return true;
        return false;
    };
    for (const KeyedText& t : AllTexts())
        for (int l = 0; l < kLanguageCount; ++l) {
            EXPECT_FALSE(doubled(t.text[l])) << t.key << " language " << l << ": " << t.text[l];
            EXPECT_FALSE(spaced(t.text[l])) << t.key << " language " << l << ": " << t.text[l];
        }
}

std::set<size_t> Rows(size_t from, size_t to) {  // from .. to - 1
    std::set<size_t> rows;
    for (size_t i = from; i < to; ++i) rows.insert(i);
    return rows;
}

// The readers index the tables by number: a row lost or added in the middle would shift every
// later name, so the filled length and the unused rows are fixed.
TEST(TextTables, RowsAndUnusedEntriesAreWhereTheReadersExpectThem) {
    struct Case {
        const char* table;
        std::span<const Trio> rows;
        size_t filled;
        size_t capacity;
        std::set<size_t> unused;  // rows empty in every language
    };
    const Case cases[] = {
        {"systemText", SystemTexts(), 40, TranslationManager::kSystemTextSize, Rows(32, 40)},
        {"weaponTitle", SwordNames(), 60, TranslationManager::kWeaponTitleSize, {58, 59}},
        {"skillName", ArtifactNames(), 20, TranslationManager::kSkillSize, {}},
        {"skillDescription", ArtifactDescriptions(), 20, TranslationManager::kSkillSize, {}},
        {"gameSkillPer01", ArtifactUnits(), 20, TranslationManager::kSkillSize, {8, 14, 15, 16}},
        {"gameSkillDescription", PowerDescriptions(), 8, TranslationManager::kGameSkillSize, {}},
        {"questDescription", QuestDescriptions(), 8, TranslationManager::kQuestSize, {}},
        {"mapNameText", MapNames(), 14, TranslationManager::kMapNameSize, Rows(7, 14)},
        {"tutorialText", TutorialTexts(), 14, TranslationManager::kTutorialSize, {8, 13}},
        {"costumeName", CostumeNames(), 10, TranslationManager::kCostumeSize, {}},
        {"costumeDescription", CostumeDescriptions(), 10, TranslationManager::kCostumeSize, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_EQ(c.rows.size(), c.filled);
        EXPECT_LE(c.filled, c.capacity);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(c.rows[i][kEnglish].empty(), c.unused.count(i) == 1) << "row " << i;
    }
    EXPECT_EQ(ArtifactPerLevel().size(), 20u);
}

TEST(TextTables, SwordNamesAreDistinctInEveryLanguage) {
    for (int l = 0; l < kLanguageCount; ++l) {
        std::set<std::string_view> seen;
        for (size_t id = 0; id < 58; ++id)
            EXPECT_TRUE(seen.insert(SwordNames()[id][l]).second)
                << "sword " << id << " language " << l;
    }
}

}  // namespace
}  // namespace rb::texts
