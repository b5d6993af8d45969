// EnemyController: what each kind gives when its hit points run out.
#include <algorithm>
#include <cmath>

#include "core/EffectObjPool.h"
#include "core/LoadinManager.h"
#include "core/ObjectPooler.h"
#include "core/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "run/SpikeControll.h"
#include "stage/EnemyController.h"
#include "stage/EnemyFeedback.h"
#include "stage/EnemyManager.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

namespace {
constexpr int kTreasureCoins = 15;
constexpr int kBossCoins = 20;
constexpr float kBonusAhead = 60;   // a bonus zone's coins lie this far ahead, world units
constexpr float kBonusHeight = 95;  // ... at this height, reached by the super jump
constexpr int kBonusTimeText = 23;
constexpr float kBonusRowLife = 20;  // seconds: the super jump is long over by then
constexpr int kCoinDraw = 30;  // an ordinary monster's draw: coin when <= 11, spikes below spikePer
constexpr int kCoinBelow = 11;
constexpr int kDodgeDraw = 99;

// Damage of a position saved far out of range stays a 32-bit number.
int32_t Saturated(int64_t v) {
    // Takes the 64-bit sum so that an extreme level is caught before it narrows: a mapLevel of
    // 1,000,000,000 gives over 30 billion for a bomb and becomes INT32_MAX. Negative results
    // become 0, so an explosion can't heal.
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, INT32_MAX));
}

bool StarRunning() {
    return InputMgr::instance && InputMgr::instance->starEvent;
}
}  // namespace

// Settles a possible dodge first, then runs the branch of the first kind flag that is set, then
// reports the kill and removes the object. The order of the else-if chain decides when several
// flags are set. Each branch tolerates a missing stage or girl by skipping its effect, while the
// bookkeeping at the end still runs.
void EnemyController::Death(int num) {
    EnemyManager* stage = EnemyManager::instance;
    PlayerController* girl = stage ? stage->player.Get() : nullptr;
    const Vector3 at = transform().position();
    // Set again on every death, because a pooled object may still hold the 0 of its last one. The
    // boss and ordinary branches leave it at 1.
    deadPoint = 1;
    const int a = Random::Range(0, kDodgeDraw);

    bool dodged = false;
    if (spike || mBossEventMon) {
        const int32_t prophecy =
            LoadinManager::instance ? LoadinManager::instance->prophecy_Item_Recv : 0;
        // The chance grows with prophecy: 55 gives 16.5, floored to 16, so draws 0 to 16 dodge.
        // With prophecy 0 a draw of 0 still dodges.
        if (static_cast<int32_t>(std::floor(static_cast<float>(prophecy) * 0.3f)) >= a) {
            ShowDamageNumber({at.x - 2, at.y, 0}, TranslationManager::TextOf("missText"), false);
            // A dodged bomb: nothing of the girl meets it.
            if (mBossEventMon) gameObject().layer = PhysicsLayers::kDefault;
            dodged = true;
        }
    }

    if (!dodged) {
        if (goldEventMon) {
            deadPoint = 0;
            ThrowCoins(kTreasureCoins, true, {at.x + 1, at.y + 2, 0}, 0.1f, 0, true);
        } else if (stmEventMon) {
            deadPoint = 0;
            if (girl) {
                const int32_t potion =
                    LoadinManager::instance ? LoadinManager::instance->potion_Recv : 0;
                // Added in 64 bits, then capped: at 50 of 120 health with potion 3 the sum is 50 +
                // 30 + 100 = 180, and she ends at 120.
                girl->heartHp = std::min<int64_t>(
                    girl->heartHpMax, int64_t{girl->heartHp} + 10 * int64_t{potion} + 100);
                girl->HeartHpBarUI();
            }
        } else if (powerEventMon) {
            deadPoint = 0;
            // Runs on the stage and not on this monster, whose own routines end when Dead()
            // deactivates it below.
            if (!StarRunning() && stage) stage->StartRoutine(stage->PowerSetco());
        } else if (eventSword) {
            deadPoint = 0;
            if (girl) girl->WeaponAdd(1);
        } else if (eventAbillty) {
            deadPoint = 0;
            if (stage) stage->SelectSkillSet(false);
        } else if (suJumEventMon) {
            deadPoint = 0;
            // During the star or the boss wave the zone gives nothing, yet its death is still
            // reported with 0 experience.
            if (!StarRunning() && stage && !stage->bossTime) {
                EnemyFeedback::PlaySound(EnemyFeedback::Sound::SuJump);
                const int groups = static_cast<int>(stage->bonusCoin.size());
                // Later maps draw from more coin groups, up to what the scene has. Map 0 takes
                // group 0 without a draw, and the k < groups test below covers an empty list.
                const int m = std::min(stage->mapLevel, groups);
                const int k = m > 0 ? Random::Range(0, m) : 0;
                if (k < groups && stage->bonusCoin[static_cast<size_t>(k)])
                    if (GameObject* row =
                            stage->bonusCoin[static_cast<size_t>(k)]->GetPooledObject()) {
                        row->transform().SetLocalPosition({at.x + kBonusAhead, kBonusHeight, 0});
                        row->SetActive(true);
                        GiveBackLater(*row, kBonusRowLife);
                    }
                if (ani) ani->Play(kBonusDeadState);
                if (girl) girl->SuperJump();
                if (InputMgr* input = InputMgr::instance) input->SystemInfo(kBonusTimeText);
            }
        } else if (magnetEventMon) {
            deadPoint = 0;
            EnemyFeedback::MagnetItem();
        } else if (starEventMon) {
            deadPoint = 0;
            EnemyFeedback::StarItem();
        } else if (bossMon) {
            ThrowCoins(kBossCoins, true, at, 0.2f, 0.1f, true);
            if (stage) stage->StageClear();
        } else if (nomalMon) {
            // One draw decides both spikes and coin, so a low value can give both: with spikePer
            // 5, a 3 throws spikes and a coin, an 8 only a coin.
            const int c = Random::Range(0, kCoinDraw);
            if (stage && c < stage->spikePer && stage->enemies.size() > 2 && stage->enemies[2]) {
                const int count = Random::Range(1, 5);
                for (int i = 0; i < count; ++i) {
                    GameObject* s = stage->enemies[2]->GetPooledObject();
                    if (!s) break;
                    const int e = Random::Range(0, 40);
                    // Scatters the spikes to the right of the body: a draw of 25 lands at x + 1 +
                    // 2.5.
                    s->transform().SetLocalPosition(
                        {at.x + 1 + 0.1f * static_cast<float>(e), at.y + 1, 0});
                    s->SetActive(true);
                    if (auto* thrown = s->GetComponent<SpikeControll>()) thrown->ThrowCoin();
                    if (auto* spikeMon = s->GetComponent<EnemyController>()) {
                        // Must precede ResetObj(), which prepares the spike from the hp it finds.
                        spikeMon->hp = 1;
                        spikeMon->ResetObj();
                    }
                }
            }
            if (c <= kCoinBelow) {
                const bool infinite = stage && stage->infiniteMode;
                // An infinite run pays a treasure coin from the big pool instead of a small
                // monster coin.
                ThrowCoins(1, infinite, {at.x + 2, at.y + 1, 0}, 0, 0, infinite);
            }
        } else if (mBossEventMon) {
            deadPoint = 0;
            // Stage 5 of map 2 deals 3 x (5 + 20) + 100 = 175. A spike there deals 20 + 5 + 10 =
            // 35.
            Explode(
                stage ? Saturated(3 * (int64_t{stage->stageLevel} + 10 * int64_t{stage->mapLevel}) +
                                  100)
                      : 100);
        } else if (spike) {
            deadPoint = 0;
            Explode(stage ? Saturated(10 * int64_t{stage->mapLevel} + stage->stageLevel + 10) : 10);
        } else {
            deadPoint = 0;
        }
    }

    HideWarning();
    if (stage) stage->EnemyDeadCount(deadPoint);
    // Comes last, since deactivation ends the object's routines and the lines above still use its
    // state.
    if (!suJumEventMon && !spike && !dodged) Dead();
}

