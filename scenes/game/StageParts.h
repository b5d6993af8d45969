#pragma once
// The stage of the game scene: the stage manager with its scene values (monster kinds per map,
// spawn timing), every pool of monsters, items, bombs, jump pads and warning signs, the shared
// effect pools, and the flying-sword manager.
#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "scenes/game/MonsterTemplates.h"
#include "stage/EnemyManager.h"

namespace rb {
class EffectObjPool;
class BulletManager;
}  // namespace rb

namespace rb::game {

/// A monster kind of the stage: a kind of the monster art and the size it is drawn at.
struct MonsterKind {
    const char* art;  ///< the art's kind name
    float scale;      ///< drawn size and collider relative to the painted body box
};

/// Scene values of the stage.
struct StageValues {
    EnemyManager::Def manager{
        .enemyPowerUpTime = 20,
        .sponCount = 1,
        .infiniteStarPer = 34,
        // Kinds by spawn level for the seven maps: early maps start on the gentler kinds.
        .bgMonList =
            {
                {{0, 1, 2, 3, 1}, {0, 1, 2, 3, 0}},
                {{1, 0, 2, 3, 0}, {1, 2, 0, 3, 2}},
                {{2, 1, 3, 0, 2}, {2, 0, 3, 1, 1}},
                {{3, 2, 0, 1, 3}, {3, 1, 2, 0, 3}},
                {{0, 3, 1, 2, 0}, {1, 3, 0, 2, 1}},
                {{2, 3, 1, 0, 3}, {2, 3, 1, 0, 2}},
                {{1, 3, 2, 0, 1}, {3, 0, 2, 1, 3}},
            },
    };
    std::vector<MonsterKind> flying{
        {"bat", 1.6f}, {"ghost", 1.5f}, {"bee", 1.6f}, {"jelly", 1.5f}, {"wisp", 1.6f},
    };
    std::vector<MonsterKind> walking{
        {"slime", 1.5f}, {"mushroom", 1.5f}, {"boar", 1.4f}, {"golem", 1.4f}, {"goblin", 1.5f},
    };
    float itemScale = 1.5f;
    float bombScale = 1.5f;
    float spikeScale = 1.2f;
    /// Each map tints its monsters.
    std::array<eng::Color, 7> mapTints{{
        {0.74f, 0.96f, 0.62f, 1},
        {1.00f, 0.72f, 0.62f, 1},
        {1.00f, 0.86f, 0.56f, 1},
        {0.74f, 0.62f, 1.00f, 1},
        {0.66f, 0.86f, 1.00f, 1},
        {1.00f, 0.52f, 0.42f, 1},
        {0.84f, 0.82f, 0.90f, 1},
    }};
    // Copies made at the start, from the most an autoplayed stage held at once (a pool that
    // runs dry still grows, but that makes objects in the middle of the run).
    int monsterPool = 8;         ///< of each ordinary kind the map does not play
    int playedMonsterPool = 44;  ///< of each ordinary kind the map's waves play (up to 40 seen)
    int itemPool = 8;
    int bombPool = 14;  ///< flying bombs
    int walkBombPool = 6;
    int spikePool = 6;
    int padPool = 4;
    int warningPool = 6;
    int numberPool = 56;
    int effectPool = 28;  ///< each hit spark and the lightning
    int explosionPool = 4;
    int flashPool = 8;
    /// The girl's super jump as seen from a bonus-zone coin group's origin (60 units past the
    /// bonus monster, height 95): she takes the monster about 3.5 units before it at about
    /// height 11, then runs 13 units a second while rising at 90 under a gravity of 44.1.
    struct SuperJumpArc {
        float startX = -63.5f, startY = 11 - 95, run = 13, rise = 90, halfGravity = 22.07f;
        eng::Vector2 At(float t) const {
            return {startX + run * t, startY + rise * t - halfGravity * t * t};
        }
    };
    SuperJumpArc bonusArc;
    float bonusArcFrom = 0.8f, bonusArcTo = 3.4f, bonusArcStep = 0.2f;  ///< seconds into the jump
    int bonusRowKinds = 3;     ///< coin groups of 1, 2 and 3 bands along the arc
    float bonusRowGap = 2.2f;  ///< world units between the bands
};

/// What BuildStage made, for the scene builder to wire.
struct Stage {
    EnemyManager* manager = nullptr;
    EffectObjPool* effects = nullptr;
    BulletManager* bullets = nullptr;
};

/// Makes the stage manager (with `values` and `map`'s tint) and every pool of the stage.
/// A monster-kind list that does not fit the pools is refused: the problems are logged and the
/// list is replaced by kinds that do (CheckBGMonList tells which).
Stage BuildStage(const StageValues& values, int map);

/// The problems of the game's own stage values (empty when sound).
std::vector<std::string> CheckStageValues(const StageValues& values);

}  // namespace rb::game
