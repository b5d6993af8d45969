#pragma once
// The economy's pieces of a scene: the gold manager, the run's coins and floating numbers.
// Templates ("prefabs") are for pools: each builds one inactive-ready object.
//   coin      a spinning coin with a body (thrown, lands on the ground) and CoinControll
//   coin row  a bonus zone's group of resting coins (GoldBounsControll), flagged bonus gold
//   label     a world-space text with DemageRecv: damage numbers and "+gold" labels
#include <vector>

#include "engine/Engine.h"

namespace eng {
class Text;
}

namespace rb {

class GoldManager;
class ObjectPooler;

namespace EconomyParts {

/// Scene values of the run's coins and numbers.
struct Def {
    float coinSize = 1.2f;          ///< coin box, world units (the art's 48 px at 40 px a unit)
    float coinGravity = 4.5f;       ///< a thrown coin's gravity scale, as the girl's
    float coinSpinSeconds = 0.6f;   ///< one turn of the coin's spin
    int coin01Pool = 40;            ///< monster coins made at start
    int coin02Pool = 56;            ///< treasure coins made at start (up to 50 seen at once)
    int coinTextPool = 30;          ///< gold labels made at start
    float labelFontSize = 2.2f;     ///< world units
    eng::Vector2 labelSize{12, 3};  ///< world units
    eng::Color goldLabelColour = eng::Color::Rgb(255, 226, 92);
    float counterFontSize = 40;  ///< the gold counter on the run's screen, reference pixels
    eng::Vector2 counterPosition{-40, -40};  ///< from the screen's upper-right corner, pixels
};

/// A thrown coin (CoinControll; the thrower sets its kind).
eng::GameObject* MakeCoin(eng::Transform* parent, const Def& def = {});
/// A bonus zone's coins at `offsets` (world units from the group's origin), each flagged
/// bonus gold, resting without gravity, collected by touch.
eng::GameObject* MakeCoinRow(eng::Transform* parent, const std::vector<eng::Vector2>& offsets,
                             const Def& def = {});
/// A damage number (the stage's `demageObj01` pool): white text, pop-and-fade animations.
eng::GameObject* MakeDamageLabel(eng::Transform* parent, const Def& def = {});
/// A "+gold" label (the gold manager's `coinText` pool): gold-coloured, fades as it rises.
eng::GameObject* MakeGoldLabel(eng::Transform* parent, const Def& def = {});

/// A gold manager without labels (the scene's screens set `label`, `sapphireText`, ...).
GoldManager* BuildGoldManager();

/// What BuildRunEconomy made.
struct RunEconomy {
    GoldManager* gold = nullptr;
    eng::GameObject* textCanvas = nullptr;  ///< the world-space canvas of floating numbers
    eng::GameObject* counter = nullptr;     ///< the gold counter on the run's screen
};
/// The run's economy: the gold manager with its coin and label pools and the world-space canvas
/// of floating numbers. `goldLabel` (the run screen's gold counter) shows the gold; without one
/// a counter of its own (coin and amount) sits in the upper-right corner of the screen.
RunEconomy BuildRunEconomy(eng::Text* goldLabel = nullptr, const Def& def = {});

}  // namespace EconomyParts
}  // namespace rb