// The blast is shown even when she can't be hurt; the invincibility test comes after the effect. A
// running star also suppresses the red flash.
void EnemyController::Explode(int32_t damage) {
    EnemyManager* stage = EnemyManager::instance;
    const Vector3 at = transform().position();
    if (!StarRunning() && stage)
        if (GameObject* flash = stage->oneWarningEffScreen.Get()) flash->SetActive(true);
    TakeEffect(EffectObjPool::instance ? EffectObjPool::instance->eff007 : nullptr,
               {at.x + 2, at.y + 1, 0}, 1);
    PlayerController* girl = stage ? stage->player.Get() : nullptr;
    if (!girl || girl->invincibility) return;
    // Subtracts in 64 bits and stops at 0, so damage as large as INT32_MAX can't wrap her health
    // round.
    girl->heartHp = static_cast<int>(std::max<int64_t>(int64_t{girl->heartHp} - damage, 0));
    if (girl->heartHp <= 0) {
        girl->heartHp = 0;
        // Started on the girl so that it outlives this monster, which is deactivated right after
        // the blast.
        girl->StartRoutine(girl->PlayerDeadWaitCo());
    }
    girl->HeartHpBarUI();
}

// Bypasses Death(), so an item gives no effect and a bomb doesn't explode; the coin and the report
// replace them.
void EnemyController::GoldChange() {
    if (bossMon) return;
    const Vector3 at = transform().position();
    // One draw varies both height and size of the bolt: 2 puts it at y 0.2 with scale 8.
    const int k = Random::Range(0, 3);
    TakeEffect(EffectObjPool::instance ? EffectObjPool::instance->effThunder : nullptr,
               {at.x, 0.1f * static_cast<float>(k), 0}, static_cast<float>(k + 6));
    ThrowCoins(1, true, at, 0, 0, true);
    if (EnemyManager* stage = EnemyManager::instance) stage->EnemyDeadCount(2);
    Dead();
}

void EnemyController::ThrowCoins(int count, bool bigCoin, Vector3 at, float spread, float spreadY,
                                 bool treasure) {
    for (int i = 0; i < count; ++i) {
        Vector3 p = at;
        if (spread > 0) {
            // The same draw moves x and y, so the coins lie along one slanted line: for the boss
            // (0.2, 0.1) a 20 means +4 and +2. Without a vertical spread the range is wider, and
            // with a spread of 0 all coins start at the same point.
            const int c = Random::Range(0, spreadY > 0 ? 40 : 70);
            p.x += spread * static_cast<float>(c);
            p.y += spreadY * static_cast<float>(c);
        }
        EnemyFeedback::ThrowCoin(bigCoin, p, treasure);
    }
}

}  // namespace rb
