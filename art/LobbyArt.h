#pragma once
// LobbyArt: lobby pieces that UiArt does not have (category "ui", reference pixels at 20 per
// unit, pivots centred unless stated). Labels (size in reference pixels):
//   menu icons  88, drawn on the round menu buttons: "icon_swords" (sword collection),
//               "icon_artifact", "icon_quest", "icon_shop" (costumes and offers), "icon_battle"
//               (stage screen), "icon_roulette"; options: "icon_sound", "icon_music",
//               "icon_language" (the home and resume glyphs are in HudArt.h)
//   toggles     "toggle_on", "toggle_off" 140x72 (option switches)
//   flags       "flag_en", "flag_ko", "flag_ja" 120x80 (the language screen's choices)
//   stage bar   "stage_node" (cleared), "stage_node_current" (lit), "stage_node_locked" 120,
//               "stage_path" 96x24 (the dotted path between two nodes)
//   summoning   "summon_frame" 360x40 with "summon_fill" 346x26 (pivot on its left end); the
//               summon button is "button_purple" with the "summon" icon (UiArt.h)
//   roulette    "roulette_wheel" 400 (six pieces, the first centred at the top, clockwise),
//               "roulette_pointer" 64x96 (pivot at its tip, pointing down); the turning wheel's
//               parts: "roulette_rim" 440, "roulette_piece" 190 (one sixth, white for tinting,
//               apex at the bottom centre), "roulette_line" 10x186, "roulette_hub" 80
//   covers      "loading_spinner" 96 (white dots round a ring: turn it), "hint_tap" 120 (rings
//               under the tutorial's finger), "rays" 320 (golden rays behind a new sword or a
//               reward: turn it slowly)
// Panels, buttons, badges, arrows, locks, slots and shop rows are in UiArt.h.
#include <vector>

#include "art/Sketch.h"

namespace art {

std::vector<ArtPiece> LobbyPieces();

}  // namespace art
