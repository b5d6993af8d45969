#include "scenes/RewardTables.h"

namespace rb::RewardTables {

namespace {
using eng::Color;
// Chances in per mille of 1000: a spin costs 10 gems and gives back about 5 in gems, the rest
// in gold and summon points; the big summon prize and the miss are rare.
constexpr PieceRow kPieces[] = {
    {"gems", "gem", 20, 250, Color::Rgb(242, 85, 90)},
    {"gold x1", "coin", 0, 250, Color::Rgb(255, 242, 208)},
    {"gold x2", "coin", 0, 120, Color::Rgb(74, 168, 240)},
    {"summon points", "summon", 3, 200, Color::Rgb(255, 242, 208)},
    {"summon points", "summon", 10, 80, Color::Rgb(92, 207, 90)},
    {"miss", "star", 0, 100, Color::Rgb(255, 242, 208)},
};
}  // namespace

std::span<const PieceRow> RoulettePieces() {
    return kPieces;
}

float SpinCurve(float p) {
    const float q = 1 - p;
    return 1 - q * q * q;
}

const AdsSettings& Ads() {
    static const AdsSettings settings;
    return settings;
}

}  // namespace rb::RewardTables
