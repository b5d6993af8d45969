#pragma once
// The economy's links to other subsystems, one small function each: the sword shop's reference
// price, the roulette's reward multiplier, the texts of the translation tables, the lobby's info
// box, the sounds, and what a coin needs of the run (the stage's coin value, the gold power,
// the magnet and the star, the girl, the artifact and costume bonuses). Each reads its subsystem
// where the scene holds it and gives the documented neutral answer where it does not (a scene
// without a sword shop, a test scene).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/BigInt.h"
#include "engine/core/Math.h"
#include "stage/CoinControll.h"

namespace rb::EconomyLinks {

using CoinBonuses = CoinControll::Bonuses;

/// The undiscounted shop price (`orgGold`) of the highest sword reached (`newWeaponId`), as the
/// lobby built its catalogue; 0 where the scene holds no sword shop (the game scene).
BigInt ReferencePrice();
/// The roulette's current reward multiplier (`ad2x01`): 1 or 2; 1 where there is no roulette.
int RouletteMultiplier();
/// Entry `index` of the system texts in the chosen language.
std::string SystemText(int index);
/// `text` with its "{###}" replaced by `value`.
std::string WithValue(std::string_view text, std::string_view value);
/// Shows a short message in the lobby's info box (logged where the scene has none).
void ShowInfo(const std::string& text);
/// The gold-paid-out sound.
void PlayPayoutSound();

// --- the run (game scene) ---
/// The stage's coin value (`enemyGold`); 1, the value of map 0 stage 1, without a stage.
BigInt StageCoinValue();
/// Gold powers chosen this run (`goldUp`); 0 without a stage.
int32_t GoldPowerCount();
/// The magnet item runs (coins fly to the girl).
bool MagnetRunning();
/// The star (invincibility) runs.
bool StarRunning();
/// The girl's feet in world units; empty when the scene has no girl.
std::optional<eng::Vector2> PlayerPoint();
/// The coin bonuses in force this run: artifact levels and the worn costume's gold bonus.
CoinBonuses RunCoinBonuses();
/// A coin was picked up.
void PlayCoinSound();

// --- system text indices used by the economy ---
inline constexpr int kReceivedGold = 12;   ///< "Received {###} gold."
inline constexpr int kNotEnoughGems = 13;  ///< "Not enough gems."
inline constexpr int kReceivedGems = 14;   ///< "Received {###} gems."
inline constexpr int kAddSuffix = 31;      ///< " Add"

}  // namespace rb::EconomyLinks
