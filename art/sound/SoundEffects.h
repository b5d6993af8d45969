#pragma once
// The game's sound effects, synthesized as mono float signals at 44100 Hz (peak not yet set;
// SoundBook scales and names them). Each starts and ends at silence.
#include <vector>

namespace rb::sfx {

std::vector<float> SwordHitBright();  ///< 0.28 s: crisp strike with a metallic ring
std::vector<float> SwordHitHeavy();   ///< 0.30 s: a slash whoosh into a duller impact
std::vector<float> Footstep();        ///< 0.09 s: a soft low thump
std::vector<float> MenuBlip();        ///< 0.10 s: two-note blip of a screen or menu button
std::vector<float> ButtonPress();     ///< 0.19 s: rising three-note press of an action button
std::vector<float> CoinPickup();      ///< 0.40 s: the two-note coin ping
std::vector<float> GoldPayout();      ///< 0.75 s: a cascade of coins being paid out
std::vector<float> ItemTaken();       ///< 0.45 s: a bright rising arpeggio
std::vector<float> SuperJump();       ///< 0.70 s: a long rising sweep

}  // namespace rb::sfx
