#pragma once
// The economy's links to other subsystems, one small function each: the sword shop's reference
// price, the roulette's reward multiplier, the texts of the translation tables, the lobby's info
// box and the pay-out sound. Each reads its subsystem where the scene holds it and gives the
// documented neutral answer where it does not (a scene without a sword shop, a test scene).
#include <string>
#include <string_view>

#include "core/BigInt.h"

namespace rb::EconomyLinks {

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

// --- system text indices used by the economy ---
inline constexpr int kReceivedGold = 12;   ///< "Received {###} gold."
inline constexpr int kNotEnoughGems = 13;  ///< "Not enough gems."
inline constexpr int kReceivedGems = 14;   ///< "Received {###} gems."
inline constexpr int kAddSuffix = 31;      ///< " Add"

}  // namespace rb::EconomyLinks
