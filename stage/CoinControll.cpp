#include "stage/CoinControll.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <optional>

#include "core/LoadinManager.h"
#include "core/ObjectPooler.h"
#include "core/Tags.h"
#include "economy/GoldManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "sound/SoundM.h"
#include "stage/DemageRecv.h"
#include "stage/EnemyManager.h"

namespace rb {

using namespace eng;

namespace {

// Throw velocity: (Rand(1, 3) + 18, Rand(-5, 5) + 25) world units per second, up and forward.
constexpr float kThrowForward = 18;
constexpr float kThrowUp = 25;
// Expiry: flying as a trigger, then resting until put away, seconds.
constexpr double kFlyingSeconds = 0.4;
constexpr double kRestingSeconds = 15;
// Magnet pull, in ticks of 0.01 s: it starts past tick 70 and ends at 570; a coin thrown during
// the star starts 20 ticks in. The girl is pulled to 1 unit above her feet.
constexpr double kTickSeconds = 0.01;
constexpr int kPullFrom = 70;
constexpr int kPullUntil = 570;
constexpr int kStarHeadStart = 20;
constexpr float kPullAbove = 1;
// A coin below the removal line (the deadzone under the ground) that no pull can lift any more is
// lost for good: it is put away at once instead of falling out of the world until its expiry.
// Checked this often, seconds.
constexpr double kLostCheckSeconds = 0.25;
// The gold label appears this far from the coin, world units.
constexpr Vector2 kLabelOffset{-1, 2};

const Color kBonusColour{50.0f / 255.0f, 1, 213.0f / 255.0f, 1};

// What a coin reads of the run, each with its neutral answer where the scene lacks the part.
// The stage's coin value (`enemyGold`); 1, the value of map 0 stage 1, without a stage.
BigInt StageCoinValue() {
    return EnemyManager::instance ? EnemyManager::instance->enemyGold : BigInt(1);
}

// Gold powers chosen this run (`goldUp`); 0 without a stage.
int32_t GoldPowerCount() {
    return EnemyManager::instance ? EnemyManager::instance->goldUp : 0;
}

bool MagnetRunning() {
    return InputMgr::instance && InputMgr::instance->magnetEvent;
}

bool StarRunning() {
    return InputMgr::instance && InputMgr::instance->starEvent;
}

// The girl's feet in world units; empty when the scene has no girl.
std::optional<Vector2> PlayerPoint() {
    InputMgr* input = InputMgr::instance;
    PlayerController* girl = input ? input->player.Get() : nullptr;
    if (!girl) return std::nullopt;
    const Vector3 p = girl->transform().position();
    return Vector2{p.x, p.y};
}

void PlayCoinSound() {
    if (SoundM* sound = SoundM::instance) sound->CoinSound();
}

}  // namespace

// =============================================================================================
// Lifecycle

void CoinControll::Awake() {
    myRig = GetComponent<Rigidbody2D>();
    boxColl = GetComponent<BoxCollider2D>();
    spr = GetComponent<SpriteRenderer>();
    if (!spr) spr = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    if (myRig) gravity = myRig->gravityScale();
}

void CoinControll::OnTriggerEnter2D(Collider2D& other) {
    if (other.CompareTag(Tags::ItemHitbox)) Collect();
}

// =============================================================================================
// Throwing

void CoinControll::ThrowCoin() {
    const int a = Random::Range(1, 3);
    const int b = Random::Range(-5, 5);
    Vector3 p = transform().position();
    p.z = 0;
    transform().SetPosition(p);
    held_ = false;
    if (myRig) {
        myRig->SetGravityScale(gravity);
        myRig->SetPosition({p.x, p.y});
        myRig->SetVelocity(
            {static_cast<float>(a) + kThrowForward, static_cast<float>(b) + kThrowUp});
    }
    if (boxColl) boxColl->SetIsTrigger(true);
    ApplyKindColour();
    StartRoutine(CoinWaitCo());
    StartRoutine(CoinMoveCo());
}

void CoinControll::NonThrowCoin() {
    if (myRig) myRig->SetGravityScale(gravity);
    ApplyKindColour();
    StartRoutine(CoinWaitCo());
    StartRoutine(CoinLostCo());
}

void CoinControll::ApplyKindColour() {
    if (spr) spr->color = bonusGold ? kBonusColour : Color::White();
}

// =============================================================================================
// Routines

Routine CoinControll::CoinWaitCo() {
    co_await WaitForSeconds(kFlyingSeconds);
    if (boxColl) boxColl->SetIsTrigger(false);
    co_await WaitForSeconds(kRestingSeconds);
    gameObject().SetActive(false);
}

Routine CoinControll::CoinMoveCo() {
    int k = StarRunning() ? kStarHeadStart : 0;
    while (k < kPullUntil) {
        co_await WaitForSeconds(kTickSeconds);
        HoldBelowLine();
        if (myRig && k > kPullFrom && MagnetRunning()) {
            if (const std::optional<Vector2> girl = PlayerPoint()) {
                const Vector2 target{girl->x, girl->y + kPullAbove};
                const Vector2 from = myRig->position();
                const float step = static_cast<float>(k) * Time::deltaTime();
                myRig->SetPosition(Vector3::MoveTowards(from, target, step).xy());
            }
        }
        ++k;
    }
    StartRoutine(CoinLostCo());
}

void CoinControll::HoldBelowLine() {
    if (!myRig) return;
    const bool below = transform().position().y < lostBelowY;
    if (below == held_) return;
    held_ = below;
    myRig->SetGravityScale(below ? 0 : gravity);
    if (below) myRig->SetVelocity({0, 0});
}

Routine CoinControll::CoinLostCo() {
    while (true) {
        co_await WaitForSeconds(kLostCheckSeconds);
        if (transform().position().y < lostBelowY) {
            gameObject().SetActive(false);
            co_return;
        }
    }
}

// =============================================================================================
// Collection

CoinControll::Bonuses CoinControll::RunBonuses() {
    const LoadinManager* levels = LoadinManager::instance;
    if (!levels) return {};
    return {.mon_Gold_Recv = levels->mon_Gold_Recv,
            .treasure_Gold_Recv = levels->treasure_Gold_Recv,
            .bonus_Gold_Recv = levels->bonus_Gold_Recv,
            .clothOptionGoldUp = levels->clothOptionGoldUp};
}

BigInt CoinControll::CoinValue(const BigInt& enemyGold, int32_t goldUp, bool monGold,
                               bool treasureGold, bool bonusGold, const Bonuses& bonuses) {
    BigInt v = enemyGold * (BigInt(goldUp) + 1);
    if (monGold) v = v + (v / 100) * bonuses.mon_Gold_Recv;
    if (treasureGold) v = 2 * (v + (v / 100) * bonuses.treasure_Gold_Recv);
    if (bonusGold) v = 3 * (v + (v / 100) * bonuses.bonus_Gold_Recv);
    return v + (v * bonuses.clothOptionGoldUp) / 100;
}

void CoinControll::Collect() {
    // A coin touching the item box twice in one step (two contacts) counts once.
    if (!gameObject().activeSelf()) return;
    bigInteger = CoinValue(StageCoinValue(), GoldPowerCount(), monGold, treasureGold, bonusGold,
                           RunBonuses());
    if (monGold || treasureGold || bonusGold) PlayCoinSound();

    GoldManager* gold = GoldManager::instance;
    if (!gold) {
        spdlog::error("COIN: collected without a gold manager; {} gold lost",
                      ToDecimalText(bigInteger));
        gameObject().SetActive(false);
        return;
    }
    gold->AddGold(bigInteger);

    ObjectPooler* labels = gold->coinText.Get();
    GameObject* label = labels ? labels->GetPooledObject() : nullptr;
    if (DemageRecv* text = label ? label->GetComponent<DemageRecv>() : nullptr) {
        GameObject* canvas = gold->TextCanvas.Get();
        label->transform().SetParent(canvas ? &canvas->transform() : nullptr, false);
        const Vector3 p = transform().position();
        label->transform().SetPosition({p.x + kLabelOffset.x, p.y + kLabelOffset.y, 0});
        label->SetActive(true);
        text->gold = true;
        text->SetText(fmt::format("+{}", GoldManager::GetGoldText(bigInteger)));
        text->DestroyWaitSec();
        text->CoinEffecCoButton();
    }
    gameObject().SetActive(false);
}

}  // namespace rb
