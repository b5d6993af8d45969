// PlayerController: health, the worn costume and death.
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/LoadinManager.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneNames.h"
#include "core/WriteJson.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Text.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "run/PlayerRules.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

namespace {
// The fourteen costume parts in the order she is dressed.
constexpr std::array<const char*, 14> kClothParts = {
    "Arm2_R", "Arm1_R", "Arm2_L", "Arm1_L", "head2",  "ear_R",  "ear_L",
    "head1",  "body",   "leg2_R", "leg1_R", "leg2_L", "leg1_L", "hair"};
constexpr int kCostumeGold = 2, kCostumeThunder = 4, kCostumeDoubleSword = 6, kCostumeRegen = 7,
              kCostumeThreeJumps = 9;
constexpr int kThreeJumps = 300;
constexpr int kCostumeGoldBonus = 50;  // per cent
constexpr double kRegenPeriod = 3.0;   // seconds
constexpr double kDeathFirstWait = 1.0, kDeathSecondWait = 3.0;
constexpr int kTipBombs = 26, kTipOneBlow = 27;
}  // namespace

// =============================================================================================
// Run start: health, dressing and the costume's effect

void PlayerController::StartHealth() {
    if (GameObject* bar = hpbar.Get()) {
        hpbarSpr = bar->GetComponent<SpriteRenderer>();
        // The bar's full width is taken here, before anything shrinks it; HeartHpBarUI scales from
        // this value.
        if (hpbarSpr) hpBarX = hpbarSpr->size().x;
        if (!barImg) barImg = hpbarSpr;
    }
    const int32_t level = LoadinManager::instance ? LoadinManager::instance->hpMax_Recv : 0;
    // Both values start equal, so she begins with full health; a missing LoadinManager counts as
    // level 0, which gives 250.
    heartHp = heartHpMax = PlayerRules::BaseHealth(level);
    const int32_t respawnLevel =
        LoadinManager::instance ? LoadinManager::instance->f_Respon_Recv : 0;
    // Each level takes a fifth of a second off the 25 s base: level 10 gives 23 s.
    weaponResponSec = 25.0f - 0.2f * static_cast<float>(respawnLevel);
}

// Needs StartHealth to have run, because the costume's percentage is applied to the maximum set
// there. A second call would raise the already raised maximum again.
void PlayerController::DressAndCostume() {
    const int32_t s = Saved::Int(SaveKeys::ClothId);
    // Id 0 uses the bare part names as labels; other ids are shifted by 2, so id 5 dresses "hair"
    // as "hair_3".
    const std::string suffix = s == 0 ? std::string() : fmt::format("_{}", s - 2);
    for (size_t i = 0; i < kClothParts.size(); ++i)
        if (SpriteResolver* part = sprReCloth[i])
            part->SetCategoryAndLabel(kClothParts[i], kClothParts[i] + suffix);

    LoadinManager* lv = LoadinManager::instance;
    // Put back to 1 ahead of the early return below, so a run without a costume effect doesn't
    // keep a doubled factor.
    if (lv) lv->clothOptionAtkdUp = 1;
    const int k = s - 2;
    // Ids 0 and 1 come out negative and carry no effect, but the bar must still be drawn once with
    // the base health.
    if (k < 0 || k > 9) {
        HeartHpBarUI();
        return;
    }
    // Current health is raised along with the maximum: a base of 250 with costume 8 starts at 625
    // of 625.
    heartHp = heartHpMax = PlayerRules::CostumeHealth(heartHpMax, k);
    switch (k) {
        case kCostumeGold:
            if (lv) lv->clothOptionGoldUp = kCostumeGoldBonus;
            break;
        case kCostumeThunder:
            if (InputMgr* input = InputMgr::instance) input->ThunderSkillSet();
            break;
        case kCostumeDoubleSword:
            if (lv) lv->clothOptionAtkdUp = 2;
            break;
        case kCostumeRegen:
            StartRoutine(HeartRegeneration());
            break;
        case kCostumeThreeJumps:
            // The limit and the remaining count are set together, so all the jumps are there from
            // the start.
            numJumps = maxJumps = kThreeJumps;
            CarrotBarUI();
            break;
        default:
            break;
    }
    HeartHpBarUI();
}

