/*
 * Flies a weapon along random curves towards its target, damages the enemies it touches and
 * vanishes once its hits are spent. BulletStart comes first and needs atk, criAtk and curTargetPos
 * set, since it stores the base damage and aims the first arc. FixedUpdate then moves the weapon
 * along the curve and begins another arc at the target's current place whenever one ends.
 * OnTriggerEnter2D uses up count, and Dead marks the girl's weapon slot as recharging. The power
 * picks are read from EnemyManager and set damage, hits and colours.
 */
#include "stage/Bullet.h"

#include <algorithm>
#include <cmath>

#include "core/LoadinManager.h"
#include "core/Tags.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "stage/BulletManager.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"

namespace rb {

using namespace eng;

namespace {
constexpr int kBaseDurability = 7;
constexpr int kHitsPerHpPick = 10;
constexpr int kCriticalDraw = 100;     // a draw 0..99 below criPer is critical
constexpr float kTurnEpsilon = 1e-5f;  // closer than this to the end: keep the rotation
// The glow and shield colour (136/255, 120/255) and the dimmed icon of a recharging sword.
constexpr float kGlowG = 136 / 255.0f, kGlowB = 120 / 255.0f;
constexpr Color kIconRecharging{1, 1, 1, 100 / 255.0f};

int32_t DemPicks() {
    return EnemyManager::instance ? EnemyManager::instance->flyWeaponDem : 0;
}
int32_t HpPicks() {
    return EnemyManager::instance ? EnemyManager::instance->flyWeaponHp : 0;
}
int32_t DurabilityLevel() {
    return LoadinManager::instance ? LoadinManager::instance->f_Durability_Recv : 0;
}
float Radians(int degrees) {
    return static_cast<float>(degrees) * eng::kPi / 180.0f;
}
}  // namespace

// =============================================================================================
// Rules

float Bullet::TintLevel(int32_t picks) {
    // The first pick gives (50 + 55) / 255, about 0.41, and the fourth reaches exactly 255, so
    // further picks change nothing. The 64-bit product cannot overflow for a large count.
    if (picks <= 0) return 0;
    return static_cast<float>(std::min<int64_t>(50 * int64_t{picks} + 55, 255)) / 255.0f;
}

// Each pick adds half the base, halved as an integer before multiplying: base 7 with 2 picks gives
// 7 + 3 * 2 = 13.
BigInt Bullet::PoweredDamage(const BigInt& base, int32_t picks) {
    return base + (base / 2) * picks;
}

// Artifact level 3 with 2 picks gives 3 + 7 + 20 = 30 hits.
int32_t Bullet::Durability(int32_t artifactLevel, int32_t hpPicks) {
    return artifactLevel + kBaseDurability + kHitsPerHpPick * hpPicks;
}

// Cubic curve: u = 0 gives p[0] and u = 1 gives p[3], while the two middle points only bend the
// path.
Vector2 Bullet::Bezier(const std::array<Vector2, 4>& p, float u) {
    const float v = 1 - u;
    return p[0] * (v * v * v) + p[1] * (3 * u * v * v) + p[2] * (3 * u * u * v) +
           p[3] * (u * u * u);
}

// =============================================================================================
// Lifecycle

void Bullet::Awake() {
    myRig_ = GetComponent<Rigidbody2D>();
}

void Bullet::BulletStart() {
    count = countMax;
    NewArc(TargetPos());
    // The base values must be stored before the powers are applied, as FlyWeaponDemSet computes
    // from them and overwrites atk and criAtk.
    atkOrg = atk;
    criAtkOrg = criAtk;
    FlyWeaponDemSet();
    FlyWeaponHpSet();
}

// t runs from 0 to 1 over an arc, so flight time depends on spd and not on the arc's length.
void Bullet::FixedUpdate() {
    if (t > 1 || hit) return;
    t += Time::deltaTime() * spd;
    if (arrive) return;
    if (t > 1) {
        const Vector2 target = TargetPos();
        NewArc({target.x + Random::Range(0.0f, positonRan),
                target.y + Random::Range(0.0f, positonRan)});
        // NewArc starts at the current position and the curve at t = 0 is that point, so the
        // weapon does not jump between arcs.
        t = 0;
        spd = 1;
    }
    Place(Bezier(point, t));
}

void Bullet::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(Tags::Enemy)) return;
    if (!gameObject().activeSelf()) return;  // already vanished earlier in this step
    auto* monster = other.gameObject().GetComponentInParent<EnemyController>();
    if (monster && monster->gameObject().activeInHierarchy()) {
        // A criPer of 0 never gives a critical hit, and 100 or more gives one each time.
        if (Random::Range(0, kCriticalDraw) < criPer)
            monster->SetEnemyAttack(criAtk, 1, false);
        else
            monster->SetEnemyAttack(atk, 0, false);
    }
    // The hit is spent even when no live monster was found. Death comes below zero: with count 7,
    // the eighth touch ends the weapon.
    count -= 1;
    if (count < 0) {
        count = 0;
        Dead();
    }
}

