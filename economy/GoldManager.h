#pragma once
// GoldManager: the player's two currencies, gold (a big number) and gems (`sapphire`, 32-bit),
// one per scene (lobby and game), reached through `instance`. Every change is saved at once.
//
// It is also the one place that turns a big number into display text: GetGoldText and its parts
// are pure static functions (usable without a scene, by tests, tools and the command line).
//   below 1000 (negatives included)  plain decimal: 0, 999, -5, -123456
//   1000 and up                      two decimals of the top two base-1000 groups, rounded half
//                                    up, grouped with ',' and a unit: 1.23 K, 45.60 M, 7.00 AA,
//                                    1,000.00 K; from 32 groups on "1.00 AAA+1", "AAA+2", ...
//
// The reward amounts of the lobby follow the reference price: the undiscounted shop price of the
// highest sword reached (ReferencePrice; 0 while the scene holds no sword shop).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/BigInt.h"
#include "engine/Engine.h"

namespace eng {
class Text;
}

namespace rb {

class ObjectPooler;

class GoldManager : public eng::Component {
public:
    /// The live gold manager of this scene; null when there is none.
    static GoldManager* instance;

    /// Gold of a scene whose stored gold is 0 or absent (not written back).
    static constexpr int kStartGold = 20;
    /// Gems the gems-for-gold offer costs.
    static constexpr int kBonusGemCost = 100;

    GoldManager();

    /// What the gold manager asks of the screens above it. The lobby scene wires these; an unset
    /// link gives the neutral answer (the message is logged, the multiplier is 1).
    struct Links {
        std::function<void(const std::string&)> info;  ///< the lobby's info box
        std::function<int()> rouletteMultiplier;       ///< the roulette's `ad2x01`: 1 or 2
    };
    Links links;

    // --- system text indices of its messages ---
    static constexpr int kReceivedGold = 12;   ///< "Received {###} gold."
    static constexpr int kNotEnoughGems = 13;  ///< "Not enough gems."
    static constexpr int kReceivedGems = 14;   ///< "Received {###} gems."
    static constexpr int kAddSuffix = 31;      ///< " Add"

    // --- currencies ---
    BigInt gold;           ///< current gold; 0 until the scene starts
    int32_t sapphire = 0;  ///< current gems

    // --- labels (scene data; each may be absent) ---
    eng::Ref<eng::Text> label;         ///< shows gold through GetGoldText
    eng::Ref<eng::Text> sapphireText;  ///< shows sapphire in plain decimal (lobby only)
    eng::Ref<eng::Text> addGoldText;   ///< the gems-for-gold offer's label

    // --- reward amounts (SetAddGold, InfintieGoldSet) ---
    BigInt addGold;                 ///< gold the gems-for-gold offer grants
    BigInt spinGold01, spinGold02;  ///< the roulette's two gold prizes, before its multiplier
    std::string spinGold01String;   ///< GetGoldText of spinGold01 x the roulette multiplier
    std::string spinGold02String;   ///< GetGoldText of spinGold02 x the roulette multiplier
    BigInt infintieGoldRW;          ///< infinite-mode reward of the level last asked

    /// The units of 1 to 5 groups: "", "K", "M", "B", "T" (filled at construction).
    std::array<std::string, 5> getUnitText01;

    // --- the run's coins and labels (scene data, game scene) ---
    eng::Ref<ObjectPooler> coin01;         ///< monster coins
    eng::Ref<ObjectPooler> coin02;         ///< treasure coins
    eng::Ref<ObjectPooler> coinText;       ///< "+gold" labels
    eng::Ref<eng::GameObject> TextCanvas;  ///< parent of the floating numbers

    // --- lifecycle ---
    void Awake() override;      ///< becomes instance, or destroys its object when one lives
    void Start() override;      ///< loads both currencies and shows them
    void OnDestroy() override;  ///< clears instance when it is this one

    // --- currency operations (each saves at once) ---
    void AddGold(const BigInt& add);  ///< gold += add
    void SubGold(const BigInt& add);  ///< gold -= add, never below 0 (callers check first)
    void AddSapphire(int32_t add);    ///< sapphire += add, then "Received {###} gems."
    void SubSapphire(int32_t sub);    ///< sapphire -= sub, never below 0
    void DisplayGold();               ///< label shows gold
    void DisplaySapphire();           ///< sapphireText shows sapphire

    // --- rewards ---
    /// GetGoldText of the gold ad reward: 3 x the reference price.
    std::string CashADGoldTextSet() const;
    /// Grants the gold ad reward (3 x the reference price) and says so.
    void CashADGoldSet();
    /// Recomputes the gems-for-gold offer (10 x the reference price) and the roulette prizes.
    void SetAddGold();
    /// The gems-for-gold button: 100 gems for 10 x the reference price, or "Not enough gems.".
    void AddGoldBonus();
    /// Sets infintieGoldRW to the infinite-mode reward of `level` and returns its display text.
    std::string InfintieGoldSet(int level);

    /// The undiscounted shop price (`orgGold`) of the highest sword reached (`newWeaponId`), as
    /// the lobby built its catalogue; 0 where the scene holds no sword shop (the game scene).
    static BigInt ReferencePrice();

    // --- big-number display (pure) ---
    /// The display text of `value` (see the top of this header).
    static std::string GetGoldText(const BigInt& value);
    /// Number of base-1000 groups: 1 for every value below 1000 (negatives too), 2 from 1000.
    static int GetNumCount(const BigInt& value);
    /// The two-decimal mantissa `f` (rounded half up, grouped) and the unit of `count` groups.
    static std::string getRetstr(int count, float f);
    /// The doubled-letter unit of index i = groups - 1: "" below 5, "AA" for 5 ... "ZZ" for 30.
    static std::string GetUnitText(int index);
    /// Highest level the infinite-mode reward grows to (a saved level beyond it, edited by hand,
    /// would ask for a number of millions of digits).
    static constexpr int kMaxInfiniteLevel = 100000;
    /// The infinite-mode reward of `level` (0 .. kMaxInfiniteLevel, clamped): with
    /// q = level / 10, r = level % 10, (200^q + 1) x (r + 1)^2 x 6, each step in single
    /// precision, truncated; where single precision overflows, the exact integer.
    static BigInt InfiniteReward(int level);

private:
    void EnsureLoaded();
    void ShowInfo(const std::string& text) const;
    bool duplicate_ = false;
    bool loaded_ = false;
};

}  // namespace rb