// Endless loop that DressAndCostume starts for costume 7 only.
Routine PlayerController::HeartRegeneration() {
    for (;;) {
        co_await WaitForSeconds(kRegenPeriod);
        // Integer division gives one hundredth of the maximum per step: with 300 she gains 3, and
        // from 299 the minimum stops her at 300.
        heartHp = std::min(heartHpMax, heartHp + heartHpMax / 100);
        HeartHpBarUI();
    }
}

// =============================================================================================
// Health

void PlayerController::HeartHpBarUI() {
    // The colour is chosen on every redraw, so healing back over the threshold restores the blue
    // bar.
    if (barImg) barImg->sprite = PlayerRules::HealthBarRed(heartHp, heartHpMax) ? redBar : blueBar;
    if (hpbarSpr) {
        // A blow may push health below 0; clamping keeps the width from turning negative, and a
        // maximum of 0 shows an empty bar. At 75 of 300 the fill is 0.25.
        const float fill = heartHpMax > 0 ? static_cast<float>(std::max(heartHp, 0)) /
                                                static_cast<float>(heartHpMax)
                                          : 0.0f;
        // Scaled from the stored full width, not the current one, so repeated redraws don't shrink
        // the bar further.
        hpbarSpr->SetSize({hpBarX * fill, hpbarSpr->size().y});
    }
}

void PlayerController::StarInvincibility() {
    invincibility = true;
    heartHp = heartHpMax;
    HeartHpBarUI();
    if (links.warningFlashOff) links.warningFlashOff();
}

// =============================================================================================
// Death

Routine PlayerController::PlayerDeadWaitCo() {
    // A second start while she is already dead ends here, so the panel, the saved remnant and the
    // scene change happen once.
    if (playerDead) co_return;
    playerDead = true;
    const bool infinite = links.infiniteMode && links.infiniteMode();

    // The boss's remnant carries over only within the infinite challenge: saved from a normal run
    // it would cap every monster of the next infinite run at that number.
    if (infinite && WriteJson::instance && links.bossHp)
        if (const std::optional<BigInt> hp = links.bossHp())
            WriteJson::instance->SetBigInt(SaveKeys::BossHpInf, *hp > 0 ? *hp : BigInt(0));

    // Used at once and again after the first wait, so a choice opened in between can't stay up or
    // leave the time scale changed.
    auto closeChoice = [this] {
        if (links.closePowerChoice) links.closePowerChoice();
        Time::SetTimeScale(1);
    };
    closeChoice();
    if (myRig) {
        // Stopping and freezing the body keeps it where she died while the panel is up.
        myRig->SetVelocity({0, 0});
        myRig->SetConstraints(kFreezeAll);
    }
    if (GameObject* fig = playerObj.Get()) fig->SetActive(false);
    if (GameObject* eff = deadEff.Get()) eff->SetActive(true);
    // The failure panel stands alone: the hints go, and so does the stage banner of an early death.
    if (links.tutorialHintsOff) links.tutorialHintsOff();
    if (links.stageBannerOff) links.stageBannerOff();
    InputMgr* input = InputMgr::instance;
    if (input)
        if (GameObject* failed = input->failedScreen.Get()) failed->SetActive(true);
    // Range excludes its upper end, so the draw is 0 or 1 and picks one of the two tips; the
    // infinite challenge shows none.
    if (!infinite && input) {
        // The tip shows inside the failure panel when it has a place for one.
        const std::string tip =
            TranslationManager::SystemText(Random::Range(0, 2) == 1 ? kTipOneBlow : kTipBombs);
        if (Text* label = input->failedTip.Get())
            label->text = tip;
        else
            input->DialogueInfoScreenSet(tip);
    }

    co_await WaitForSeconds(kDeathFirstWait);
    closeChoice();
    co_await WaitForSeconds(kDeathSecondWait);
    // Reached after both waits, 4 s in total after death.
    SceneManager::LoadScene(SceneNames::Lobby);
}

}  // namespace rb
