#pragma once
// The shop, the roulette and the advertising in the lobby scene: their managers' objects, their
// screens inside the lobby's gates, the local stores' cards, and the wiring of the links that
// reach upwards (the shop asks the advertising and the sword collection; the gold labels ask the
// roulette's multiplier). The local advertising and purchase services are installed when the
// application has installed none.
#include "scenes/lobby/LobbyScreens.h"

namespace rb {

class AdsMain;
class CashMgr;
class Rewarded;
class RouletteManager;
class WeaponShopManager;

struct RewardParts {
    CashMgr* shop = nullptr;
    Rewarded* rewarded = nullptr;
    AdsMain* ads = nullptr;
    RouletteManager* roulette = nullptr;
};

/// Builds the managers and their screens (the shop into the cash screen, the wheel into the
/// roulette screen) and the cards over `canvas`; wires the shop to `swords` and the girl.
RewardParts BuildRewards(eng::GameObject* canvas, const lobby::EconomyGates& gates,
                         const lobby::HomeScreen& home, WeaponShopManager* swords);

}  // namespace rb
