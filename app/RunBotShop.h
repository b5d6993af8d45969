#pragma once
// What the run bot buys in the sword shop. Merging two equal swords makes one of the next grade,
// so a grid of swords is worth the sum of 2^id and, merged out, holds the binary digits of that
// sum: the strongest sword it can give is the highest digit. The bot buys only when the gold
// pays for every sword that lifts that digit by one (the girl then wears a better grade), and
// otherwise keeps its gold for later.
#include <functional>
#include <vector>

#include "core/BigInt.h"

namespace rb::botparts {

/// The purchases that lift the strongest sword the grid can merge into by one grade.
struct PurchasePlan {
    int next = -1;     ///< the sword to buy now (the plan's highest grade), -1: none
    int swords = 0;    ///< swords the whole plan buys
    BigInt cost = 0;   ///< gold the whole plan costs
    int reaches = -1;  ///< the grade she wears once it is bought and merged
};

/// `held`: ids of the swords in the grid; `limit`: the highest id the shop sells; `swordCount`:
/// ids run 0..swordCount-1; `price(id, k)`: the price of sword `id` after k more purchases of it
/// (k = 0: the price shown now). The plan is empty when the gold does not pay for all of it,
/// when nothing is on sale, or when the top grade is already held.
PurchasePlan PlanPurchase(const std::vector<int>& held, int limit, int swordCount,
                          const BigInt& gold, const std::function<BigInt(int id, int k)>& price);

}  // namespace rb::botparts
