#pragma once
// SwordArt: the 58 swords of the sword list, weakest first. Each sword is one design (blade shape,
// guard, colours, gems, glow) whose size and ornament rise with its grade: early swords are short
// planks of wood and stone, middle ones steel with gold fittings, late ones long and glowing.
//
// Sword space: world units, the grip's centre at (0, 0), the blade pointing up (+y). The hand
// sprite's pivot is the grip's centre.
#include <string>
#include <vector>

#include "art/Sketch.h"

namespace art {

enum class BladeShape {
    Plank,
    Straight,
    Broad,
    Curved,
    Leaf,
    Katana,
    Cleaver,
    Wavy,
    Flame,
    Zigzag,
    Scissors,
    Bone,
    Crystal
};
enum class GuardShape { Bar, Cross, Curved, Disc, Knuckle, Wings, Horns, Sun, Spiky, None };

struct SwordDesign {
    std::string name;  ///< English name, for previews and logs
    BladeShape blade = BladeShape::Straight;
    GuardShape guard = GuardShape::Cross;
    eng::Color bladeColor, edgeColor, guardColor, gripColor;
    eng::Color fuller{0, 0, 0, 0};  ///< inlay down the blade's middle (alpha 0: none)
    eng::Color gem{0, 0, 0, 0};     ///< gem colour (alpha 0: no gems)
    eng::Color glow{0, 0, 0, 0};    ///< aura colour (alpha 0: none)
    float lengthScale = 1;          ///< blade length relative to its grade's
    float widthScale = 1;           ///< blade width relative to its grade's
};

/// The 58 designs in id order.
const std::vector<SwordDesign>& SwordDesigns();

/// The sword of id `id` (0 .. 57) in sword space.
Sketch SketchSword(int id);

/// Length of the sword's blade, world units (rises with the grade).
float SwordBladeLength(int id);

}  // namespace art
