/*
 * Runs one monster, event item or bomb from its reset to its removal. ResetObj readies a pooled
 * copy whose `hp` is already set; FixedUpdate then steers flyers, while walkers are left to their
 * body. SetEnemyAttack takes the damage and leads to Death at zero hp, or to KnockBack when the
 * hit came with `player` set. KnockBack raises `attProtect`, which blocks damage and steering
 * until JumpProtect clears it. Dead takes the object off the stage's list and deactivates it,
 * which also hides its warning sign.
 */
#include "stage/EnemyController.h"

#include <algorithm>

#include "core/DestroySelf.h"
#include "core/EffectObjPool.h"
#include "core/LoadinManager.h"
#include "core/ObjectPooler.h"
#include "core/PhysicsLayers.h"
#include "core/Tags.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "stage/EnemyFeedback.h"
#include "stage/EnemyManager.h"

namespace rb {

using namespace eng;

namespace {
// Steering and knock-back, world units and seconds.
constexpr int32_t kResetSpeed = 5;
// Nothing lowers the speed again before the next ResetObj, so a flyer knocked back once steers
// three times as fast afterwards.
constexpr int32_t kKnockedSpeed = 15;
constexpr int32_t kBarlessSpeed = 1;
constexpr float kKnockedGravity = 4;
constexpr float kSteerAhead = 6;      // flyers aim this far left of themselves
constexpr float kSteerAboveGirl = 4;  // ... at the girl's height plus this
constexpr double kHitPoseTime = 1.0;
constexpr double kProtectTime = 0.5;
constexpr double kLeftBehindCheck = 7.0;
constexpr float kLeftBehind = 50;     // removed this far behind the girl
constexpr float kBossBackAhead = 30;  // a boss out of the pit comes back this far ahead of her
// ... and this far above her feet, so that it drops onto her ground instead of falling on in the
// pit at its own depth (it would stay lost there until the boss watcher replaced it).
constexpr float kBossBackAbove = 8;
constexpr float kPadPullUp = 5;
constexpr float kSparkDx = 2, kSparkDy = 1;
constexpr float kItemFlashScale = 5;
constexpr float kItemFlashLife = 3;
}  // namespace

// =============================================================================================
// Lifecycle

void EnemyController::Awake() {
    speed = kResetSpeed;
    myRig = GetComponent<Rigidbody2D>();
    boxColl = GetComponent<BoxCollider2D>();
    if (boxColl) boxColl->SetIsTrigger(false);
    ani = gameObject().GetComponentInChildren<Animator>(true);
    if (GameObject* bar = hpbar.Get()) {
        hpbarSpr = bar->GetComponent<SpriteRenderer>();
        // The full width is kept here because HpBarUI overwrites the sprite's size; each redraw
        // scales from this value, not from the last drawn one.
        if (hpbarSpr) hpBarX = hpbarSpr->size().x;
    }
}

void EnemyController::OnDisable() {
    HideWarning();
}

void EnemyController::ResetObj() {
    if (mBossEventMon) gameObject().layer = PhysicsLayers::kBomb;
    dead = false;
    // A boss sorts behind the crowd; a copy used as a boss before gets its own order back.
    if (auto* group = GetComponent<SortingGroup>()) {
        // Saved on the first reset only, before the order is changed, so a later reset can't
        // mistake the boss order of -1 for the template's own.
        if (templateOrder_ == kNoOrder) templateOrder_ = group->sortingOrder;
        group->sortingOrder = bossMon ? -1 : templateOrder_;
    }

    // The maximum is taken before the infinite-mode value replaces `hp`, so the bar can start
    // partly empty: `hp` 1000 with `bossHpInf` 400 starts at 400 of 1000. A `bossHpInf` above `hp`
    // is ignored.
    maxHp = hp;
    const EnemyManager* stage = EnemyManager::instance;
    if (stage && stage->infiniteMode && stage->bossHpInf > 0 && stage->bossHpInf <= hp)
        hp = stage->bossHpInf;

    speed = kResetSpeed;
    // A copy put away during its protection never reached the end of JumpProtect, so the flag has
    // to be cleared here or the reused monster would take no damage.
    attProtect = false;
    StartRoutine(DeadCount());
    PlayIdle();
    if (hpbar)
        HpBarUI();
    else
        speed = kBarlessSpeed;
}

// =============================================================================================
// Bar

void EnemyController::HpBarUI() {
    if (!hpbarSpr) return;
    hpbarSpr->SetSize({hpBarX * EnemyFeedback::BarFill(hp, maxHp), hpbarSpr->size().y});
}

// =============================================================================================
// Hits

void EnemyController::SetEnemyAttack(const BigInt& dem, int num, bool player) {
    // Protection covers only the damage and its effects. The outcome test below runs on each call,
    // so a protected monster still gets knocked back when `player` is set, though it loses no hp.
    if (!attProtect) {
        hp -= dem;
        if (hpbar) HpBarUI();
        const Vector3 at = transform().position();
        // Three kinds of feedback: these items flash and play the pick-up sound; `suJumEventMon`,
        // `spike` and `mBossEventMon` show nothing; the rest, `goldEventMon` included, get a
        // number, a spark and a blow sound. A `num` of 1 marks the number as critical.
        if (stmEventMon || magnetEventMon || starEventMon || powerEventMon || eventSword ||
            eventAbillty) {
            if (GameObject* flash =
                    TakeEffect(EffectObjPool::instance ? EffectObjPool::instance->eff008 : nullptr,
                               at, kItemFlashScale))
                if (auto* self = flash->GetComponent<DestroySelf>())
                    self->DestroyWaitSec(kItemFlashLife);
            EnemyFeedback::PlaySound(EnemyFeedback::Sound::ItemEat);
        } else if (!suJumEventMon && !spike && !mBossEventMon) {
            ShowDamageNumber({at.x, at.y + 3, 0}, EnemyFeedback::NumberText(dem), num == 1);
            // One draw picks both the spark and the sound, so the two stay paired.
            const bool first = Random::Range(0, 2) == 0;
            ObjectPooler* pool = nullptr;
            if (EffectObjPool* fx = EffectObjPool::instance) pool = first ? fx->eff006 : fx->eff005;
            EnemyFeedback::PlaySound(first ? EnemyFeedback::Sound::Att01
                                           : EnemyFeedback::Sound::Att);
            TakeEffect(pool, {at.x + kSparkDx, at.y + kSparkDy, 0},
                       static_cast<float>(Random::Range(2, 5)));
        }
    }
    if (hp <= 0)
        Death(num);
    else if (player)
        KnockBack();
}

void EnemyController::KnockBack() {
    PlayHit();
    if (!dead) StartRoutine(HitCount());
    speed = kKnockedSpeed;
    // Flyers hover without gravity once steering; this gives them an arc to fall along until
    // JumpProtect takes it away again.
    if (flyUnit && myRig) myRig->SetGravityScale(kKnockedGravity);

    const EnemyManager* stage = EnemyManager::instance;
    PlayerController* girl = stage ? stage->player.Get() : nullptr;
    if (girl && !girl->invincibility && stage) {
        // 17 outcomes: one hurts by the stage as well, four spare her, twelve hurt by the map.
        const int a = Random::Range(0, 17);
        // On map 2, stage 3, a draw of 0 costs 2 + 1 + 3 = 6 hearts' hp, draws 1 to 4 cost
        // nothing, and 5 to 16 cost 2 + 1 = 3.
        if (a == 0)
            HurtPlayer(stage->mapLevel + 1 + stage->stageLevel);
        else if (a >= 5)
            HurtPlayer(stage->mapLevel + 1);
    }

    // The draw gives 25 to 44, so walkers leave at 25 to 44 upwards and flyers at 38 to 57. A boss
    // ignores it and takes a fixed, lower and slower throw.
    const int b = Random::Range(25, 45);
    Vector2 v;
    if (bossMon)
        v = {flyUnit ? 41.0f : 31.0f, 12.0f};
    else
        v = {flyUnit ? 65.0f : 55.0f, static_cast<float>(flyUnit ? b + 13 : b)};
    if (myRig) myRig->SetVelocity(v);

    // As a trigger the body passes through others instead of bumping into them on its way;
    // JumpProtect makes it solid again.
    if (boxColl) boxColl->SetIsTrigger(true);
    attProtect = true;
    if (!dead) StartRoutine(JumpProtect());
}

void EnemyController::HurtPlayer(int32_t damage) {
    const EnemyManager* stage = EnemyManager::instance;
    PlayerController* girl = stage ? stage->player.Get() : nullptr;
    if (!girl) return;
    // The subtraction is done in 64 bits so that a large damage can't wrap around, then held at 0:
    // 2 hp less 6 leaves 0, not -4. Invincibility is tested by the caller, not here.
    girl->heartHp = static_cast<int>(std::max<int64_t>(int64_t{girl->heartHp} - damage, 0));
    if (girl->heartHp < 1) {
        girl->heartHp = 0;
        girl->StartRoutine(girl->PlayerDeadWaitCo());
    }
    girl->HeartHpBarUI();
}

// =============================================================================================
// Routines

Routine EnemyController::HitCount() {
    co_await WaitForSeconds(kHitPoseTime);
    PlayIdle();
}

// Works in two halves. After 0.5 s the monster is solid, can be hurt and, if it flies, steers
// again; after 1 s a flyer also loses its gravity and what is left of the throw's velocity.
Routine EnemyController::JumpProtect() {
    co_await WaitForSeconds(kProtectTime);
    HideWarning();
    if (boxColl) boxColl->SetIsTrigger(false);
    attProtect = false;
    co_await WaitForSeconds(kProtectTime);
    if (flyUnit && myRig) {
        myRig->SetGravityScale(0);
        myRig->SetVelocity({0, 0});
    }
}

// Checks every 7 s, so a monster may stay a while after passing the limit. The signed difference
// counts only monsters to the girl's left; one far ahead of her stays.
Routine EnemyController::DeadCount() {
    for (;;) {
        co_await WaitForSeconds(kLeftBehindCheck);
        const EnemyManager* stage = EnemyManager::instance;
        const PlayerController* girl = stage ? stage->player.Get() : nullptr;
        if (girl && girl->transform().position().x - transform().position().x > kLeftBehind) {
            Dead();
            co_return;
        }
    }
}

// =============================================================================================
// Steering and contacts

void EnemyController::FixedUpdate() {
    if (!myRig) return;
    const bool steers = flyUnit && !suJumEventMon && !attProtect;
    GameObject* sign = warning.Get();
    // The sign has to keep a walker in this method, since its height and its hiding are handled
    // below.
    if (!steers && !sign) return;  // a walker without a sign: the body moves on its own
    const EnemyManager* stage = EnemyManager::instance;
    const PlayerController* girl = stage ? stage->player.Get() : nullptr;
    const Vector2 pos = myRig->position();
    // The knock-back's flight shows while the blow's protection lasts; then steering takes over.
    if (steers) {
        // The aim moves along with the flyer, so it is never reached. Speed is shared between both
        // axes: 8 units below its aim height, a flyer at speed 5 heads along (-6, 8) and so makes
        // 3 units left and 4 up per second.
        Vector2 aim{pos.x - kSteerAhead, pos.y};
        if (!mBossEventMon && girl) aim.y = girl->transform().position().y + kSteerAboveGirl;
        const Vector3 next =
            Vector3::MoveTowards(pos, aim, static_cast<float>(speed) * Time::fixedDeltaTime());
        myRig->MovePosition(next.xy());
    }
    if (sign) {
        Vector3 p = sign->transform().position();
        sign->transform().SetPosition({p.x, pos.y, p.z});
        if (p.x > pos.x) HideWarning();  // the bomb is on screen: the sign has done its work
        // (walking bombs too: their sign would otherwise stay at the edge until they go off)
    }
}

void EnemyController::OnTriggerEnter2D(Collider2D& other) {
    const EnemyManager* stage = EnemyManager::instance;
    const PlayerController* girl = stage ? stage->player.Get() : nullptr;
    const Vector3 pos = transform().position();
    if (other.CompareTag(Tags::JumpGround)) {
        // Lifts items and bombs to the girl's x, 5 units above their own height; ordinary monsters
        // pass the pad unaffected.
        if ((IsPulledByJumpPad() || mBossEventMon) && girl) {
            const Vector2 to{girl->transform().position().x, pos.y + kPadPullUp};
            if (myRig)
                myRig->SetPosition(to);
            else
                transform().SetPosition(to);
        }
    } else if (other.CompareTag(Tags::Deadzone)) {
        HideWarning();
        // A boss must survive the pit, so it is moved back ahead of the girl. Without a girl to
        // place it by, it is removed like the others.
        if (bossMon && girl) {
            const Vector3 her = girl->transform().position();
            const Vector2 to{her.x + kBossBackAhead, her.y + kBossBackAbove};
            if (myRig) {
                myRig->SetPosition(to);
                // Without this the boss would keep the speed of its fall and hit the ground with
                // it.
                myRig->SetVelocity({0, 0});
            } else {
                transform().SetPosition(to);
            }
        } else {
            Dead();
        }
    }
}

// =============================================================================================
// Leaving the stage

void EnemyController::Dead() {
    // Gives no reward and plays no death animation; it is the plain removal used for the pit and
    // for monsters left behind. It erases from `enemyList`, so code looping over that list must
    // not reach this call while holding an iterator.
    dead = true;
    EnemyManager* stage = EnemyManager::instance;
    if (bossMon && stage) {
        const Vector3 at = transform().position();
        const Vector3 burst{at.x + 3, at.y + 1, 0};
        ObjectPooler* pool =
            EffectObjPool::instance ? EffectObjPool::instance->effBossDeath : nullptr;
        // The pooled burst is preferred; a new object is made only when there is no such pool.
        if (pool)
            TakeEffect(pool, burst, 1);
        else if (stage->bossDeadEff)
            Instantiate(stage->bossDeadEff, burst);
    }
    if (stage) {
        auto& list = stage->enemyList;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    gameObject().SetActive(false);
}

// =============================================================================================
// Helpers

bool EnemyController::IsItem() const {
    return goldEventMon || stmEventMon || powerEventMon || suJumEventMon || eventSword ||
           eventAbillty || starEventMon || magnetEventMon;
}

// Narrower than IsItem: `goldEventMon` and `eventAbillty` are not pulled.
bool EnemyController::IsPulledByJumpPad() const {
    return stmEventMon || magnetEventMon || starEventMon || powerEventMon || eventSword ||
           suJumEventMon;
}

void EnemyController::PlayIdle() {
    // The first flag set wins, in the same order as in PlayHit, so pose and idle belong to the
    // same animation set. With no flag set the animator is left alone.
    if (!ani) return;
    if (flyAni)
        ani->Play("flyMonAni00");
    else if (flyAni01)
        ani->Play("monFly01");
    else if (groAni)
        ani->Play("groundMonAni00");
}

void EnemyController::PlayHit() {
    if (!ani) return;
    if (flyAni)
        ani->Play("flyMonHitAni00");
    else if (flyAni01)
        ani->Play("flyMonHitAni01");
    else if (groAni)
        ani->Play("groundMonHitAni00");
}

void EnemyController::HideWarning() {
    if (GameObject* sign = warning.Get()) sign->SetActive(false);
    // Dropping the reference makes repeated calls harmless and lets FixedUpdate skip walkers
    // again.
    warning = {};
}

GameObject* EnemyController::TakeEffect(ObjectPooler* pool, Vector3 at, float scale) {
    if (!pool) return nullptr;
    GameObject* fx = pool->GetPooledObject();
    if (!fx) return nullptr;
    // Detached first, so that the local position and scale set next are world values. The effect
    // is switched on last, already in place. Callers must expect null when the pool is absent or
    // has nothing to give.
    fx->transform().SetParent(nullptr, false);
    fx->transform().SetLocalPosition({at.x, at.y, 0});
    fx->transform().SetLocalScale({scale, scale, 1});
    fx->SetActive(true);
    return fx;
}

void EnemyController::ShowDamageNumber(Vector3 at, const std::string& text, bool cri) {
    EnemyFeedback::ShowNumber(
        EnemyManager::instance ? EnemyManager::instance->demageObj01 : nullptr, at, text, cri);
}

}  // namespace rb
