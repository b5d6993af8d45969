#pragma once
// Every save key of the game, in one place: no other file spells a key. Plain keys are constants,
// indexed keys are functions that append the index in decimal without leading zeros
// (SaveKeys::ItemSlot(3) is "itemSlot3"; the costume literal itself ends in 0, so
// SaveKeys::BuyCostumeSet(3) is "buyCostumeSet03").
//
// Every key holds a big number written through WriteJson::SetBigInt and read through GetBigInt
// (absent reads 0), except SeverLoad, an integer preference that only the store touches.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace rb::SaveKeys {

// --- progress and position ---
inline constexpr char MapLevel[] = "mapLevel";            ///< furthest map reached, from 0
inline constexpr char StageLevelMax[] = "stageLevelMax";  ///< furthest stage on that map, 1..10
inline constexpr char StageLevel[] = "stageLevel";        ///< stage of the next normal run
inline constexpr char CurrentBgNum[] = "currentBgNum";    ///< map chosen with the lobby's arrows
inline constexpr char RanBgNum[] = "ranBgNum";  ///< backdrop drawn beyond the defined ones
inline constexpr char StageClearCheck[] =
    "stageClearCheck";  ///< a first clear since the lobby started
inline constexpr char InfiniteModeOn[] = "infiniteModeOn";  ///< next game scene is an infinite run
inline constexpr char InfiniteModeLevel[] =
    "infiniteModeLevel";                          ///< infinite-challenge level, 1 and up
inline constexpr char BossHpInf[] = "bossHpInf";  ///< boss hit points left at the last death

// --- currencies ---
inline constexpr char Gold[] = "Gold";          ///< gold, big number
inline constexpr char Sapphire[] = "sapphire";  ///< gems, 32-bit

// --- sword collection ---
inline constexpr char FirstOpen[] = "firstOpen";              ///< first-launch set-up done (9999)
inline constexpr char FirstOpen01[] = "firstOpen01";          ///< slots 12..17 cleared once
inline constexpr char ItemSlotsLength[] = "itemSlotsLength";  ///< number of inventory slots
inline constexpr char MaxWeaponNum[] = "maxWeaponNum";  ///< sword id equipped (9999: strongest)
inline constexpr char MaxWeaponSlot[] =
    "maxWeaponSlot";                                  ///< slot of the equipped sword (9999: none)
inline constexpr char NewWeaponId[] = "newWeaponId";  ///< highest sword id reached
inline constexpr char SummonPoint[] = "summonPoint";  ///< summon points available
inline constexpr char SummonSec[] = "summonSec";      ///< seconds counted towards the next point
inline constexpr char TimeStampLocal[] =
    "TimeStampLocal";  ///< last summon-timer save, s since 1970
inline constexpr char BonusSummonPoint[] =
    "bonusSummonPoint";                               ///< summon points won on the roulette
inline constexpr char MergeButton[] = "mergeButton";  ///< merge button unlocked

std::string ItemSlot(int slot);      ///< "itemSlot" + slot: sword id in the slot, 9999 empty
std::string WeaponAtk(int swordId);  ///< "weaponAtk" + id: attack of an owned sword
std::string ItemLevel(int swordId);  ///< "itemLevel" + id: shop purchase level of the sword

// --- artifacts and costumes ---
inline constexpr char ClothId[] = "clothId";  ///< costume worn: 0 none, k + 2 for costume k

std::string SkillLevel(int artifact);    ///< "SkillLevel" + artifact (0..19): its level
std::string BuyCostumeSet(int costume);  ///< "buyCostumeSet0" + costume (0..9): owned

// --- rewards, advertisements, quests ---
inline constexpr char AdLimit[] = "adLimit";      ///< roulette ad stock before the spin
inline constexpr char AdLimit01[] = "adLimit01";  ///< roulette ad stock after the spin
inline constexpr char TimeStampLocalAD[] =
    "TimeStampLocalAD";  ///< last ad-stock refill, s since 1970
inline constexpr char TimeStampLocalAD02[] = "TimeStampLocalAD02";  ///< last gem-ad reward
inline constexpr char TimeStampLocalAD03[] = "TimeStampLocalAD03";  ///< last gold-ad reward
inline constexpr char AdRemove[] = "adRemove";  ///< ads removed, six extra slots
inline constexpr char AdInterstitialCount[] = "adInterstitialCount";  ///< interstitial counter

std::string QuestPoint(int quest);  ///< "questPoint" + quest (0..7): that quest's counter

