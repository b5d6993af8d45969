#pragma once
// The numbers of a stage, as plain functions: the start sequence of a run and the designer table
// (`runblade table stages`) both compute them here, so the table always shows what play uses.
//
// Maps count from 0, stages from 1 to 10. A map or stage read as 0 or negative plays as map 0 /
// stage 1 (StagePosition::Sanitised).
#include <cstdint>

#include "core/BigInt.h"

namespace rb::StageNumbers {

/// Where a run plays.
struct StagePosition {
    int32_t map = 0;    ///< from 0
    int32_t stage = 1;  ///< 1..10
    /// The position with a negative map as map 0 and a stage below 1 as stage 1.
    StagePosition Sanitised() const;
};

// --- monsters ---
/// Hit points of an ordinary monster: (200^map + 1) x stage^2 computed in single precision, as the
/// game has always rounded them (map 3 stage 5 gives 200000032); where that product is not finite
/// (from about map 16 on) the exact integer (200^map + 1) x stage^2.
BigInt EnemyHp(StagePosition at);
/// The boss: 30 x the ordinary hit points, doubled on stage 5 and quadrupled on stage 10.
BigInt BossHp(const BigInt& enemyHp, int32_t stage);
/// Gold of one coin of the stage: (enemyHp / 100 + 2) / 2, truncating.
BigInt EnemyGold(const BigInt& enemyHp);

// --- quota ---
/// Monsters to defeat: 10 x stage + 100 on map 0, 5 x stage + 200 on map 1, 250 later; 30 in an
/// infinite run.
int32_t Quota(StagePosition at, bool infinite);
/// Quota left when the boss is summoned.
inline constexpr int32_t kBossAtLeft = 10;

// --- special spawns ---
/// Chances of the special spawns at the start of a stage; -1000 means never.
struct SpawnChances {
    int32_t goldBoxPer = 0;     ///< treasure box, against a draw 0..199
    int32_t magPer = 0;         ///< magnet
    int32_t flyBoomPer = 0;     ///< flying bomb, against a draw 0..19
    int32_t groundBoomPer = 0;  ///< walking bomb, against a draw 0..49
    int32_t powerPer = 0;       ///< thunder power
    int32_t spikePer = 0;       ///< spikes from a dying monster, against a draw 0..29
};
inline constexpr int32_t kNever = -1000;
SpawnChances StartChances(StagePosition at, bool infinite);

// --- infinite challenge ---
/// The map and stage an infinite level plays: level / 10 and level % 10 (stage 0 plays as 1).
StagePosition InfinitePosition(int32_t level);

}  // namespace rb::StageNumbers
