/*
 * Fills the callbacks through which the girl and the input manager reach the stage and its flying
 * swords. WireRunLinks passes each one's Links struct to a helper that assigns lambdas to its
 * slots. The lambdas capture nothing: those that need a manager read its static instance on every
 * call, and the two that deal with a struck object look for its EnemyController, so the wiring can
 * be done before a stage exists.
 */
#include "scenes/game/RunLinks.h"

#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "stage/BulletManager.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"

namespace rb::game {

using namespace eng;

namespace {

void WireGirl(PlayerController::Links& l) {
    l.sponEnemy = [](float x, float y, int count, bool boss) {
        if (EnemyManager* stage = EnemyManager::instance) stage->SponEnemy(x, y, count, boss);
    };
    l.weaponPowerPicks = [] {
        return EnemyManager::instance ? EnemyManager::instance->playerWeaponDem : 0;
    };
    l.flyingSwordSlots = [](int slots) {
        if (BulletManager* bullets = BulletManager::instance) bullets->bulletListCount = slots;
    };
    l.launch = [](Transform& from, const WeaponEquip& r, GameObject* target, int addBullet) {
        if (BulletManager* bullets = BulletManager::instance)
            bullets->BulletStart(from, r.slot, r.weaponId, r.atk, r.criDemAtk, r.criPerAtk, target,
                                 0, addBullet);
    };
    // The collider may sit on a child of the monster, so the search climbs the parents. A monster
    // switched off itself or through a parent counts as none, which keeps a hidden pooled one from
    // being hit.
    l.monsterOf = [](Collider2D& other) -> GameObject* {
        auto* monster = other.gameObject().GetComponentInParent<EnemyController>();
        return monster && monster->gameObject().activeInHierarchy() ? &monster->gameObject()
                                                                    : nullptr;
    };
    // Looks on the given object only, so it expects the monster object that monsterOf returns, not
    // a child that carries the collider.
    l.strike = [](GameObject& monster, const BigInt& damage, int kind, bool hand) {
        if (auto* e = monster.GetComponent<EnemyController>())
            e->SetEnemyAttack(damage, kind, hand);
    };
    l.warningFlashOff = [] {
        if (EnemyManager* stage = EnemyManager::instance)
            if (GameObject* flash = stage->oneWarningEffScreen.Get()) flash->SetActive(false);
    };
    l.infiniteMode = [] { return EnemyManager::instance && EnemyManager::instance->infiniteMode; };
    // An empty result means no boss, or one without an EnemyController, and so stays distinct from
    // a boss whose hp is zero.
    l.bossHp = []() -> std::optional<BigInt> {
        if (EnemyManager* stage = EnemyManager::instance)
            if (GameObject* boss = stage->bossObj.Get())
                if (auto* e = boss->GetComponent<EnemyController>()) return e->hp;
        return std::nullopt;
    };
    l.closePowerChoice = [] {
        if (EnemyManager* stage = EnemyManager::instance)
            if (GameObject* choice = stage->SelectLevelUpSkillScreen.Get())
                choice->SetActive(false);
    };
    l.tutorialHintsOff = [] {
        if (EnemyManager* stage = EnemyManager::instance) stage->TutorialHintsOff();
    };
    l.stageBannerOff = [] {
        if (EnemyManager* stage = EnemyManager::instance)
            if (Text* banner = stage->stageText01.Get()) banner->gameObject().SetActive(false);
    };
}

void WireHub(InputMgr::Links& l) {
    // True means the routine was started, not that it has finished.
    l.thunder = [] {
        EnemyManager* stage = EnemyManager::instance;
        if (!stage) return false;
        stage->StartRoutine(stage->PowerSetco());
        return true;
    };
    l.powerChoiceOpen = [] {
        const EnemyManager* stage = EnemyManager::instance;
        const GameObject* choice = stage ? stage->SelectLevelUpSkillScreen.Get() : nullptr;
        return choice && choice->activeSelf();
    };
}

}  // namespace

void WireRunLinks(InputMgr& input, PlayerController& girl) {
    WireGirl(girl.links);
    WireHub(input.links);
}

}  // namespace rb::game
