#pragma once
// The screens of the shop, the roulette and the local stores' cards, one builder per file in
// this folder. Each builds its widgets and hands them to its manager (CashMgr, RouletteManager,
// Rewarded, AdCard, PurchaseCard); scenes/RewardParts.cpp makes the managers and wires them.
#include "engine/Engine.h"
#include "scenes/ui/Widgets.h"

namespace rb {
class AdCard;
class CashMgr;
class PurchaseCard;
class Rewarded;
class Roulette;
class RouletteManager;
}  // namespace rb

namespace rb::lobby {

/// The costume shop and offers, inside the cash screen's box.
void BuildCashScreen(eng::GameObject* box, eng::GameObject* canvas, CashMgr& m);
/// The wheel, its buttons and the reward screen, inside the roulette screen's box.
void BuildRouletteScreen(eng::GameObject* box, eng::GameObject* canvas, Roulette& wheel,
                         RouletteManager& m, Rewarded& ads);
/// The ad card of the local advertising service, over everything.
void BuildAdCard(eng::GameObject* canvas, AdCard& card);
/// The confirmation card of the local purchase service, over everything.
void BuildPurchaseCard(eng::GameObject* canvas, PurchaseCard& card);

}  // namespace rb::lobby
