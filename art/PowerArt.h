#pragma once
// PowerArt: the in-run powers (category "ui", reference pixels at 20 per unit, pivots centred).
//   "power_0" .. "power_7"  112: the power icons by power number (longer-lasting flying swords,
//                           five more flying swords, stronger flying swords, stronger hand sword,
//                           more health, more experience, more gold, health restored). White and
//                           pale grey in a dark well: the renderer colour of the power's group
//                           tints them.
//   "levelup_card", "levelup_card_pressed"  280x380: one choice of the level-up screen; its icon
//                           well is centred 70% up (a ring 168 across), the text area is the
//                           lower 42%
//   "power_popup"           520x128: the power item's pop-up, icon well on the left (centre 64
//                           from the left edge), text to its right
// The level-up screen itself sits on "panel_dark" with the "banner" ribbon (UiArt.h).
#include <vector>

#include "art/Sketch.h"

namespace art {

inline constexpr int kPowerCount = 8;

std::vector<ArtPiece> PowerPieces();

}  // namespace art
