#pragma once
// What the run bot buys in the sword shop. Merging two equal swords makes one of the next grade,
// so a grid of swords is worth the sum of 2^id and, merged out, holds the binary digits of that
// sum: the strongest sword it can give is the highest digit. A better grade than that on sale is
// bought outright; otherwise the bot buys towards the next grade: the sword that completes it
// when the gold pays for one, else the one that adds the most worth for its price (a price
// rises with each purchase of that sword, so the grades bought least are the cheapest worth).
// It never buys more than the grid can hold once merged.
#include <functional>
#include <vector>

#include "core/BigInt.h"

namespace rb::botparts {

/// The next purchase.
struct PurchasePlan {
    int next = -1;           ///< the sword to buy, -1: none
    BigInt cost = 0;         ///< its price
    int toward = -1;         ///< the grade (id) it is bought for
    bool completes = false;  ///< once merged, she wears that grade
};

/// `held`: ids of the swords in the grid; `slots`: how many swords the grid holds; `limit`: the
/// highest id the shop sells; `swordCount`: ids run 0..swordCount-1; `price(id)`: its price now.
/// The plan is empty when the gold pays for nothing useful, when nothing is on sale, or when the
/// top grade is already held.
PurchasePlan PlanPurchase(const std::vector<int>& held, int slots, int limit, int swordCount,
                          const BigInt& gold, const std::function<BigInt(int id)>& price);

}  // namespace rb::botparts
