#pragma once
// What the shop and the rewards say and read of the gold manager: the system texts in the
// player's language, the info box (through the gold manager's link; logged where the scene
// wires none), and the roulette's multiplier as the gold labels see it.
#include <string>
#include <string_view>

namespace rb::ShopMessages {

/// Entry `index` of the system texts in the chosen language.
std::string System(int index);
/// `text` with its "{###}" replaced by `value`.
std::string With(std::string_view text, std::string_view value);
/// Shows `text` in the lobby's info box.
void Show(const std::string& text);
/// The roulette's multiplier (`ad2x01`) the gold labels use: 1 or 2; 1 without a roulette.
int RouletteMultiplier();

}  // namespace rb::ShopMessages
