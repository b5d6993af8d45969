/*
 * Picks the language, copies that column of the text tables into the component's arrays and writes
 * the scene's captions. The work runs once per component, from Start or earlier when a static text
 * lookup needs the language first. Lookups by key read the shared catalogue rather than the
 * arrays, and take only the language from the live component. Changing the language does not
 * refresh anything in place: the number is saved and the Start scene is loaded, where the stored
 * choice is read again.
 */
#include "text/TranslationManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <span>

#include "core/SaveKeys.h"
#include "core/SceneNames.h"
#include "core/WriteJson.h"
#include "engine/platform/Platform.h"
#include "text/TextCatalogue.h"
#include "text/TextTables.h"

namespace rb {

using namespace eng;

TranslationManager* TranslationManager::instance = nullptr;

namespace {

constexpr std::string_view kPlaceholder = "{###}";

// The device's language as a lower-case code ("ko", "ja", "en", ...): the one place that asks
// the platform, so a change in how the platform names locales stays here.
std::string SystemLanguageCode() {
    std::string code = Platform::systemLanguageCode();
    // Keeps what stands before the first separator: "ko-KR" and "ko_KR" both give "ko". Without a
    // separator find_first_of returns npos and the whole code is kept.
    code = code.substr(0, code.find_first_of("-_."));
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return code;
}

// Copies up to the shorter of the two lengths: 40 rows into a table of 100 leave entries 40 to 99
// as they were. The column is taken as it stands, without the fallback to English that TextIn
// makes. `language` indexes the row unchecked, so it must be 0, 1 or 2.
template <size_t N>
void Fill(std::array<std::string, N>& table, std::span<const texts::Trio> rows, int language) {
    const size_t n = std::min(N, rows.size());
    for (size_t i = 0; i < n; ++i) table[i] = rows[i][language];
}

std::string TextIn(const texts::KeyedText& t, int language) {
    // A form missing in one language shows the English one rather than nothing (the catalogue
    // test keeps this from happening).
    const std::string& s = t.text[language];
    return s.empty() ? t.text[texts::kEnglish] : s;
}

// A key without a text is a fault of the caller: logged once per key, shown as the key.
void ReportMissingKey(std::string_view key) {
    static std::set<std::string, std::less<>> reported;
    // insert reports true only when the key was not yet in the set, which limits the log to one
    // line per key even if a label asks every frame.
    if (reported.insert(std::string(key)).second)
        spdlog::error("TRANS: no text under the key \"{}\"", key);
}

using Lobby = TranslationManager::LobbyCaptions;
using Game = TranslationManager::GameCaptions;

struct LobbyField {
    const char* key;
    Ref<Text> Lobby::*field;
};
// Pairs a catalogue key with the member that shows it. A new lobby caption needs both a field in
// LobbyCaptions and a row here, or WriteCaptions passes it by.
constexpr LobbyField kLobbyFields[] = {
    {"openingDescriptionText", &Lobby::openingDescriptionText},
    {"adDiaText", &Lobby::adDiaText},
    {"autoMergeText", &Lobby::autoMergeText},
    {"adRemoveText", &Lobby::adRemoveText},
    {"dia800Text", &Lobby::dia800Text},
    {"dia4000Text", &Lobby::dia4000Text},
    {"dia15000Text", &Lobby::dia15000Text},
    {"spin2xBonusText", &Lobby::spin2xBonusText},
    {"spin4xBonusText", &Lobby::spin4xBonusText},
    {"spinRwOkText", &Lobby::spinRwOkText},
    {"infModeTitleText", &Lobby::infModeTitleText},
    {"infModeTotalRwText", &Lobby::infModeTotalRwText},
    {"infModeEnterText", &Lobby::infModeEnterText},
    {"infModeTotalRwScreenOnText", &Lobby::infModeTotalRwScreenOnText},
    {"infModeTotalRwScriptText", &Lobby::infModeTotalRwScriptText},
    {"infModeTotalRwOkText", &Lobby::infModeTotalRwOkText},
    {"infModeTotalRwCancleText", &Lobby::infModeTotalRwCancleText},
    {"inGameMenuText", &Lobby::inGameMenuText},
    {"weaponDeleteTitle", &Lobby::weaponDeleteTitle},
    {"weaponDeleteOk", &Lobby::weaponDeleteOk},
    {"weaponDeleteCancle", &Lobby::weaponDeleteCancle},
    {"reviewTitle", &Lobby::reviewTitle},
    {"nextTime", &Lobby::nextTime},
    {"gameExitTitle", &Lobby::gameExitTitle},
    {"gameExitButton", &Lobby::gameExitButton},
};

struct GameField {
    const char* key;
    Ref<Text> Game::*field;
};
constexpr GameField kGameFields[] = {
    {"rwText", &Game::rwText},           {"nextStageText", &Game::nextStageText},
    {"guide01Text", &Game::guide01Text}, {"guide02Text", &Game::guide02Text},
    {"guide03Text", &Game::guide03Text},
};

}  // namespace

// --- lifecycle ---

void TranslationManager::Awake() {
    // Published only when no live one is: the old scene's component, being destroyed, no longer
    // counts, so each scene's own takes over.
    if (!instance || instance->gameObject().isPendingDestroy()) instance = this;
    Platform::KeepScreenOn();
}

void TranslationManager::Start() {
    PrepareTables();
}

void TranslationManager::OnDestroy() {
    // A newer component may already have taken over in Awake while this one was pending
    // destruction; clearing without the test would drop that one.
    if (instance == this) instance = nullptr;
}

void TranslationManager::PrepareTables() {
    if (tablesReady_) return;
    // Set before the work, so a throw below is not followed by another attempt. That is why the
    // catch has to fill the tables itself: later calls return at once.
    tablesReady_ = true;
    try {
        ChooseLanguage();
    } catch (...) {
        InItTrans();  // a first-launch save that fails still leaves every text readable
        throw;
    }
    InItTrans();
}

// The first launch picks the language from the device and stores it; later starts read it.
void TranslationManager::ChooseLanguage() {
    WriteJson* store = WriteJson::instance;
    if (!store) {
        spdlog::error("TRANS: no save store; playing in the system's language, nothing saved");
        curTrans = LanguageOfSystem();
        return;
    }
    firstLog = ToInt32(store->GetBigInt(SaveKeys::FirstLog));
    if (firstLog != 0) {
        const int32_t stored = ToInt32(store->GetBigInt(SaveKeys::TransNum));
        // Only the value in memory is corrected; the stored number stays as it was.
        curTrans = PlayableLanguage(stored);
        if (curTrans != stored)
            spdlog::warn("TRANS: stored language {} is not one of ours; playing in English",
                         stored);
        return;
    }
    // Assigned before the saves, so if one throws, PrepareTables still fills the tables in the
    // chosen language.
    curTrans = LanguageOfSystem();
    if (curTrans == texts::kKorean) spdlog::info("SystemLanguage Korean");
    if (curTrans == texts::kJapanese) spdlog::info("SystemLanguage Japanese");
    store->SetBigInt(SaveKeys::TransNum, BigInt(curTrans));
    // Written after TransNum on purpose: if saving the language throws, FirstLog stays 0 and the
    // next start chooses again instead of reading a number that was not stored.
    store->SetBigInt(SaveKeys::FirstLog, BigInt(1));
}

// --- operations ---

void TranslationManager::InItTrans() {
    // curTrans is public and may hold anything, so it is brought into range before it indexes a
    // row.
    const int l = PlayableLanguage(curTrans);
    const std::span<const float> perLevel = texts::ArtifactPerLevel();
    std::copy_n(perLevel.begin(), std::min<size_t>(perLevel.size(), gameSkillPer.size()),
                gameSkillPer.begin());

    Fill(systemText, texts::SystemTexts(), l);
    Fill(weaponTitle, texts::SwordNames(), l);
    Fill(skillName, texts::ArtifactNames(), l);
    Fill(skillDescription, texts::ArtifactDescriptions(), l);
    Fill(gameSkillPer01, texts::ArtifactUnits(), l);
    Fill(gameSkillDescription, texts::PowerDescriptions(), l);
    Fill(questDescription, texts::QuestDescriptions(), l);
    Fill(mapNameText, texts::MapNames(), l);
    randomMapText = texts::RandomMapName()[l];
    Fill(tutorialText, texts::TutorialTexts(), l);
    Fill(costumeName, texts::CostumeNames(), l);
    Fill(costumeDescription, texts::CostumeDescriptions(), l);
    WriteCaptions();
}

void TranslationManager::WriteCaptions() {
    const int l = PlayableLanguage(curTrans);
    auto write = [l](const Ref<Text>& caption, const char* key) {
        // Unset captions are skipped, and a key without a text is shown as itself.
        if (Text* t = caption.Get()) {
            const texts::KeyedText* text = texts::FindText(key);
            t->text = text ? TextIn(*text, l) : std::string(key);
        }
    };
    // The flag decides which set is written; captions of the other set are left untouched.
    if (lobby)
        for (const LobbyField& f : kLobbyFields) write(lobbyCaptions.*f.field, f.key);
    else
        for (const GameField& f : kGameFields) write(gameCaptions.*f.field, f.key);
}

void TranslationManager::ReStartTranNum(int Num) {
    if (Num < texts::kEnglish || Num > texts::kJapanese) {
        spdlog::error("TRANS: language {} refused: the game has 0 English, 1 Korean and 2 Japanese",
                      Num);
        return;
    }
    // Tested before the load, since restarting without a saved number would not bring up the new
    // language.
    if (!WriteJson::instance) {
        spdlog::error("TRANS: no save store; the language {} cannot be kept", Num);
        return;
    }
    // curTrans is not touched here. The save must come before the load, because the component in
    // the Start scene takes its language from the store.
    WriteJson::instance->SetBigInt(SaveKeys::TransNum, BigInt(Num));
    SceneManager::LoadScene(SceneNames::Start);
}

void TranslationManager::ReStartGame() {
    SceneManager::LoadScene(SceneNames::Start);
}

// --- texts by key ---

std::string TranslationManager::TextOf(std::string_view key) {
    const texts::KeyedText* text = texts::FindText(key);
    if (!text) {
        ReportMissingKey(key);
        return std::string(key);
    }
    // May run PrepareTables on the live component, so the first lookup in a scene can fill the
    // tables and write the captions.
    return TextIn(*text, CurrentLanguage());
}

std::string TranslationManager::SystemText(int index) {
    // A row that is empty in every language, or an index past the table, has no key and comes back
    // as "systemText.N".
    return TextOf(texts::TableKey("systemText", index));
}

std::string TranslationManager::TextOf(std::string_view key, std::string_view value) {
    return ReplacePlaceholder(TextOf(key), value);
}

bool TranslationManager::HasText(std::string_view key) {
    return texts::FindText(key) != nullptr;
}

// Searching resumes after each placeholder in the source text and the inserted value is not
// scanned, so a value containing "{###}" cannot loop. For "Received {###} gems." and "5" the hit
// is at 9: "Received " and "5" are appended, `at` becomes 14, and the next search finds nothing
// and appends " gems.".
std::string TranslationManager::ReplacePlaceholder(std::string_view text, std::string_view value) {
    std::string out;
    out.reserve(text.size() + value.size());
    for (size_t at = 0;;) {
        const size_t hit = text.find(kPlaceholder, at);
        if (hit == std::string_view::npos) {
            out.append(text.substr(at));
            return out;
        }
        out.append(text.substr(at, hit - at)).append(value);
        at = hit + kPlaceholder.size();
    }
}

// --- language ---

int TranslationManager::CurrentLanguage() {
    if (TranslationManager* tm = instance) {
        // Makes sure the choice has been made before curTrans is read; before that it is just the
        // initial 0.
        tm->PrepareTables();
        return PlayableLanguage(tm->curTrans);
    }
    // While FirstLog is 0 no choice has been stored, so TransNum is ignored and the device
    // decides. Nothing is saved on this path.
    if (WriteJson* store = WriteJson::instance; store && store->GetBigInt(SaveKeys::FirstLog) != 0)
        return PlayableLanguage(ToInt32(store->GetBigInt(SaveKeys::TransNum)));
    return LanguageOfSystem();
}

int TranslationManager::LanguageOfSystem() {
    const std::string code = SystemLanguageCode();
    if (code == "ko") return texts::kKorean;
    if (code == "ja") return texts::kJapanese;
    return texts::kEnglish;
}

int TranslationManager::PlayableLanguage(long long stored) {
    // The range is tested on the wide value before the cast, so 4294967297 gives 0 rather than
    // being cut down to 1.
    return stored >= texts::kEnglish && stored <= texts::kJapanese ? static_cast<int>(stored)
                                                                   : texts::kEnglish;
}

}  // namespace rb