// =============================================================================================
// Powers

void Bullet::FlyWeaponDemSet() {
    // Computed from the stored base, so repeated calls after further picks do not compound.
    const int32_t picks = DemPicks();
    atk = PoweredDamage(atkOrg, picks);
    criAtk = PoweredDamage(criAtkOrg, picks);
    EffSet();
}

void Bullet::FlyWeaponHpSet() {
    const int32_t picks = HpPicks();
    countMax = Durability(DurabilityLevel(), picks);
    count += kHitsPerHpPick * picks;
    EffSet();
}

void Bullet::EffSet() {
    const int32_t dem = DemPicks();
    const float a = TintLevel(dem), h = TintLevel(HpPicks());
    // The sword reddens by `a`: our tint multiplies the picture, so no power keeps its own
    // colours and a full power leaves its red alone.
    if (swordImg) swordImg->color = {1, 1 - a, 1 - a, 1};
    // Without picks the alpha is 0, which hides the blur; the shield does the same with its own
    // pick count.
    if (blurImg) blurImg->color = {1, kGlowG, kGlowB, a};
    if (shieldImg) {
        shieldImg->color = {1, kGlowG, kGlowB, h};
        const float d = static_cast<float>(dem);
        // The size follows the damage picks, the opacity the hit picks: 2 damage picks scale it to
        // 0.8 by 1.2.
        shieldImg->transform().SetLocalScale({0.1f * d + 0.6f, 0.1f * d + 1, 0});
    }
}

// =============================================================================================
// Vanishing

void Bullet::Dead() {
    if (BulletManager* manager = BulletManager::instance) manager->Remove(gameObject());
    PlayerController* girl = InputMgr::instance ? InputMgr::instance->player.Get() : nullptr;
    // A negative slot means there is no entry to update; the upper check guards against a list
    // shorter than the slot number.
    if (girl && weaponSlot >= 0 && weaponSlot < static_cast<int32_t>(girl->weaponList.size())) {
        WeaponEquip& entry = girl->weaponList[static_cast<size_t>(weaponSlot)];
        entry.equipOn = false;
        if (UIImage* icon = entry.swIcon.Get()) icon->color = kIconRecharging;
        entry.hp = girl->weaponResponSec;
    }
    gameObject().SetActive(false);
}

// =============================================================================================
// Flight

void Bullet::NewArc(Vector2 end) {
    // The control points are offset from the start and the end separately, so successive arcs to
    // the same target differ. The rotation is set once here and holds for the whole arc.
    arrive = false;
    enemytran = end;
    point[0] = Here();
    point[1] = point[0] + Offset();
    point[2] = end + Offset();
    point[3] = end;
    TurnToDestination();
}

// The two angles are drawn independently, so the offset can fall anywhere within posA sideways and
// posB up or down, not just on an ellipse.
Vector2 Bullet::Offset() const {
    const float a = Radians(Random::Range(0, 360));
    const float b = Radians(Random::Range(0, 360));
    return {posA * std::cos(a), posB * std::sin(b)};
}

void Bullet::TurnToDestination() {
    const Vector2 d = enemytran - Here();
    const float len = d.Length();
    // Also keeps the division by len below from dividing by zero.
    if (len < kTurnEpsilon) return;
    transform().SetLocalRotation(std::atan2(d.y / len, d.x / len) * 180.0f / eng::kPi);
}

void Bullet::Place(Vector2 at) {
    // With a body, the step carries it there with a velocity (the physics world writes the pose
    // back): a teleport every step would make Box2D move its shapes in the broad phase anew.
    if (myRig_ && myRig_->isActiveAndEnabled()) {
        myRig_->MovePosition(at);
        return;
    }
    Vector3 p = transform().position();
    if (p.x != at.x || p.y != at.y || p.z != 0) transform().SetPosition({at.x, at.y, 0});
}

Vector2 Bullet::Here() const {
    return transform().position().xy();
}

// With the target gone, the weapon's own position serves as the end, so it loops around where it
// is until a target is set.
Vector2 Bullet::TargetPos() const {
    if (GameObject* target = curTargetPos.Get()) return target->transform().position().xy();
    return Here();
}

}  // namespace rb
