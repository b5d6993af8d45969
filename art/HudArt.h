#pragma once
// HudArt: the run's screen (category "ui", reference pixels at 20 per unit like UiArt). Pivots are
// centred unless stated. Labels (size in reference pixels):
//   health     "hud_hp_frame" 420x64 (a heart well on the left; a fill's left end goes at x 52
//              from the frame's left edge, vertically centred), fills "hud_hp_fill" (red, below
//              30 %) and "hud_hp_fill_blue" 360x28 (pivot on their left end: scale x to empty
//              them), "hud_heart" 56 (sits in the well)
//   quota      "hud_quota_frame" 420x56, "hud_quota_fill" 364x22 (pivot left, at x 46),
//              "hud_quota_icon" 48 (a horned monster face, sits in the well)
//   experience "hud_exp_frame" 800x30, "hud_exp_fill" 776x14 (pivot left, at x 12)
//   sword bar  "hud_sword_slot", "hud_sword_slot_lit" 88 (the newest sword's slot glows)
//   stage      "hud_stage_banner" 640x110 (ribbon for "Stage n" and the boss warning)
//   clear      on the parchment "panel" (UiArt.h): "clear_stars" 420x150 (three stars on its top
//              edge), "clear_reward_frame" 420x96 (a gem
//              on the left, the reward text to its right), "clear_next_button" 340x104 and
//              "clear_next_button_pressed" (an arrow at the right end: kNextArrow*; the caption
//              goes left of it)
//   failure    on "panel_dark": "fail_heart" 140 (a cracked heart on its top edge)
//   tutorial   "hint_balloon" 440x180 (pivot at its tail's tip, lower left), "hint_finger"
//              96x128 (pivot at the fingertip, top)
//   warning    "screen_flash_red" 320x180: red edges, clear middle; stretch it over the screen
//   thunder    "thunder_cover" 120: the dark disc over the "thunder" button while it cools down
//   items      "hud_magnet", "hud_star" 80: the running magnet and star, shown while they last
//   pause      the "pause" button (UiArt.h) opens "panel_dark_small" with round buttons
//              carrying "icon_play" (resume), "icon_home", "icon_retry" 72 (white glyphs)
#include <vector>

#include "art/Sketch.h"

namespace art {

// The next-stage button: its width and its arrow's place (reference pixels).
inline constexpr int kNextButtonWidth = 340;
inline constexpr float kNextArrowWidth = 64;  ///< the arrow, from tail to tip
inline constexpr float kNextArrowRight = 26;  ///< from the arrow's tip to the button's right edge

std::vector<ArtPiece> HudPieces();

}  // namespace art
