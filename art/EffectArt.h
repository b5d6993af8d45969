#pragma once
// EffectArt: the small effect sprites (category "fx"), all at 40 pixels per unit:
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
#include <vector>

#include "art/Sketch.h"

namespace art {

/// Where the slash sprite's pivot sits on the girl, model space.
inline constexpr eng::Vector2 kSlashCentre{0.3f, 2.7f};

std::vector<ArtPiece> EffectPieces();

}  // namespace art
