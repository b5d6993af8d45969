#pragma once
// UiArt: interface pieces (category "ui"), drawn at their size on the 1280 x 720 reference screen
// (20 pixels per unit, so as world sprites they are 1/20 of their pixel size in units). Pivots are
// centred unless stated. Labels (size in reference pixels):
//   panels    "panel" 900x560 (parchment), "panel_small" 560x340, "panel_dark" 900x560 and
//             "panel_dark_small" 460x200 (translucent, for overlays), "banner" 600x96 (title
//             ribbon), "list_row" 760x120 (shop and quest rows, icon well on the left)
//   buttons   "button_<c>", "button_<c>_pressed" 280x96 and "button_round_<c>", "..._pressed"
//             112x112 for c = green, blue, orange, red, grey (disabled), purple
//   bars      "bar_frame" 400x44 with fills "bar_fill_red|blue|green|yellow" 386x30 that fit its
//             inside (7 px border); "hp_frame" 80x16 with "hp_blue", "hp_red" 70x6 (the health
//             bar's blue and red fills)
//   badges    "badge", "badge_blue" 48 (number badges), "badge_grade" 56 (shield),
//             "badge_new" 56 (burst), "lock" 64
//   slots     "slot", "slot_equipped" (gold glow), "slot_locked", "slot_plate" (the highlight
//             plate under a slot), "slot_trash", all 120x120
//   gauge     "carrot_bar" (pivot at its tip: scaling y empties it towards the tip),
//             "carrot_frame" (the empty gauge behind it, same pivot), "carrot_top" (leaves, pivot
//             at their base: place it on the bar's top, 3 units above the tip); 40 px per unit
//   icons     "coin", "gem", "heart", "summon", "star", "magnet", "check" 64, "arrow_left",
//             "arrow_right" 80, "close" 72, "pause" 88, "gear" 72, "thunder" 120 (the skill)
//   coins     "coin_0".."coin_5": a spinning world coin, 1 unit across at 48 px per unit (the run's
//             coins are the fx strips "coin" and "treasureCoin", EffectArt.h)
// The run's screen (bars, sword bar, stage banner, clear and failure panels, tutorial hints) is
// listed in HudArt.h, the powers and the level-up choice in PowerArt.h, more lobby pieces (menu
// icons, toggles, flags, stage bar, summon gauge, roulette) in LobbyArt.h.
#include <vector>

#include "art/Sketch.h"

namespace art {

std::vector<ArtPiece> UiPieces();

}  // namespace art
