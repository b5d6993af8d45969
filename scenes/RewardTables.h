#pragma once
// The scene data of the roulette and the advertising: the wheel's six pieces in one table (in
// wheel order, clockwise from the top; the place decides the prize: 0 gems, 1 and 2 gold of one
// and two reference prices, 3 and 4 bonus summon points, 5 a miss), the spin, and the settings
// of the advertising service (game ids, test mode, what the local service fails on purpose).
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/LocalAds.h"

namespace rb::RewardTables {

struct PieceRow {
    const char* prize;  ///< what it pays, for the designer's table
    const char* icon;   ///< "ui" sprite of its picture
    int32_t reward;     ///< base gems or summon points (the gold pieces follow the reference price)
    int32_t chance;     ///< weight of the draw
    eng::Color color;   ///< its colour on the wheel
};

/// The six pieces of the wheel.
std::span<const PieceRow> RoulettePieces();
inline constexpr int32_t kSpinDuration = 4;  ///< seconds of a spin
/// The spin's easing over 0..1: fast at first, slowing to a stop (a cubic ease-out).
float SpinCurve(float p);

/// The advertising settings of the lobby.
struct AdsSettings {
    std::string androidGameId = "runblade-android";
    std::string iosGameId = "runblade-ios";
    bool testMode = true;
    float adSeconds = 5;  ///< the local ad card's countdown
    eng::LocalAds::Failure failure = eng::LocalAds::Failure::None;
};
const AdsSettings& Ads();

}  // namespace rb::RewardTables
