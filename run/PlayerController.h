#pragma once
// PlayerController: the running girl of the game scene. She runs on her own toward `dirPoint`,
// jumps on a touch while her carrot gauge holds (each jump costs 100, a landing refills it), can
// be launched in a super jump or a dash by item monsters, drags the camera along through
// `cameraTarget`, and asks the stage for a wave of monsters every second.
//
// The scene hands her the run values (her Def: `speed`, `jumpForce`, `maxJumps`) and sets the
// references below; the girl's own body and animator are found when the run starts. Others
// reach her through `InputMgr::instance->player`; she asks the stage above her (waves, flying
// swords, monsters, the power choice) through `links`, which the game scene wires.
//
// Air state: running (`isjumping` false, shadow shown, run animation) -> Jump() or a "falling"
// edge -> in the air (shadow hidden) -> a landing trigger ("Ground", "jumpGround") met while not
// rising -> running. A super jump blocks ordinary jumps for its first 0.7 s, then holds a landing
// grace (`jumpProtect`) in which a landing keeps the jump animation.
//
// Her concerns live in one file each: movement here (PlayerController.cpp), the sword in hand and
// the flying swords' launches (PlayerAttack.cpp), health, costume and death (PlayerHealth.cpp).
// The pure rules are in PlayerRules.h. Run start, in order: movement set-up, health, swords,
// dressing and costume effect, then the spawn routine and the sword glow.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/BigInt.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "run/WeaponEquip.h"

namespace eng {
class Animator;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class SpriteResolver;
}  // namespace eng

namespace rb {

class PlayerController : public eng::Component {
public:
    // --- animation states and tags this component uses ---
    static constexpr char kRunState[] = "player00_run01";      ///< running
    static constexpr char kRiseState[] = "player001_jump01";   ///< rising
    static constexpr char kFallState[] = "player001_jump02";   ///< falling
    static constexpr int kJumpCost = 100;                      ///< gauge per jump
    static constexpr char kAttackState[] = "player001_Att01";  ///< a strike

    /// The scene's run values: the starting speed, the jump and the gauge.
    struct Def {
        float speed = 0;
        float jumpForce = 30;
        int maxJumps = 0;
    };

    PlayerController() = default;
    explicit PlayerController(const Def& def);

    /// What the girl asks of the stage above her. The game scene wires these; an unset link
    /// gives the neutral answer of a scene without a stage (nothing happens, 0, false, empty).
    struct Links {
        /// A wave of monsters ahead of (x, y), world units, with size term `count`; a boss wave.
        std::function<void(float x, float y, int count, bool boss)> sponEnemy;
        /// Picks of the sword-in-hand power this run (`playerWeaponDem`).
        std::function<int32_t()> weaponPowerPicks;
        /// Her sword count that the flying swords are laid out for (`bulletListCount`).
        std::function<void(int slots)> flyingSwordSlots;
        /// Launches flying sword `sword` from `from`, circling `target`, `addBullet` units aside.
        std::function<void(eng::Transform& from, const WeaponEquip& sword, eng::GameObject* target,
                           int addBullet)>
            launch;
        /// The live monster that `other` belongs to; null when none or switched off.
        std::function<eng::GameObject*(eng::Collider2D& other)> monsterOf;
        /// Strikes `monster` (`SetEnemyAttack`): damage, the kind of number shown (0 normal,
        /// 1 critical), and whether her sword in hand struck.
        std::function<void(eng::GameObject& monster, const BigInt& damage, int kind, bool hand)>
            strike;
        std::function<void()> warningFlashOff;  ///< the red flash of an explosion hidden
        std::function<bool()> infiniteMode;     ///< an infinite-challenge run
        /// Hit points left of the last boss placed; empty without one.
        std::function<std::optional<BigInt>()> bossHp;
        std::function<void()> closePowerChoice;  ///< the level-up choice's screen hidden
        std::function<void()> tutorialHintsOff;  ///< the first stage's hints gone for good
        std::function<void()> stageBannerOff;    ///< the stage's "x-y" banner hidden
    };
    Links links;

