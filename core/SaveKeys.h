#pragma once
// Every save key of the game, in one place: no other file spells a key. Plain keys are constants,
// indexed keys are functions that append the index in decimal without leading zeros
// (SaveKeys::ItemSlot(3) is "itemSlot3"; the costume literal itself ends in 0, so
// SaveKeys::BuyCostumeSet(3) is "buyCostumeSet03").
//
// Every key holds a big number written through WriteJson::SetBigInt and read through GetBigInt
// (absent reads 0), except SeverLoad, an integer preference that only the store touches.
#include <string>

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

// --- store control ---
/// Integer preference (not a big number): 1 while a snapshot waits to be imported, else 0.
inline constexpr char SeverLoad[] = "SeverLoad";

}  // namespace rb::SaveKeys
