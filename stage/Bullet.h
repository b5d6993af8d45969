#pragma once
// Bullet: one flying sword. It flies a chain of random cubic Bezier arcs, one second of game time
// each, around the point it circles (`curTargetPos`, travelling with the girl), strikes every
// monster ("enemy") it touches with a chance of a critical hit, and vanishes once its durability
// is spent, handing its entry of the girl's sword list back for the recharge (Dead()).
//
// Pooled by BulletManager: its launch sets the target, damages, durability and picture, then
// BulletStart() lays the first arc and applies the flying-sword powers. The powers re-apply at
// once when the power choice picks them (FlyWeaponDemSet, FlyWeaponHpSet).
//
// Tints (EffSet) follow the power counts: the glow's and the shield's alpha grow with them, the
// shield ring grows with the damage power, and the sword itself reddens with the damage power.
#include <array>
#include <cstdint>

#include "core/BigInt.h"
#include "engine/Engine.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace rb {

class Bullet : public eng::Component {
public:
    // --- pictures (scene data) ---
    eng::SpriteRenderer* swordImg = nullptr;   ///< the sword
    eng::SpriteRenderer* blurImg = nullptr;    ///< the glow behind it
    eng::SpriteRenderer* shieldImg = nullptr;  ///< the shield ring (its object is scaled)

    // --- target and slot ---
    eng::Ref<eng::GameObject> curTargetPos;  ///< the point it circles (the girl's `target`)
    int32_t weaponSlot = 0;                  ///< its entry of the girl's weaponList

    // --- damage ---
    BigInt atkOrg = 0, criAtkOrg = 0;  ///< damages given at launch
    BigInt atk = 0, criAtk = 0;        ///< damages dealt now (after the damage power)
    int32_t criPer = 0;                ///< critical chance, per cent (a draw 0..99 below it)

    // --- durability ---
    int32_t countMax = 7;  ///< hits of a fresh sword
    int32_t count = 7;     ///< hits left; it vanishes on the contact after the last

    // --- flight ---
    std::array<eng::Vector2, 4> point{};  ///< control points of the current arc, world units
    float t = 0;                          ///< progress along the arc, 0..1
    float spd = 1;                        ///< progress per second of game time
    float posA = 0.55f;                   ///< horizontal radius of the control offsets, units
    float posB = 0.45f;                   ///< vertical radius of the control offsets, units
    float positonRan = 0;                 ///< largest offset of an arc's end from the target
    eng::Vector2 enemytran{};             ///< end point of the current arc
    bool arrive = false;                  ///< set by scene data only: holds it in place
    bool hit = false;                     ///< likewise

    // --- lifecycle ---
    void Awake() override;        ///< finds its body (moves go through it when present)
    void FixedUpdate() override;  ///< one step along the arc; a new arc after the end
    void OnTriggerEnter2D(eng::Collider2D& other) override;  ///< a monster: one hit

    // --- operations ---
    /// Sets up the first arc from where it stands, keeps the launch damages and applies the
    /// powers. `t` carries over on a reused sword.
    void BulletStart();
    /// Re-applies the damage power: +half the launch damage per pick (truncating).
    void FlyWeaponDemSet();
    /// Re-applies the duration power: countMax anew, +10 hits left per pick.
    void FlyWeaponHpSet();
    /// Redraws the tints for the current power counts.
    void EffSet();
    /// Vanishes: out of the flying list, its entry dimmed and recharging, deactivated.
    void Dead();

    // --- rules (pure) ---
    /// The tint value 0..1 of a power with `picks` picks: min(50 picks + 55, 255) / 255, and 0
    /// without a pick.
    static float TintLevel(int32_t picks);
    /// Damage after `picks` damage picks: base + (base / 2) x picks, truncating.
    static BigInt PoweredDamage(const BigInt& base, int32_t picks);
    /// Durability of a fresh sword: the artifact level + 7 + 10 per duration pick.
    static int32_t Durability(int32_t artifactLevel, int32_t hpPicks);
    /// The cubic Bezier point of `p` at `u` (0..1).
    static eng::Vector2 Bezier(const std::array<eng::Vector2, 4>& p, float u);

private:
    void NewArc(eng::Vector2 end);
    void TurnToDestination();
    void Place(eng::Vector2 at);
    eng::Vector2 Offset() const;
    eng::Vector2 Here() const;
    eng::Vector2 TargetPos() const;
    eng::Rigidbody2D* myRig_ = nullptr;
};

}  // namespace rb
