#pragma once
// BackdropArt painting: seven themed backdrops, one per map, each of four parallax layers that
// tile seamlessly left to right. Layers, back to front:
//   sky     gradient, clouds or stars; follows the girl's height fully (the sun or moon is a
//           sprite of its own, "<map>_orb", to be kept still on screen)
//   far     distant silhouettes (mountains, ruins, towers), pale with the haze
//   near    hills, trees, buildings closer by, stronger colours
//   detail  grass tufts, flowers, rocks, lamps... standing on the ground line
// Themes by map: 0 meadow, 1 ruined kingdom at dusk, 2 desert ruins, 3 dark forest, 4 snowy tomb
// of giants, 5 volcanic abyss at night, 6 forgotten castle under the moon.
#include <functional>
#include <string>
#include <vector>

#include "art/Sketch.h"

namespace art {

/// The ground surface's world height in the run (the ground tiles' top edge).
inline constexpr float kGroundSurface = 3.0f;

struct BackdropLayerPlan {
    std::string label;  ///< "sky", "far", "near", "detail"
    float bottom = 0;   ///< world y of the sprite's lower edge
    float follow = 0;   ///< suggested bgHeight
    std::function<Picture()> paint;
};

struct BackdropPlan {
    int index = 0;  ///< map number
    std::string name;
    float bgWidth = 48;                     ///< world units per tile
    eng::Color sky;                         ///< camera clear colour
    std::vector<BackdropLayerPlan> layers;  ///< nearest first (the controller's layer order)
    std::function<Picture()> orb;           ///< sun or moon, pivot at its centre
    eng::Vector2 orbViewport;               ///< where it sits on screen (viewport 0..1)
};

std::vector<BackdropPlan> PlanBackdrops();

}  // namespace art
