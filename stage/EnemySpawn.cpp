// EnemyManager: waves of monsters ahead of the girl, items, bombs, jump pads and the boss.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/DestroySelf.h"
#include "core/ObjectPooler.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"
#include "stage/StageNumbers.h"

namespace rb {

using namespace eng;

namespace {
// Gravity scale for ground monsters and ground bombs; flyers and items get 0, so gravity does not
// pull them down.
constexpr float kWalkerGravity = 4;
constexpr float kWaveAhead = 55;  // a wave is placed 55..86 units ahead of the girl
constexpr float kBossLift = 2;
constexpr double kBossCheck = 3.0;     // seconds between the boss watcher's checks
constexpr double kJumpPadPause = 3.0;  // seconds between jump pads
constexpr float kJumpPadAhead = 70;

constexpr float kJumpPadLife = 20;  // seconds: long past her by then

// False when there is no InputMgr. While it is true, the super jump and power rolls in SponEnemy
// are refused and fall through to the next threshold.
bool StarRunning() {
    return InputMgr::instance && InputMgr::instance->starEvent;
}
}  // namespace

// Reuses a DestroySelf already on the object, so a pooled object taken many times gets a new timer
// rather than one more component each time.
void GiveBackLater(GameObject& obj, float seconds) {
    DestroySelf* self = obj.GetComponent<DestroySelf>();
    if (!self) self = obj.AddComponent<DestroySelf>();
    self->DestroyWaitSec(seconds);
}

// =============================================================================================
// Monster kinds

const BGMonList* EnemyManager::MapKinds(int map) const {
    // Null means there is no table at all; FlyKind and GroKind then draw a random pool. A negative
    // map takes the same fallback as one beyond the list, and mapKindsFallback_ keeps that draw,
    // so repeated calls agree with each other.
    const auto& list = def.bgMonList;
    if (list.empty()) return nullptr;
    if (map >= 0 && static_cast<size_t>(map) < list.size()) return &list[static_cast<size_t>(map)];
    // A map beyond the list plays the kinds of an entry drawn once for the stage.
    if (mapKindsFallback_ < 0) mapKindsFallback_ = Random::Range(0, static_cast<int>(list.size()));
    return &list[static_cast<size_t>(mapKindsFallback_)];
}

// Gives an index into flyMonsters. The table's entry is used only if it names an existing pool.
// With no pools the result is 0, which is not a valid index, so callers must test flyMonsters for
// empty before using it.
int32_t EnemyManager::FlyKind(size_t index) const {
    const BGMonList* kinds = MapKinds(kindsMap_);
    const int pools = static_cast<int>(flyMonsters.size());
    if (pools == 0) return 0;
    if (kinds && index < kinds->fMonId.size() && kinds->fMonId[index] >= 0 &&
        kinds->fMonId[index] < pools)
        return kinds->fMonId[index];
    return Random::Range(0, pools);  // the scene's checks keep play from getting here
}

// Same rules as FlyKind, over gMonId and groMonsters: 0 for no pools, a random pool for a missing
// or out-of-range entry.
int32_t EnemyManager::GroKind(size_t index) const {
    const BGMonList* kinds = MapKinds(kindsMap_);
    const int pools = static_cast<int>(groMonsters.size());
    if (pools == 0) return 0;
    if (kinds && index < kinds->gMonId.size() && kinds->gMonId[index] >= 0 &&
        kinds->gMonId[index] < pools)
        return kinds->gMonId[index];
    return Random::Range(0, pools);
}

void EnemyManager::MonsterSet(int map) {
    // Must be set before the two calls below, since FlyKind and GroKind read kindsMap_.
    // ChooseKindsForLevel also relies on the value left here.
    kindsMap_ = map;
    // sponCount 0 and 1 both use entry 0, and 3 uses entry 2; the clamp keeps a count of 0 from
    // turning into a huge unsigned index.
    const size_t index = static_cast<size_t>(std::max(sponCount - 1, 0));
    flyMonRan = FlyKind(index);
    groMonRan = GroKind(index);
}

void EnemyManager::ChooseKindsForLevel(int level) {
    // Level 1 reads entry 0 and level 2 entry 1. A level of 0 would wrap to a huge index, which
    // fails the size check in FlyKind and GroKind and ends in a random draw.
    if (level <= 2) {
        flyMonRan = FlyKind(static_cast<size_t>(level - 1));
        groMonRan = GroKind(static_cast<size_t>(level - 1));
    } else if (level <= 5) {
        // Levels 3 to 5 go back over the first three entries.
        flyMonRan = FlyKind(static_cast<size_t>(level - 3));
        groMonRan = GroKind(static_cast<size_t>(level - 3));
    } else {
        // From level 6 on the map's table is ignored and any pool may be drawn. The upper bound of
        // Range is exclusive, so the result is a valid index.
        flyMonRan =
            flyMonsters.empty() ? 0 : Random::Range(0, static_cast<int>(flyMonsters.size()));
        groMonRan =
            groMonsters.empty() ? 0 : Random::Range(0, static_cast<int>(groMonsters.size()));
    }
}

// =============================================================================================
// Waves

GameObject* EnemyManager::Take(ObjectPooler* pool, EnemyController*& out) {
    // Cleared first so that on each failure path both the result and out are null; callers can
    // test either one before touching the monster.
    out = nullptr;
    if (!pool) return nullptr;
    GameObject* obj = pool->GetPooledObject();
    if (!obj) return nullptr;
    out = obj->GetComponent<EnemyController>();
    if (!out) {
        spdlog::error("STAGE: pooled monster '{}' has no EnemyController", obj->name);
        return nullptr;
    }
    return obj;
}

// The cached myRig and boxColl are preferred, with a component lookup when they are not set.
// Gravity and the trigger flag are written on each use because a pooled monster may last have
// served in another role.
void EnemyManager::PrepareMonster(EnemyController& e, bool fly, float gravity) {
    e.flyUnit = fly;
    if (e.myRig)
        e.myRig->SetGravityScale(gravity);
    else if (auto* rb = e.GetComponent<Rigidbody2D>())
        rb->SetGravityScale(gravity);
    if (e.boxColl)
        e.boxColl->SetIsTrigger(false);
    else if (auto* box = e.GetComponent<BoxCollider2D>())
        box->SetIsTrigger(false);
}

void EnemyManager::SponEnemy(float x, float y, int count, bool boss) {
    if (duplicate_) return;
    // Recorded before the stopSponEnemy test, so a request made while spawning is stopped still
    // appears in the list, though it places nothing.
    sponRequests.push_back({x, y, count, boss, Time::time()});
    if (stopSponEnemy) return;
    if (sponCount >= 4) {
        bonusPer = StageNumbers::kNever;
        powerPer = StageNumbers::kNever;
    }
    // Runs after the wave-count test above, so outside infinite mode bonusPer is decided here by
    // bossTime alone, while powerPer keeps kNever from the fourth wave on.
    if (!infiniteMode) {
        starPer = 34;
        bonusPer = bossTime ? StageNumbers::kNever : 30;
    }

    int size = 1;
    if (boss) {
        // The watcher loops without end, so the flag keeps later boss requests from starting a
        // second one, which would ask for replacements twice.
        if (!bossWatcherOn_) {
            bossWatcherOn_ = true;
            StartRoutine(BossSearchCo());
        }
        bossTime = true;
        bonusPer = StageNumbers::kNever;
    } else {
        // Wave size for count 2 and sponCount 3: a roll of 0 gives 2 + 3 + 3 = 8, a roll of 1
        // gives 2, and rolls 2 to 5 give 2 + 3 + 1 = 6. In the first wave a roll of 0 gives a flat
        // 3.
        const int r = Random::Range(0, 6);
        if (r == 1)
            size = 2;
        else if (r == 0)
            size = sponCount > 1 ? count + sponCount + 3 : 3;
        else
            size = count + sponCount + 1;
    }
    if (size < 1) return;

    const BigInt bossHp = StageNumbers::BossHp(enemyHp, stageLevel);
    for (int i = 0; i < size; ++i) {
        // Rolls 0 to 14 of 0 to 21 make a flyer, so 15 in 22. In an ordinary wave 0 and 1 are item
        // carriers, leaving 13 in 22 for flying monsters and bombs.
        const int a = Random::Range(0, 22);
        const int b = Random::Range(-1, 6);
        EnemyController* e = nullptr;
        GameObject* obj = nullptr;
        float flyY = static_cast<float>(b);
        bool fly = a <= 14;
        if (fly) {
            if (boss) {
                obj = Take(
                    flyMonsters.empty() ? nullptr : flyMonsters[static_cast<size_t>(flyMonRan)], e);
                if (e) {
                    e->nomalMon = false;
                    e->bossMon = true;
                    e->hp = bossHp;
                }
            } else if (a <= 1) {
                // The thresholds are cumulative and the first match wins, so a kind's share is the
                // gap above the one before it. With bonusPer 30, starPer 34 and goldBoxPer below
                // 30, only 31 to 34 give a star; while a star event runs, the super jump's rolls
                // go to the star as well.
                const int d = Random::Range(0, 200);
                ObjectPooler* pool = nullptr;
                // Remembers which flag belongs to the chosen pool, so it is set in one place
                // below, and only once Take has delivered a monster.
                bool EnemyController::*kind = nullptr;
                if (d <= goldBoxPer)
                    pool = eventGoldBox, kind = &EnemyController::goldEventMon;
                else if (d <= bonusPer && !StarRunning())
                    pool = eventSuperJump, kind = &EnemyController::suJumEventMon, flyY = 4;
                else if (d <= starPer)
                    pool = eventStar, kind = &EnemyController::starEventMon;
                else if (d <= powerPer && !StarRunning())
                    pool = eventPower, kind = &EnemyController::powerEventMon;
                else if (d <= magPer)
                    pool = eventMagnet, kind = &EnemyController::magnetEventMon;
                else if (d <= 94)
                    pool = eventSword, kind = &EnemyController::eventSword;
                else
                    pool = eventStm, kind = &EnemyController::stmEventMon;
                obj = Take(pool, e);
                if (e) {
                    e->*kind = true;
                    e->hp = 1;
                    if (kind != &EnemyController::eventSword) {
                        e->nomalMon = false;
                        e->bossMon = false;
                    }
                }
            } else {
                // The roll is 0 to 19, so each point of flyBoomPer adds 5 % to the chance of a
                // flying bomb.
                const int d = Random::Range(0, 20);
                if (d < flyBoomPer) {
                    obj = Take(enemies.empty() ? nullptr : enemies[0], e);
                    if (e) {
                        e->nomalMon = false;
                        e->mBossEventMon = true;
                        e->bossMon = false;
                        e->hp = 1;
                        // Bombs fly at two heights only: b of 4 or 5 gives the upper one, -1 to 3
                        // the lower. With the lift and base height from EnemySet that is y 14 to
                        // 15 or 11 to 12.
                        flyY = b > 3 ? 1.0f : -2.0f;
                    }
                } else {
                    obj = Take(
                        flyMonsters.empty() ? nullptr : flyMonsters[static_cast<size_t>(flyMonRan)],
                        e);
                    if (e) {
                        e->bossMon = false;
                        e->nomalMon = true;
                        e->hp = enemyHp;
                    }
                }
            }
            if (e) PrepareMonster(*e, true, 0);
        } else {
            // One roll of 0 to 49 decides both the bomb and the jump pad. The bomb includes its
            // limit: groundBoomPer 4 means rolls 0 to 4, or 10 %.
            const int d = Random::Range(0, 50);
            if (boss) {
                obj = Take(
                    groMonsters.empty() ? nullptr : groMonsters[static_cast<size_t>(groMonRan)], e);
                if (e) {
                    e->goldEventMon = false;
                    e->hp = bossHp;
                    e->bossMon = true;
                    e->nomalMon = false;
                }
                flyY = 5;
            } else {
                if (d > groundBoomPer) {
                    obj = Take(
                        groMonsters.empty() ? nullptr : groMonsters[static_cast<size_t>(groMonRan)],
                        e);
                    if (e) {
                        e->goldEventMon = false;
                        e->hp = enemyHp;
                        e->bossMon = false;
                        e->nomalMon = true;
                    }
                } else {
                    obj = Take(enemies.size() > 1 ? enemies[1] : nullptr, e);
                    if (e) {
                        e->goldEventMon = false;
                        e->hp = 1;
                        e->bossMon = false;
                        e->nomalMon = false;
                        e->mBossEventMon = true;
                    }
                }
                // Reuses the roll above, so a pad comes at 0, 1 or 2, at height 13, 12 or 11.
                // jumpGround blocks another pad until JumpGroundCo clears it, even within this
                // same wave.
                if (d < 3 && !jumpGround && jumpGround01) {
                    if (GameObject* pad = jumpGround01->GetPooledObject()) {
                        pad->transform().SetLocalPosition(
                            {x + kJumpPadAhead, 13.0f - static_cast<float>(d), 0});
                        pad->SetActive(true);
                        GiveBackLater(*pad, kJumpPadLife);
                        jumpGround = true;
                        StartRoutine(JumpGroundCo());
                    }
                }
                flyY = 3;
            }
            if (e) PrepareMonster(*e, false, kWalkerGravity);
        }
        // When a pool has nothing to give, this slot is skipped and the wave is simply smaller.
        if (obj && e) EnemySet(*e, *obj, x, 0, flyY, boss, fly);
    }
}

void EnemyManager::EnemySet(EnemyController& enemyController, GameObject& enemy, float x, float y,
                            float flyY, bool boss, bool flyUnit) {
    float lift = 0;
    // Flyers get 9 or 10 extra units of height, or -30 to 19 when y is 60 or more; ground units
    // get none. An item from SponItem with y 2 and flyY -1 thus ends at 2 - 1 + 9 + 4 = 14 or one
    // higher.
    if (flyUnit) lift = static_cast<float>(y < 60 ? Random::Range(9, 11) : Random::Range(-30, 20));
    const int b = Random::Range(0, 32);
    float bossLift = 0;
    if (boss) {
        // BossSearchCo follows the boss through this reference, so a newly placed boss replaces
        // the one watched before.
        bossObj = enemy.ref();
        bossLift = kBossLift;
        ++bossesPlaced;
    }
    const Vector3 at{x + kWaveAhead + static_cast<float>(b), y + flyY + lift + 4 + bossLift, 0};
    // Detached before the position is set, so that the local position below is also the world
    // position.
    enemy.transform().SetParent(nullptr, false);
    enemy.transform().SetLocalPosition(at);
    enemy.transform().SetLocalRotation(0);
    // Drops any speed the body kept from its last use, before the monster becomes active again.
    if (auto* rb = enemy.GetComponent<Rigidbody2D>()) rb->SetVelocity({0, 0});
    enemy.SetActive(true);
    if (auto* rb = enemy.GetComponent<Rigidbody2D>()) rb->SetPosition(at.xy());

    if (enemyController.mBossEventMon && warningIcon) {
        if (GameObject* sign = warningIcon->GetPooledObject()) {
            Vector3 edge{at.x, at.y, 0};
            // The viewport's corner (1, 1) gives the right edge of the view; the sign sits one
            // unit inside it, at the bomb's height. Without a camera the bomb's own x is used.
            if (mainCamera) edge = mainCamera->ViewportToWorldPoint({1, 1, 0});
            sign->SetActive(true);
            PlayerController* girl = player.Get();
            // Parented to the girl so the sign travels with her. This comes before SetPosition,
            // which then fixes the world position whatever the parent's own transform is.
            sign->transform().SetParent(girl ? &girl->transform() : nullptr, true);
            sign->transform().SetPosition({edge.x - 1, at.y, 0});
            enemyController.warning = sign->ref();
        }
    }

    // Ordinary monsters are scaled 1, or 2 in infinite mode, and bosses 3 or 4. Others keep the
    // scale they have.
    const float s = infiniteMode ? 2.0f : 1.0f;
    if (boss)
        enemy.transform().SetLocalScale({s + 2, s + 2, 1});
    else if (enemyController.nomalMon)
        enemy.transform().SetLocalScale({s, s, 1});

    const int e = Random::Range(0, 2);
    enemyController.ResetObj();
    if (!enemyController.mBossEventMon && !enemyController.suJumEventMon)
        if (BoxCollider2D* box = enemyController.boxColl) {
            // The random e shifts the collider slightly: a flyer gets offset (0, -1.5) or (0.2,
            // -1.3), while a ground boss keeps y at -1.6 and varies only in x.
            const float ex = 0.2f * static_cast<float>(e);
            box->SetOffset(boss && !flyUnit ? Vector2{ex, -1.6f} : Vector2{ex, ex - 1.5f});
        }
    // The list holds plain pointers to live monsters and PowerSetco walks it, so code that puts a
    // monster away must also take its entry out, as BossSearchCo does.
    enemyList.push_back(&enemyController);
}

// =============================================================================================
// Items, the tutorial's bombs, jump pads and the boss

Routine EnemyManager::ItemSponCo() {
    SponItem();
    co_await WaitForSeconds(2.0);
    SponItem();
    co_await WaitForSeconds(2.0);
    SponItem();
}

void EnemyManager::SponItem() {
    const int f = Random::Range(-1, 3);
    EnemyController* e = nullptr;
    GameObject* obj = Take(eventAbillty, e);
    if (!obj || !e) return;
    e->eventAbillty = true;
    e->hp = 1;
    // Flying with no gravity keeps the item in the air; PlayerX() as the base puts it the usual 55
    // to 86 units ahead of her.
    PrepareMonster(*e, true, 0);
    EnemySet(*e, *obj, PlayerX(), 2, static_cast<float>(f), false, true);
}

void EnemyManager::EnemyBoom() {
    EnemyController* e = nullptr;
    GameObject* obj = Take(enemies.size() > 1 ? enemies[1] : nullptr, e);
    if (!obj || !e) return;
    e->hp = 1;
    e->mBossEventMon = true;
    PrepareMonster(*e, false, kWalkerGravity);
    const PlayerController* girl = player.Get();
    // The bomb starts from the girl's current height, or 0 without her. As a ground unit it gets
    // no lift, so it appears 4 units above that and falls.
    const float y = girl ? girl->transform().position().y : 0;
    EnemySet(*e, *obj, PlayerX(), y, 0, false, false);
}

Routine EnemyManager::JumpGroundCo() {
    // SponEnemy sets jumpGround before starting this routine, so the pause counts from the moment
    // a pad is placed.
    co_await WaitForSeconds(kJumpPadPause);
    jumpGround = false;
}

Routine EnemyManager::BossSearchCo() {
    for (;;) {
        co_await WaitForSeconds(kBossCheck);
        PlayerController* girl = player.Get();
        GameObject* boss = bossObj.Get();
        // With no girl there is nobody to measure against or to ask for a new boss, so the watcher
        // waits for its next check.
        if (!girl) continue;
        // A boss that left went back to its pool; taken again for an ordinary monster, its
        // object is no longer the boss, and the stage needs a new one.
        if (boss)
            if (const auto* e = boss->GetComponent<EnemyController>(); e && !e->bossMon)
                boss = nullptr;
        if (!boss) {
            if (!clearOn) girl->SponEnemeySet(true);
        } else if (boss->activeInHierarchy()) {
            // The difference is positive once the boss is behind her; one more than 50 units back
            // is replaced, one far ahead is left alone.
            if (girl->transform().position().x - boss->transform().position().x > 50) {
                // Put away without a death: out of the live list and back to its pool.
                if (auto* e = boss->GetComponent<EnemyController>())
                    enemyList.erase(std::remove(enemyList.begin(), enemyList.end(), e),
                                    enemyList.end());
                boss->SetActive(false);
                girl->SponEnemeySet(true);
            }
        } else if (!clearOn) {
            // An inactive boss gets one more pause before its replacement, which therefore comes
            // about 3 to 6 seconds after it went inactive. clearOn is read again because the stage
            // may be cleared during the wait.
            co_await WaitForSeconds(kBossCheck);
            if (!clearOn) girl->SponEnemeySet(true);
        }
    }
}

}  // namespace rb