    // --- run speed ---
    float speed = 0;         ///< world units per second; the scene sets the starting value
    float org = 0;           ///< `speed` at run start; the speed-up button returns to it
    int dash = 0;            ///< extra world units per second during a dash; 0 normally
    int sponUp = 0;          ///< added to each wave's size term: 8 while a dash runs, else 0
    int speed2x = 0;         ///< boosts (x1.5) the speed-up button has applied, 0..2
    bool speedUpOn = false;  ///< the speed-up button's routine runs

    // --- jumping ---
    float jumpForce = 30;      ///< upward velocity of a jump, world units per second
    int numJumps = 0;          ///< the jump gauge; each jump costs 100
    int maxJumps = 0;          ///< gauge capacity, a multiple of 100; the scene sets it
    bool isjumping = false;    ///< in the air (jump or fall animation shown)
    bool suJuming = false;     ///< a super jump's launch phase runs: ordinary jumps are ignored
    bool jumpProtect = false;  ///< a super jump's landing grace: a landing keeps the jump pose
    bool playerDead = false;   ///< set by death; no jump is possible once set

    // --- scene references (set by the scene) ---
    eng::Ref<eng::GameObject> dirPoint;      ///< the point she runs toward, ahead at her height
    eng::Ref<eng::GameObject> cameraTarget;  ///< the point the camera rides on (its FollowTarget)
    eng::Ref<eng::GameObject> mainCamera;    ///< the camera
    eng::Ref<eng::GameObject> playerObj;     ///< her drawn figure; a dash enlarges and lowers it
    eng::Ref<eng::GameObject> shadow;     ///< at her feet: shown on the ground, hidden in the air
    eng::Ref<eng::GameObject> carrotBar;  ///< the gauge's fill (UI), scaled in y by the gauge
    eng::Ref<eng::GameObject> carrotBarTop;  ///< the gauge's top cap, shown when it is full

    // --- found at run start ---
    eng::Rigidbody2D* myRig = nullptr;  ///< her body: gravity and jumps act on it
    eng::Animator* ani = nullptr;       ///< her animator, among this object's children

    // --- swords (PlayerAttack.cpp) ---
    std::vector<WeaponEquip> weaponList;  ///< every sword of the run: loaded, then added
    WeaponEquip maxWeapon;                ///< the sword in hand (a copy of its record)
    float weaponResponSec = 25;           ///< a flying sword's respawn, countdown steps of 1 s
    eng::SpriteResolver* sprReSword = nullptr;  ///< the sword in her hand ("swList")
    eng::Prefab swordIconTemplate;              ///< an icon of the sword bar
    eng::Ref<eng::GameObject> swordIconPanel;   ///< the sword bar (UI)
    /// Hidden icons made with the bar, taken last first before a new one is made, so that a sword
    /// gained in a run frame allocates nothing.
    std::vector<eng::Ref<eng::GameObject>> spareSwordIcons;
    eng::SpriteRenderer* swPlayerSpr = nullptr;  ///< the hand sword's glow, tinted by the power
    std::array<eng::Ref<eng::GameObject>, 4> swPlayerSprLayers;  ///< swPlayerSpr01..04: glow layers
    eng::Ref<eng::GameObject> target;                   ///< the point the flying swords circle
    std::array<eng::SpriteResolver*, 14> sprReCloth{};  ///< her fourteen costume parts
    eng::Ref<eng::GameObject> hitBox;  ///< the melee hit box (switched by animation)

    // --- health (PlayerHealth.cpp) ---
    int heartHp = 0;                          ///< health points, 0..heartHpMax
    int heartHpMax = 0;                       ///< maximum health points
    bool invincibility = false;               ///< monsters take no health (star, stage clear)
    eng::Ref<eng::GameObject> hpbar;          ///< the health bar's fill
    eng::SpriteRenderer* hpbarSpr = nullptr;  ///< its renderer (found at run start)
    float hpBarX = 0;                         ///< the fill's full width, world units
    eng::SpriteRenderer* barImg = nullptr;    ///< the fill showing blueBar or redBar
    eng::SpritePtr blueBar, redBar;           ///< fill at 30 % or more, and below
    eng::Ref<eng::GameObject> deadEff;        ///< shown at death

