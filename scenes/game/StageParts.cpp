/*
 * Assembles a stage from its tuning values: the stage manager, the effect pools and the bullet
 * manager, returned together as a Stage. BuildStage first copies the manager's settings and
 * repairs the monster lists if the check refuses them, because the pool sizes are then read from
 * those lists. Monsters, items, pads, signs, damage numbers, coin groups and effects all go
 * through MakePool, which pairs a prefab function with an amount on a holder object of its own.
 * The small helpers above it only differ in the prefab they bind.
 */
#include "scenes/game/StageParts.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string_view>

#include "art/EffectArt.h"
#include "art/MonsterArt.h"
#include "core/EffectObjPool.h"
#include "core/ObjectPooler.h"
#include "scenes/game/EconomyParts.h"
#include "stage/BGMonList.h"
#include "stage/BulletManager.h"

namespace rb::game {

using namespace eng;

namespace {

constexpr int kBossDeathPool = 2;  // bursts shown at once: a stage's boss and one more

ObjectPooler* MakePool(const char* name, Prefab prefab, int amount) {
    GameObject* holder = CreateGameObject(name);
    auto* pool = holder->AddComponent<ObjectPooler>();
    pool->pooledObject = std::move(prefab);
    pool->pooledAmount = amount;
    return pool;
}

// `def` is captured by value because the pool calls the prefab after this function has returned,
// when the caller's temporary is gone. EffectPool does the same.
ObjectPooler* MonsterPool(const char* name, MonsterDef def, int amount) {
    return MakePool(
        name, [def](Transform* parent) { return MakeMonster(parent, def); }, amount);
}

ObjectPooler* EffectPool(const char* name, EffectDef def, int amount) {
    return MakePool(
        name, [def](Transform* parent) { return MakeEffect(parent, def); }, amount);
}

MonsterDef ItemDef(const char* art, float scale) {
    return {.role = MonsterRole::Item, .look = {.art = art, .scale = scale}};
}

// The frames of an effect strip of the art ("explosion_0" ...).
std::vector<std::pair<std::string, std::string>> Strip(const char* name) {
    // Each frame is a pair of sprite category and label. A name that matches no strip gives an
    // empty list without any message, so the names passed in must match those in
    // art::kEffectStrips.
    std::vector<std::pair<std::string, std::string>> frames;
    for (const art::FrameStrip& s : art::kEffectStrips)
        if (std::string_view(s.name) == name)
            for (int i = 0; i < s.frames; ++i)
                frames.push_back({"fx", art::EffectFrameLabel(s, i)});
    return frames;
}

}  // namespace

// The kind counts go along because the lists hold indices into `flying` and `walking`. An empty
// result means the lists are accepted.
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
        // The floor of 1 keeps the remainders below from dividing by zero when a list of kinds is
        // empty.
        const int gro = std::max<int>(1, static_cast<int>(values.walking.size()));
        // Replaces the lists of all seven entries, not just the refused ones, and only in the
        // manager's copy. With two flying kinds the remainders give 0, 1, 0; with three or more
        // they give 0, 1, 2.
        m.def.bgMonList.assign(7,
                               BGMonList{{0 % fly, 1 % fly, 2 % fly}, {0 % gro, 1 % gro, 2 % gro}});
    }

    // The tints repeat over the maps: with three tints, map 4 takes tint 1, and a negative map
    // counts by its absolute value. `mapTints` must hold at least one colour.
    const Color tint = values.mapTints[static_cast<size_t>(std::abs(map)) % values.mapTints.size()];
    // The kinds this map's waves play come in crowds: their pools are filled at the start, so
    // that no wave makes a monster in the middle of the run.
    const BGMonList* played = map >= 0 && static_cast<size_t>(map) < m.def.bgMonList.size()
                                  ? &m.def.bgMonList[static_cast<size_t>(map)]
                                  : nullptr;
    // `kinds` is null when the map has no entry in the list, and then each pool gets the plain
    // amount. The larger of the two values is taken so that a played kind never gets a smaller
    // pool than an idle one: with 12 for played and 4 for the rest, a listed kind gets 12 and an
    // unlisted one 4.
    auto amount = [&](const std::vector<int>* kinds, size_t kind) {
        const bool plays = kinds && std::find(kinds->begin(), kinds->end(),
                                              static_cast<int>(kind)) != kinds->end();
        return plays ? std::max(values.playedMonsterPool, values.monsterPool) : values.monsterPool;
    };
    // The pools must keep the order of `values.flying`, since the indices in fMonId refer to that
    // order. The same holds for the walking kinds and gMonId below.
    for (size_t i = 0; i < values.flying.size(); ++i) {
        const MonsterKind& k = values.flying[i];
        m.flyMonsters.push_back(MonsterPool(
            k.art, {.role = MonsterRole::Flyer, .look = {k.art, k.scale, tint}, .bar = true},
            amount(played ? &played->fMonId : nullptr, i)));
    }
    for (size_t i = 0; i < values.walking.size(); ++i) {
        const MonsterKind& k = values.walking[i];
        m.groMonsters.push_back(MonsterPool(
            k.art, {.role = MonsterRole::Walker, .look = {k.art, k.scale, tint}, .bar = true},
            amount(played ? &played->gMonId : nullptr, i)));
    }

    // Items, bombs and the spike keep their own colours on every map.
    m.enemies = {
        MonsterPool("flyBomb",
                    {.role = MonsterRole::FlyingBomb, .look = {art::kFlyingBomb, values.bombScale}},
                    values.bombPool),
        MonsterPool(
            "walkBomb",
            {.role = MonsterRole::WalkingBomb, .look = {art::kWalkingBomb, values.bombScale}},
            values.walkBombPool),
        MonsterPool("spike", {.role = MonsterRole::Spike, .look = {art::kSpike, values.spikeScale}},
                    values.spikePool),
    };
    const float item = values.itemScale;
    m.eventGoldBox =
        MonsterPool("eventGoldBox", ItemDef(art::kGoldBoxMonster, item), values.itemPool);
    m.eventStm = MonsterPool("eventStm", ItemDef(art::kPotionMonster, item), values.itemPool);
    m.eventPower = MonsterPool("eventPower", ItemDef(art::kThunderMonster, item), values.itemPool);
    m.eventSuperJump =
        MonsterPool("eventSuperJump", ItemDef(art::kBonusMonster, item), values.itemPool);
    m.eventMagnet = MonsterPool("eventMagnet", ItemDef(art::kMagnetMonster, item), values.itemPool);
    m.eventStar = MonsterPool("eventStar", ItemDef(art::kStarMonster, item), values.itemPool);
    m.eventSword = MonsterPool("eventSword", ItemDef(art::kSwordMonster, item), values.itemPool);
    m.eventAbillty =
        MonsterPool("eventAbillty", ItemDef(art::kPowerMonster, item), values.itemPool + 2);
    m.jumpGround01 = MakePool(
        "jumpGround01", [](Transform* p) { return MakeJumpPad(p); }, values.padPool);
    m.warningIcon = MakePool(
        "warningIcon", [](Transform* p) { return MakeWarningSign(p); }, values.warningPool);
    m.demageObj01 = MakePool(
        "demageObj01", [](Transform* p) { return EconomyParts::MakeDamageLabel(p); },
        values.numberPool);
    // Bonus zones: the coins lie along the girl's super jump, so that the jump collects them.
    // The group is placed 60 units past the bonus monster at height 95; her arc, from where she
    // takes the monster, is laid out in the group's own coordinates, one band per row.
    for (int rows = 1; rows <= values.bonusRowKinds; ++rows) {
        // Built anew for each group, so bonusCoin[0] has one row, bonusCoin[1] two, and so on up
        // to bonusRowKinds.
        std::vector<Vector2> offsets;
        // Every row repeats the same arc, raised by bonusRowGap per row: with a gap of 2, the
        // third row lies 4 higher than the first. An arc from 0 to 1 in steps of 0.25 gives 5
        // coins a row, so 15 for three rows. The step must be above zero, or the inner loop would
        // not end.
        for (int r = 0; r < rows; ++r)
            for (float t = values.bonusArcFrom; t <= values.bonusArcTo; t += values.bonusArcStep) {
                const Vector2 at = values.bonusArc.At(t);
                offsets.push_back({at.x, at.y + values.bonusRowGap * static_cast<float>(r)});
            }
        // The offsets are copied into the prefab, as the local list dies at the end of this pass.
        m.bonusCoin.push_back(MakePool(
            "bonusCoin", [offsets](Transform* p) { return EconomyParts::MakeCoinRow(p, offsets); },
            2));
    }
    // One definition serves both the manager's direct prefab and the effBossDeath pool, so the
    // burst looks the same whichever of them makes it.
    const EffectDef bossDeath{.frames = Strip("bossDeath"), .size = 14, .life = 0.9f, .grow = 1.3f};
    m.bossDeadEff = [bossDeath](Transform* p) { return MakeEffect(p, bossDeath); };

    GameObject* fxRoot = CreateGameObject("EffectObjPool");
    s.effects = fxRoot->AddComponent<EffectObjPool>();
    EffectObjPool& fx = *s.effects;
    fx.eff005 =
        EffectPool("eff005", {.frames = Strip("slashHit"), .size = 1, .life = 0.25f, .grow = 1.2f},
                   values.effectPool);
    fx.eff006 =
        EffectPool("eff006", {.frames = Strip("starHit"), .size = 1, .life = 0.25f, .grow = 1.2f},
                   values.effectPool);
    fx.eff007 =
        EffectPool("eff007", {.frames = Strip("explosion"), .size = 7, .life = 0.45f, .grow = 1.2f},
                   values.explosionPool);
    fx.eff008 = EffectPool("eff008", {.frames = Strip("itemFlash"), .size = 2, .life = 0},
                           values.flashPool);
    fx.effThunder = EffectPool(
        "effThunder", {.frames = Strip("lightning"), .size = 3.4f, .life = 0.4f, .grow = 1},
        values.effectPool);
    // Kept made, so that a boss's death (most often in the stage's last frame) allocates nothing.
    fx.effBossDeath = EffectPool("effBossDeath", bossDeath, kBossDeathPool);

    // The links in RunLinks reach this manager through BulletManager::instance, not through the
    // pointer returned here.
    s.bullets = CreateGameObject("BulletManager")->AddComponent<BulletManager>();
    return s;
}

}  // namespace rb::game
