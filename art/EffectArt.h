#pragma once
// EffectArt: the effect sprites (category "fx"). Single pictures, 40 pixels per unit:
//   "slash"        the swing's trail, a crescent in front of her; pivot on the arc's centre
//   "shadow"       soft shadow under her feet; pivot centred
//   "swordGlow"    white glow the length of a long sword, tinted by the power level; pivot on the
//                  grip, pointing up like the hand sword
//   "swordAura1".."swordAura4"  the four glow layers of the power levels 1 to 4 (same pivot)
//   "blur"         round glow behind a flying sword
//   "shield"       bubble ring around a flying sword
//   "spark"        four-pointed sparkle
//   "hit"          impact burst of a strike
//   "warning"      the warning sign shown for an approaching bomb
//   "swordTrail"   white streak behind a flying sword, 3.2 units: its head (the pivot) on the
//                  right, fading to the left; turn it with the sword, tint it like the glow
//
// Strips (kEffectStrips): labels "<name>_<frame>", all frames of a strip on one canvas with one
// pivot, and a clip of the same name in ArtBook::Clip (sprite keys on the animator's own object;
// ArtBook::Clip(name, path) re-targets it). Sizes are at scale 1:
//   "coin"          monster coin (coin01), 1 unit across, turning; pivot centred
//   "treasureCoin"  treasure coin (coin02: boxes, boss, thunder), larger, with a gem
//   "jumpPad"       0 at rest, 1 sprung (4 units wide, 1.3 high); pivot on its base's middle
//   "slashHit"      hit spark of crossed streaks (eff005), 2 units; centred; shown 2-4x
//   "starHit"       hit spark of a star burst (eff006), same size and use
//   "explosion"     bomb and spike explosion (eff007): flash, fireball, smoke, 7 units; centred
//   "itemFlash"     item pick-up (eff008): a ring and sparkles, 2 units, shown 5x; centred
//   "lightning"     the thunder's bolt (effThunder), 3.4 units high, pivot at its foot, shown
//                   6-8x (it then reaches from the ground to the top of the screen)
//   "bossDeath"     the boss's death burst (bossDeadEff), 10 units; centred
//   "playerDeath"   the girl's fall (deadEff): smoke, dizzy stars, a soul rising; pivot at her feet
//   "starAura"      the star's invincibility around her (starEff), looped; pivot at her feet
#include <string>
#include <vector>

#include "art/Sketch.h"

namespace art {

/// Where the slash sprite's pivot sits on the girl, model space.
inline constexpr eng::Vector2 kSlashCentre{0.3f, 2.7f};

/// An animated effect: its frames and how its clip plays them.
struct FrameStrip {
    const char* name;  ///< label prefix and clip name
    int frames;
    float fps;
    bool loop;  ///< false: the clip holds its last frame (pooled effects remove themselves)
};

inline constexpr FrameStrip kEffectStrips[] = {
    {"coin", 8, 14, true},         {"treasureCoin", 8, 14, true}, {"jumpPad", 2, 3, true},
    {"slashHit", 4, 20, false},    {"starHit", 4, 20, false},     {"explosion", 7, 16, false},
    {"itemFlash", 5, 14, false},   {"lightning", 4, 16, true},    {"bossDeath", 6, 10, false},
    {"playerDeath", 8, 10, false}, {"starAura", 4, 10, true},
};

/// "<name>_<frame>".
inline std::string EffectFrameLabel(const FrameStrip& strip, int frame) {
    return std::string(strip.name) + "_" + std::to_string(frame);
}

std::vector<ArtPiece> EffectPieces();
/// A coin turned frame / frames of half a turn (0 faces the camera), 48 pixels per unit; the
/// treasure coin is larger and carries a gem.
Picture SpinningCoinPicture(int frame, int frames, bool treasure);
/// The strips' frames (EffectPieces includes them).
std::vector<ArtPiece> FightEffectPieces();

}  // namespace art