    // --- star (the input manager's star item drives these) ---
    eng::Ref<eng::GameObject> starEff;             ///< the star's effect around her
    std::vector<eng::SpriteRenderer*> clothItems;  ///< costume renderers that flash
    std::vector<eng::Color> color32s;              ///< the flash colours (multiplied in)

    // --- lifecycle ---
    /// Run start: body and animator, a full gauge, the starting speed and the stage speed-up,
    /// then the spawn routine.
    void Start() override;
    /// Runs toward `dirPoint` by deltaTime x (speed + dash).
    void Update() override;
    /// Landing and falling edges, only while she is not rising.
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // --- jumping ---
    /// An ordinary jump (a touch): ignored in a super jump's launch, without 100 in the gauge,
    /// with an overfull gauge, or once she is dead.
    void Jump();
    /// The super jump of the bonus-zone monster: 3 x jumpForce (+ dash) upward, a full gauge.
    void SuperJump();
    /// Back to running after a landing (the run animation and shadow wait out a landing grace).
    void JumpReset();
    /// Redraws the gauge: the bar's y scale is numJumps / maxJumps, the cap shows when full.
    void CarrotBarUI();

    // --- dash and speed ---
    /// The star's dash: +10 run speed, bigger waves, a larger and lower figure, faster animation.
    void Dash();
    /// Ends the dash: the spawn term drops at once, the speed eases out over 1.2 s.
    void DashEnd();
    /// A temporary boost (an on-screen control): x1.5 up to twice, back to the starting speed 8 s
    /// after the first press.
    void SpeedUpButton();

    // --- spawning ---
    /// Asks the stage for one wave at her position, size term sponUp + 1.
    void SponEnemeySet(bool boss);

    // --- swords ---
    /// Adds `amount` flying swords (nothing once 60 are carried), each launched at once.
    void WeaponAdd(int amount);
    /// One more pick of the sword-in-hand power: +30 % per pick count, x the costume factor.
    void PlayerWeaponDemSet();
    /// Shows the hand sword's glow layers and tint for the power's pick count.
    void PlayerSwEffSet();
    /// Makes the sword's icon in the sword bar.
    void SwIconAdd(WeaponEquip& weaponEquip);
    /// One countdown step of the waiting swords; launches those that are due.
    void WeaponsAtt();
    /// Back to the running or falling pose after a strike.
    void AttAfter();

    // --- health ---
    /// Redraws the health bar: blue from 30 %, red below; width hpBarX x heartHp / heartHpMax.
    void HeartHpBarUI();
    /// The star: invincible, full health, the warning overlay hidden.
    void StarInvincibility();
    /// The death routine: the failure screen, a tip, the lobby 4 s later. Only the first start
    /// has an effect.
    eng::Routine PlayerDeadWaitCo();

    // --- routines ---
    /// After a jump: the rise pose at 0.2 s if still rising, then the fall pose 1 s later if
    /// falling; clears `jumpProtect` when it ends.
    eng::Routine JumpProtect();
    /// A super jump's launch phase (0.7 s without jumps), then its landing grace.
    eng::Routine SuperJumping();
    /// The dash's ease-out: 7, 4, 2, then 0 extra speed, each step skipped if a new dash began.
    eng::Routine DashEndCo();
    /// Every 100 s of game time the run speed grows by 10 %, for the whole run.
    eng::Routine StageSpeedUp();
    /// The speed-up button's timer: x0.8 after 7 s, x0.6 after 0.5 s, the starting speed 0.5 s
    /// later. A second timer ends at once while one runs.
    eng::Routine SpeedUp();
    /// Forever: wait 1 s, then ask for an ordinary wave.
    eng::Routine MonsterSpon();
    /// Forever: a countdown step of the waiting swords, then 1 s.
    eng::Routine WeaponsAttCo();
    /// Costume 7: +1 % of the maximum every 3 s, up to the maximum.
    eng::Routine HeartRegeneration();

private:
    void StartHealth();
    void LoadingWeaponDem();
    void DressAndCostume();
    void Launch(WeaponEquip& r, int addBullet);
    void SetShadowShown(bool shown);
    void PlayState(const char* state);
    bool IsState(const char* state) const;
    float VerticalVelocity() const;
    std::vector<size_t> dueWeapons_;  // WeaponsAtt's swords due to fly, in kept room
};

}  // namespace rb
