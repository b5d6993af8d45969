#pragma once
// CostumeLook: everything that decides how the girl's fourteen parts are painted for one outfit:
// colours and the style of ears, hair, headwear, body, sleeves and legs. The plain look has the
// label suffix "" and the ten costumes "_0" to "_9" (costume k is worn as "clothId" k + 2).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace art {

enum class EarStyle { Cat, Rabbit, Elf, Horn, MetalWing, Crystal };
enum class HairStyle { Ponytail, Long, Twintail, Bob, Wild };
enum class Headwear {
    None,
    Ribbon,
    Halo,
    Clover,
    Goggles,
    WitchHat,
    Circlet,
    Crown,
    Helmet,
    Tiara
};
enum class BodyStyle { Dress, Leather, Robe, Armour, Gown };
enum class SleeveStyle { Puff, Long, Bell, Plate };
enum class LegStyle { Socks, Stockings, Boots, Greaves };
// Armour: the plates take `legwear` (metal), the cloth under and over them `main`.

struct CostumeLook {
    std::string name;    ///< the costume's English name (the plain look: "Plain")
    std::string suffix;  ///< label suffix: "" or "_k"

    // --- colours ---
    eng::Color skin, hair, eyes;
    eng::Color main;     ///< the outfit's main colour
    eng::Color trim;     ///< collars, hems, frills
    eng::Color accent;   ///< bows, gems, buttons, belts
    eng::Color legwear;  ///< socks, stockings or leg plates
    eng::Color shoes;
    eng::Color earInner;              ///< inside of animal ears
    eng::Color glove{0, 0, 0, 0};     ///< alpha 0: bare hands
    eng::Color earColor{0, 0, 0, 0};  ///< alpha 0: the hair colour (horns, metal wings)

    // --- shapes ---
    EarStyle ears = EarStyle::Cat;
    HairStyle hairStyle = HairStyle::Ponytail;
    Headwear headwear = Headwear::None;
    BodyStyle body = BodyStyle::Dress;
    SleeveStyle sleeves = SleeveStyle::Puff;
    LegStyle legs = LegStyle::Socks;
    bool tail = false;  ///< a devil's tail behind the skirt
    bool glow = false;  ///< magic runes glow on the outfit
    bool fur = false;   ///< a fur collar over the armour
};

/// The plain look followed by the ten costumes, in costume order (index 0 = plain, k + 1 = k).
const std::vector<CostumeLook>& CostumeLooks();

}  // namespace art
