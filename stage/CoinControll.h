#pragma once
// CoinControll: one coin of a run. Monsters, treasure boxes, the thunder and the boss throw coins
// into the air; bonus zones hold rows of resting ones. The girl collects a coin when her item box
// (tag "itemHitbox") touches it: its value is worked out then, added to the gold, and a rising
// "+gold" label shows it.
//
// A thrown coin: flying (trigger, 0.4 s) -> resting (solid, lands on the ground) -> collected, or
// put away 15 s later. While the magnet runs it is pulled towards the girl, faster every tick.
//
// Value at collection, all in big integers with truncating division:
//   v = enemyGold x (goldUp + 1)
//   monster coin  v + (v / 100) x mon_Gold_Recv
//   treasure coin 2 x (v + (v / 100) x treasure_Gold_Recv)
//   bonus coin    3 x (v + (v / 100) x bonus_Gold_Recv)
//   then          v + (v x clothOptionGoldUp) / 100
#include <cstdint>

#include "core/BigInt.h"
#include "engine/Engine.h"

namespace eng {
class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace rb {

class CoinControll : public eng::Component {
public:
    /// The per-cent bonuses a coin's value takes (artifacts and the worn costume).
    struct Bonuses {
        int32_t mon_Gold_Recv = 0;       ///< monster coins
        int32_t treasure_Gold_Recv = 0;  ///< treasure coins
        int32_t bonus_Gold_Recv = 0;     ///< bonus-zone coins
        int32_t clothOptionGoldUp = 0;   ///< every coin
    };

    // --- parts (found on the coin's object when it is made) ---
    eng::Rigidbody2D* myRig = nullptr;
    eng::BoxCollider2D* boxColl = nullptr;
    eng::SpriteRenderer* spr = nullptr;  ///< on the object or its first drawn child

    // --- state ---
    float gravity = 1;          ///< the body's gravity scale as made, restored before each throw
    bool monGold = false;       ///< a monster's coin
    bool treasureGold = false;  ///< treasure box, boss, thunder, monsters of an infinite run
    bool bonusGold = false;     ///< a bonus-zone coin (set in the coin-group template)
    BigInt bigInteger;          ///< the value worked out at collection
    /// World y of the removal line under the ground: below it, once no magnet pull can lift the
    /// coin any more, it is put away at once (it could only fall until its expiry).
    float lostBelowY = -10;

    // --- lifecycle ---
    void Awake() override;  ///< finds the parts, remembers the gravity scale
    /// Collection by the girl's item box.
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // --- operations ---
    /// Throws the coin up and forward from where it was placed (depth set to 0).
    void ThrowCoin();
    /// Readies a coin that stays where it is: gravity, colour and the expiry, no throw or pull.
    void NonThrowCoin();
    /// The coin's value (see the top of this header); pure.
    static BigInt CoinValue(const BigInt& enemyGold, int32_t goldUp, bool monGold,
                            bool treasureGold, bool bonusGold, const Bonuses& bonuses);
    /// The bonuses in force this run: the artifact levels and the worn costume's gold bonus, as
    /// the run start read them; none without that reading (a scene without the run).
    static Bonuses RunBonuses();

    // --- routines ---
    /// After 0.4 s the collider turns solid; 15 s later an uncollected coin is put away.
    eng::Routine CoinWaitCo();
    /// Every tick (0.01 s, at most one a frame) up to 570 ticks: past tick 70 and while the
    /// magnet runs, the coin moves towards the girl by at most tick x the frame's seconds; then
    /// the lost-coin watch. Below `lostBelowY` meanwhile, out of sight, the coin waits for a
    /// pull instead of falling on.
    eng::Routine CoinMoveCo();
    /// Every 0.25 s: a coin below `lostBelowY` is put away (runs once the pull is over).
    eng::Routine CoinLostCo();

private:
    void ApplyKindColour();
    void Collect();
    /// Stops a coin below the removal line (gravity off, at rest), and lets it fall again once a
    /// pull lifts it: a body falling faster and faster would make every physics step split.
    void HoldBelowLine();
    bool held_ = false;  // stopped below the removal line
};

}  // namespace rb
