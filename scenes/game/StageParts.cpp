#include "scenes/game/StageParts.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/EffectObjPool.h"
#include "core/ObjectPooler.h"
#include "stage/BGMonList.h"
#include "stage/BulletManager.h"

namespace rb::game {

using namespace eng;

namespace {

ObjectPooler* MakePool(const char* name, Prefab prefab, int amount) {
    GameObject* holder = CreateGameObject(name);
    auto* pool = holder->AddComponent<ObjectPooler>();
    pool->pooledObject = std::move(prefab);
    pool->pooledAmount = amount;
    return pool;
}

ObjectPooler* MonsterPool(const char* name, MonsterDef def, int amount) {
    return MakePool(
        name, [def](Transform* parent) { return MakeMonster(parent, def); }, amount);
}

ObjectPooler* EffectPool(const char* name, EffectDef def, int amount) {
    return MakePool(
        name, [def](Transform* parent) { return MakeEffect(parent, def); }, amount);
}

MonsterDef ItemDef(const char* art, Color tint) {
    return {.role = MonsterRole::Item,
            .look = {.art = art, .frames = 2, .height = 3.2f, .tint = tint},
            .body = {3, 3}};
}

}  // namespace

std::vector<std::string> CheckStageValues(const StageValues& values) {
    return CheckBGMonList(values.manager.bgMonList, static_cast<int>(values.flying.size()),
                          static_cast<int>(values.walking.size()));
}

Stage BuildStage(const StageValues& values, int map) {
    Stage s;
    GameObject* root = CreateGameObject("EnemyManager");
    s.manager = root->AddComponent<EnemyManager>();
    EnemyManager& m = *s.manager;
    m.def = values.manager;
    const std::vector<std::string> problems = CheckStageValues(values);
    if (!problems.empty()) {
        for (const std::string& p : problems) spdlog::error("STAGE: monster kinds refused: {}", p);
        // Play goes on with every kind in turn rather than indices that do not exist.
        const int fly = std::max<int>(1, static_cast<int>(values.flying.size()));
        const int gro = std::max<int>(1, static_cast<int>(values.walking.size()));
        m.def.bgMonList.assign(7,
                               BGMonList{{0 % fly, 1 % fly, 2 % fly}, {0 % gro, 1 % gro, 2 % gro}});
    }

    const Color tint = values.mapTints[static_cast<size_t>(std::abs(map)) % values.mapTints.size()];
    for (const MonsterKind& k : values.flying)
        m.flyMonsters.push_back(MonsterPool(k.art,
                                            {.role = MonsterRole::Flyer,
                                             .look = {k.art, k.frames, k.height, tint},
                                             .body = k.body,
                                             .bar = true},
                                            values.monsterPool));
    for (const MonsterKind& k : values.walking)
        m.groMonsters.push_back(MonsterPool(k.art,
                                            {.role = MonsterRole::Walker,
                                             .look = {k.art, k.frames, k.height, tint},
                                             .body = k.body,
                                             .bar = true},
                                            values.monsterPool));

    m.enemies = {
        MonsterPool(
            "flyBomb",
            {.role = MonsterRole::FlyingBomb, .look = {"bombFly", 2, 3.2f}, .body = {2.6f, 2.6f}},
            values.bombPool),
        MonsterPool(
            "walkBomb",
            {.role = MonsterRole::WalkingBomb, .look = {"bombWalk", 2, 3.2f}, .body = {2.6f, 2.6f}},
            values.bombPool),
        MonsterPool("spike",
                    {.role = MonsterRole::Spike, .look = {"spike", 1, 1.6f}, .body = {1.4f, 1.0f}},
                    values.spikePool),
    };
    m.eventGoldBox =
        MonsterPool("eventGoldBox", ItemDef("itemTreasure", Color::White()), values.itemPool);
    m.eventStm = MonsterPool("eventStm", ItemDef("itemPotion", Color::White()), values.itemPool);
    m.eventPower =
        MonsterPool("eventPower", ItemDef("itemThunder", Color::White()), values.itemPool);
    m.eventSuperJump =
        MonsterPool("eventSuperJump", ItemDef("itemBonus", Color::White()), values.itemPool);
    m.eventMagnet =
        MonsterPool("eventMagnet", ItemDef("itemMagnet", Color::White()), values.itemPool);
    m.eventStar = MonsterPool("eventStar", ItemDef("itemStar", Color::White()), values.itemPool);
    m.eventSword = MonsterPool("eventSword", ItemDef("itemSword", Color::White()), values.itemPool);
    m.eventAbillty =
        MonsterPool("eventAbillty", ItemDef("itemPower", Color::White()), values.itemPool + 2);
    m.jumpGround01 = MakePool(
        "jumpGround01", [](Transform* p) { return MakeJumpPad(p); }, values.padPool);
    m.warningIcon = MakePool(
        "warningIcon", [](Transform* p) { return MakeWarningSign(p); }, values.warningPool);
    m.demageObj01 = MakePool(
        "demageObj01", [](Transform* p) { return MakeDamageNumber(p); }, values.numberPool);
    m.bossDeadEff = [](Transform* p) {
        return MakeEffect(p, {.frames = {{"fx", "hit"}, {"fx", "spark"}},
                              .size = 12,
                              .life = 1.2f,
                              .tint = {1, 0.85f, 0.4f, 1},
                              .grow = 2.2f});
    };

    GameObject* fxRoot = CreateGameObject("EffectObjPool");
    s.effects = fxRoot->AddComponent<EffectObjPool>();
    s.effects->eff005 = EffectPool(
        "eff005", {.frames = {{"fx", "hit"}}, .size = 1.2f, .life = 0.3f}, values.effectPool);
    s.effects->eff006 = EffectPool(
        "eff006", {.frames = {{"fx", "spark"}}, .size = 1.2f, .life = 0.3f}, values.effectPool);
    s.effects->eff007 = EffectPool("eff007",
                                   {.frames = {{"fx", "hit"}},
                                    .size = 6,
                                    .life = 0.5f,
                                    .tint = {1, 0.55f, 0.25f, 1},
                                    .grow = 2},
                                   4);
    s.effects->eff008 = EffectPool(
        "eff008", {.frames = {{"fx", "spark"}}, .size = 1.2f, .life = 0, .tint = {1, 1, 0.6f, 1}},
        4);
    s.effects->effThunder = EffectPool("effThunder",
                                       {.frames = {{"fx", "spark"}},
                                        .size = 2,
                                        .life = 0.4f,
                                        .tint = {0.7f, 0.85f, 1, 1},
                                        .grow = 1.3f},
                                       values.effectPool);

    s.bullets = CreateGameObject("BulletManager")->AddComponent<BulletManager>();
    return s;
}

}  // namespace rb::game