// --- settings and lobby state ---
inline constexpr char FirstLog[] = "firstLog";  ///< language chosen at the first launch
inline constexpr char TransNum[] = "TransNum";  ///< 0 English, 1 Korean, 2 Japanese
inline constexpr char BgmSoundOnOffNum[] = "bgmSoundOnOffNum";  ///< music off (1)
inline constexpr char SoundOnOffNum[] = "soundOnOffNum";        ///< sound effects off (1)
inline constexpr char TutoNum[] = "tutoNum";                    ///< tutorial step, 0..13
inline constexpr char ReviewCount[] = "reviewCount";            ///< review page opened (10)
inline constexpr char ReviewCount01[] = "reviewCount01";        ///< lobby starts towards the prompt

// --- ranges ---
// What each key may hold. A value read outside its range (a damaged store, an edited snapshot) is
// brought to the nearer end where it is read, and logged once; `save import` refuses a snapshot
// with such a value unless forced. An absent key still reads 0. Maps and levels are capped far
// beyond what play reaches, so that no stored number can make a run's arithmetic explode. Keys
// whose readers give a value out of range a meaning of their own are not listed: a slot or
// equipped sword that names no sword is empty, a language not ours is English, a tutorial step
// not known starts the tutorial again.

/// Inclusive bounds of a key's values; kUnbounded as `max`: a big number with no upper end.
struct Range {
    int64_t min = 0;
    int64_t max = 0;
};
inline constexpr int64_t kUnbounded = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
inline constexpr int64_t kMaxMap = 999;             ///< furthest map a store may hold
inline constexpr int64_t kMaxInfiniteLevel = 9999;  ///< highest infinite-challenge level
inline constexpr int64_t kMaxItemLevel = 999;       ///< highest shop purchase level of a sword
inline constexpr int64_t kEmptyMark = 9999;         ///< the first-launch marker

/// A key (or, with `indexed`, a literal followed by a decimal index) and its range.
struct KeyRange {
    const char* key;
    Range range;
    bool indexed = false;
};
inline constexpr KeyRange kRanges[] = {
    // progress and position
    {MapLevel, {0, kMaxMap}},
    {StageLevelMax, {1, 10}},
    {StageLevel, {1, 10}},
    {CurrentBgNum, {0, kMaxMap}},
    {RanBgNum, {0, kMaxMap}},
    {StageClearCheck, {0, 1}},
    {InfiniteModeOn, {0, 1}},
    {InfiniteModeLevel, {1, kMaxInfiniteLevel}},
    {BossHpInf, {0, kUnbounded}},
    // currencies
    {Gold, {0, kUnbounded}},
    {Sapphire, {0, kInt32Max}},
    // sword collection
    {FirstOpen, {0, kEmptyMark}},
    {FirstOpen01, {0, 1}},
    {ItemSlotsLength, {0, 64}},
    {"weaponAtk", {0, kUnbounded}, true},
    {NewWeaponId, {0, 57}},
    {"itemLevel", {0, kMaxItemLevel}, true},
    {SummonPoint, {0, kInt32Max}},
    {SummonSec, {0, kInt32Max}},
    {TimeStampLocal, {0, kInt32Max}},
    {BonusSummonPoint, {0, kInt32Max}},
    {MergeButton, {0, 1}},
    // artifacts and costumes
    {"SkillLevel", {0, 99}, true},
    {ClothId, {0, 11}},
    {"buyCostumeSet0", {0, 1}, true},
    // rewards, advertisements, quests
    {"questPoint", {0, kInt32Max}, true},
    {AdLimit, {0, 7}},
    {AdLimit01, {0, 7}},
    {TimeStampLocalAD, {0, kInt32Max}},
    {TimeStampLocalAD02, {0, kInt32Max}},
    {TimeStampLocalAD03, {0, kInt32Max}},
    {AdRemove, {0, 1}},
    {AdInterstitialCount, {0, kInt32Max}},
    // settings and lobby state
    {FirstLog, {0, 1}},
    {BgmSoundOnOffNum, {0, 1}},
    {SoundOnOffNum, {0, 1}},
    {ReviewCount, {0, 10}},
    {ReviewCount01, {0, 100}},
};

/// The range of `key` from kRanges; nothing for a key the game does not know.
std::optional<Range> RangeOf(std::string_view key);

// --- store control ---
/// Integer preference (not a big number): 1 while a snapshot waits to be imported, else 0.
inline constexpr char SeverLoad[] = "SeverLoad";

}  // namespace rb::SaveKeys
