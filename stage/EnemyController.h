#pragma once
// EnemyController: every monster, item monster, bomb, spike and boss of a stage. It holds the
// monster's kind and hit points, steers flyers into the girl, takes hits from her sword and from
// flying swords (damage numbers, sparks, a hit-point bar), knocks the monster back and may hurt her
// when a blow does not kill, and at 0 hit points gives what its kind gives: coins, an item effect,
// a bonus zone, an explosion that hurts her, or the stage clear. Every death is reported to the
// stage manager (EnemyDeadCount) and takes the monster out of the live list.
//
// Pooled: the spawner sets the kind flags and `hp`, places the object and calls ResetObj(); Dead()
// deactivates it (which ends its routines) for the pool to hand out again. A bonus zone, a spike
// and a dodged bomb stay on the stage after their death handling.
//
// Tags: ordinary monsters and bosses carry "enemy" (the girl's sword and the flying swords hit
// those), bombs and spikes "enemyBoom", item monsters "Item" (the girl's item box sets those off).
#include <cstdint>

#include "core/BigInt.h"
#include "engine/Engine.h"

namespace eng {
class Animator;
class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace rb {

class EnemyController : public eng::Component {
public:
    // --- tags, layers and animation states ---
    static constexpr char kBonusDeadState[] = "eventAni01";

    // --- kind (set by the spawner; `spike` and the animation family by the template) ---
    bool nomalMon = false;        ///< an ordinary monster
    bool bossMon = false;         ///< the boss
    bool mBossEventMon = false;   ///< a bomb
    bool spike = false;           ///< a spike thrown by a dying monster
    bool goldEventMon = false;    ///< treasure box
    bool stmEventMon = false;     ///< potion
    bool powerEventMon = false;   ///< thunder power
    bool suJumEventMon = false;   ///< bonus zone
    bool eventSword = false;      ///< extra flying sword
    bool eventAbillty = false;    ///< in-run power item
    bool starEventMon = false;    ///< invincibility
    bool magnetEventMon = false;  ///< magnet
    bool flyAni = false;          ///< animation family: "flyMonAni00" / "flyMonHitAni00"
    bool flyAni01 = false;        ///< "monFly01" / "flyMonHitAni01"
    bool groAni = false;          ///< "groundMonAni00" / "groundMonHitAni00"

    // --- state ---
    BigInt hp = 5;                      ///< hit points left (may go below 0)
    BigInt maxHp = 5;                   ///< hit points of a full bar
    bool flyUnit = false;               ///< flies (no gravity, steered) instead of walking
    int32_t speed = 5;                  ///< a flyer's steering speed, world units per second
    int32_t deadPoint = 1;              ///< experience the death reports (0: does not count)
    bool attProtect = false;            ///< damage is ignored (0.5 s after a knock-back)
    bool dead = false;                  ///< Dead() ran since the last reset
    eng::Ref<eng::GameObject> warning;  ///< the warning sign of an approaching bomb, or none

    // --- references (found when the component is made; `hpbar` is set by the template) ---
    eng::Rigidbody2D* myRig = nullptr;
    eng::BoxCollider2D* boxColl = nullptr;
    eng::Animator* ani = nullptr;
    eng::Ref<eng::GameObject> hpbar;  ///< the hit-point bar, optional
    eng::SpriteRenderer* hpbarSpr = nullptr;
    float hpBarX = 0;  ///< the bar's full width, world units

    // --- lifecycle ---
    void Awake() override;        ///< finds body, collider, animator and bar; the collider solid
    void FixedUpdate() override;  ///< steering of flyers
    void OnTriggerEnter2D(eng::Collider2D& other) override;  ///< jump pads and the pit
    void OnDisable() override;                               ///< hides the warning sign

    // --- operations ---
    /// Prepares a placed monster: layer, hit points (capped by "bossHpInf" in an infinite run),
    /// speed, the idle animation, the bar, the routine that removes it when left behind.
    void ResetObj();
    /// A hit of `dem` damage; `num` 1 for a critical hit; `player` true for the girl's own sword
    /// (a blow that does not kill knocks back), false for a flying sword.
    void SetEnemyAttack(const BigInt& dem, int num, bool player);
    /// Redraws the bar: its width is hpBarX x hp / maxHp.
    void HpBarUI();
    /// Leaves the stage: out of the live list and deactivated (a boss leaves its death effect).
    void Dead();
    /// The thunder turns the monster into gold (bosses are spared): a bolt, a treasure coin, a
    /// kill worth 2 experience.
    void GoldChange();

    // --- kind tests ---
    bool IsItem() const;  ///< any of the eight item monsters
    /// Potion, magnet, star, thunder power, extra sword or bonus zone (a jump pad pulls these).
    bool IsPulledByJumpPad() const;

    // --- routines ---
    eng::Routine HitCount();     ///< the idle animation again 1 s after a hit
    eng::Routine JumpProtect();  ///< the knock-back's protection: 0.5 s, gravity back at 1 s
    eng::Routine DeadCount();    ///< every 7 s: removed when the girl is 50 units past it

private:
    static constexpr int kNoOrder = -1000000;
    int templateOrder_ = kNoOrder;  // the sorting order the template gave
    void Death(int num);
    void KnockBack();
    void Explode(int32_t damage);
    void HurtPlayer(int32_t damage);
    void PlayIdle();
    void PlayHit();
    void HideWarning();
    void ShowDamageNumber(eng::Vector3 at, const std::string& text, bool cri);
    void ThrowCoins(int count, bool bigCoin, eng::Vector3 at, float spread, float spreadY,
                    bool treasure);
    eng::GameObject* TakeEffect(class ObjectPooler* pool, eng::Vector3 at, float scale);
};

}  // namespace rb
