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

/// A monster kind of the stage: its look and its collider.
struct MonsterKind {
    const char* art;    ///< "monster" label prefix
    int frames;         ///< frames of its move loop
    float height;       ///< drawn height, world units
    eng::Vector2 body;  ///< collider, world units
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
        {"bat", 2, 3.6f, {3.2f, 2.6f}},
        {"ghost", 2, 4.0f, {3.0f, 3.2f}},
        {"bird", 2, 3.6f, {3.4f, 2.6f}},
        {"eyeball", 2, 3.6f, {3.0f, 3.0f}},
    };
    std::vector<MonsterKind> walking{
        {"slime", 2, 3.2f, {3.4f, 3.0f}},
        {"mushroom", 2, 4.0f, {3.0f, 3.0f}},
        {"goblin", 2, 4.4f, {2.8f, 3.0f}},
        {"golem", 2, 4.6f, {3.4f, 3.0f}},
    };
    /// Each map tints its monsters.
    std::array<eng::Color, 7> mapTints{{
        {1, 1, 1, 1},
        {1, 0.86f, 0.8f, 1},
        {1, 0.95f, 0.75f, 1},
        {0.78f, 0.95f, 0.82f, 1},
        {0.82f, 0.9f, 1, 1},
        {1, 0.78f, 0.7f, 1},
        {0.88f, 0.8f, 1, 1},
    }};
    int monsterPool = 8;  ///< copies of each ordinary kind made at the start
    int itemPool = 2;
    int bombPool = 4;
    int spikePool = 6;
    int padPool = 2;
    int warningPool = 4;
    int numberPool = 40;
    int effectPool = 8;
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
