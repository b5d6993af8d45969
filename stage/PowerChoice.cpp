// EnemyManager: the in-run powers (the level-up choice and the power item) and the thunder.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "sound/SoundM.h"
#include "stage/Bullet.h"
#include "stage/BulletManager.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"
#include "text/TextCatalogue.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

namespace {
constexpr int32_t kPowerCount = TranslationManager::kGameSkillSize;
constexpr int32_t kMaxPicks = 5;  // a power taken this often is no longer offered
enum Power : int32_t {
    kFlyDuration = 0,
    kFlyAdd = 1,
    kFlyDamage = 2,
    kHandDamage = 3,
    kMaxHealth = 4,
    kExperience = 5,
    kGold = 6,
    kHeal = 7,
};
constexpr int kSwordsPerPick = 5;
constexpr float kHealthPerPick = 0.2f;      // max health grows by 20 % x picks of its current value
constexpr double kItemPopupSeconds = 2;     // game time
constexpr double kThunderBatchWait = 0.04;  // game time between batches of the thunder
constexpr int kThunderBatch = 3;

std::string PowerText(int32_t power) {
    return TranslationManager::TextOf(texts::TableKey("gameSkillDescription", power));
}
}  // namespace

// =============================================================================================
// Offer

void EnemyManager::PrepareChoiceTexts() {
    powerCandidates_.reserve(kPowerCount);
    powerTexts_.clear();
    size_t longest = 0;
    for (int32_t i = 0; i < kPowerCount; ++i) {
        powerTexts_.push_back(PowerText(i));
        longest = std::max(longest, powerTexts_.back().size());
    }
    // The cards' own strings hold the longest text, so showing one copies into kept memory.
    for (const Ref<Text>* ref :
         {&skillSelect01Text, &skillSelect02Text, &skillSelect03Text, &skillSelectItemText})
        if (Text* t = ref->Get()) t->text.reserve(longest);
}

void EnemyManager::SelectSkillSet(bool screen) {
    if (PlayerDead() || clearOn) return;
    if (abList.size() != static_cast<size_t>(kPowerCount)) abList.resize(kPowerCount, 0);

    std::vector<int32_t>& candidates = powerCandidates_;
    candidates.clear();
    for (int32_t i = 0; i < kPowerCount; ++i)
        if (abList[static_cast<size_t>(i)] < kMaxPicks) candidates.push_back(i);
    if (SoundM::instance) SoundM::instance->UISound();

    if (!screen) {
        // One power at once, shown on the pop-up for two seconds.
        const int32_t power = DrawChoice(candidates, true, true);
        if (GameObject* popup = skillSelectItem.Get()) popup->SetActive(true);
        ShowChoice(power, skillSelectItemText, skillIconItem);
        StopRoutine(skillItemCo_);
        skillItemCo_ = StartRoutine(SkillItemCo());
        if (LevelUpOpen()) {
            // An item that fell in the frame a level-up opened: the open choice keeps its cards.
            TakePower(power);
            if (SoundM::instance) SoundM::instance->UISoundButton();
            return;
        }
        skillSelect01 = power;
        ShowChoice(power, skillSelect01Text, skillIcon01);
        SelectSkillButton(1);
        return;
    }

    ++levelUpsOffered;
    if (GameObject* choice = SelectLevelUpSkillScreen.Get()) choice->SetActive(true);
    if (Text* title = levelUpTitle.Get())
        title->text = TranslationManager::TextOf("levelPrefix") + std::to_string(playerLv + 1);
    Time::SetTimeScale(0);
    skillSelect01 = DrawChoice(candidates, true, false);
    ShowChoice(skillSelect01, skillSelect01Text, skillIcon01);
    skillSelect02 = DrawChoice(candidates, false, false);
    ShowChoice(skillSelect02, skillSelect02Text, skillIcon02);
    skillSelect03 = DrawChoice(candidates, false, false);
    ShowChoice(skillSelect03, skillSelect03Text, skillIcon03);
}

// One choice: a uniform draw over the candidates left, taken out of them. Without a sword in the
// run the first choice is the five flying swords and the others the health recovery; with no
// candidates left every choice is the health recovery. A power item never gives experience.
int32_t EnemyManager::DrawChoice(std::vector<int32_t>& candidates, bool first,
                                 bool fromItem) const {
    const int r = Random::Range(0, static_cast<int>(candidates.size()));
    const PlayerController* girl = player.Get();
    const bool armed = girl && !girl->weaponList.empty();
    int32_t power = kHeal;
    if (!candidates.empty())
        power = armed ? candidates[static_cast<size_t>(r)] : first ? kFlyAdd : kHeal;
    if (fromItem && power == kExperience) power = kHeal;
    if (!candidates.empty()) candidates.erase(candidates.begin() + r);
    return power;
}

void EnemyManager::ShowChoice(int32_t power, const Ref<Text>& text,
                              const Ref<UIImage>& icon) const {
    if (Text* t = text.Get()) {
        if (power >= 0 && static_cast<size_t>(power) < powerTexts_.size())
            t->text.assign(powerTexts_[static_cast<size_t>(power)]);
        else
            t->text = PowerText(power);
    }
    if (UIImage* img = icon.Get()) {
        if (power >= 0 && static_cast<size_t>(power) < abSprList.size())
            img->sprite = abSprList[static_cast<size_t>(power)];
        img->color = SkillColorSet(power);
    }
}

Color EnemyManager::SkillColorSet(int num) const {
    switch (num) {
        case kFlyDuration:
        case kFlyAdd:
        case kFlyDamage:
            return flySwColor;
        case kHandDamage:
        case kMaxHealth:
            return playerColor;
        case kExperience:
            return expColor;
        case kGold:
            return goldColor;
        case kHeal:
            return hpColor;
        default:
            return Color::Clear();
    }
}

void EnemyManager::StopGameSelectScreenOn() {
    SelectSkillSet(true);
}

// =============================================================================================
// Pick

void EnemyManager::SelectSkillButton(int skillNum) {
    const int32_t power = skillNum == 1   ? skillSelect01
                          : skillNum == 2 ? skillSelect02
                          : skillNum == 3 ? skillSelect03
                                          : kFlyDuration;
    TakePower(power);
    ReStartGame();
}

void EnemyManager::TakePower(int32_t power) {
    if (power < 0 || power >= kPowerCount) {
        spdlog::warn("STAGE: power {} does not exist", power);
        return;
    }
    if (abList.size() != static_cast<size_t>(kPowerCount)) abList.resize(kPowerCount, 0);
    ++abList[static_cast<size_t>(power)];
    PlayerController* girl = player.Get();
    switch (power) {
        case kFlyDuration:
            ++flyWeaponHp;
            if (BulletManager* swords = BulletManager::instance)
                swords->ForEachFlying([](Bullet& b) { b.FlyWeaponHpSet(); });
            break;
        case kFlyAdd:
            ++flyWeaponAdd;
            if (girl) girl->WeaponAdd(kSwordsPerPick);
            break;
        case kFlyDamage:
            ++flyWeaponDem;
            if (BulletManager* swords = BulletManager::instance)
                swords->ForEachFlying([](Bullet& b) { b.FlyWeaponDemSet(); });
            break;
        case kHandDamage:
            ++playerWeaponDem;
            if (girl) girl->PlayerWeaponDemSet();
            break;
        case kMaxHealth:
            ++playerHpUp;
            if (girl) {
                // Of the current maximum, so picks compound: 100 -> 120 -> 168.
                girl->heartHpMax +=
                    static_cast<int>(std::floor(static_cast<float>(girl->heartHpMax) *
                                                kHealthPerPick * static_cast<float>(playerHpUp)));
                girl->HeartHpBarUI();
            }
            break;
        case kExperience:
            ++expUp;
            break;
        case kGold:
            ++goldUp;
            break;
        case kHeal:
            if (girl) {
                girl->heartHp = girl->heartHpMax;
                girl->HeartHpBarUI();
            }
            break;
        default:
            break;
    }
    spdlog::info("STAGE: power {} taken ({} of {})", power, abList[static_cast<size_t>(power)],
                 kMaxPicks);
}

void EnemyManager::ReStartGame() {
    if (SoundM::instance) SoundM::instance->UISoundButton();
    if (GameObject* choice = SelectLevelUpSkillScreen.Get()) choice->SetActive(false);
    // A pause screen opened meanwhile (the window lost focus) keeps the run paused.
    const bool paused = InputMgr::instance && InputMgr::instance->paused();
    Time::SetTimeScale(paused ? 0 : 1);
}

bool EnemyManager::LevelUpOpen() const {
    const GameObject* choice = SelectLevelUpSkillScreen.Get();
    return choice && choice->activeSelf();
}

Routine EnemyManager::SkillItemCo() {
    co_await WaitForSeconds(kItemPopupSeconds);
    if (GameObject* popup = skillSelectItem.Get()) popup->SetActive(false);
}

// =============================================================================================
// Thunder

void EnemyManager::PowerSet() {
    StartRoutine(PowerSetco());
}

Routine EnemyManager::PowerSetco() {
    // The walk is over the monsters as it began; those that leave meanwhile are skipped.
    std::vector<Ref<EnemyController>> walk;
    walk.reserve(enemyList.size());
    for (EnemyController* e : enemyList) walk.push_back(e->ref<EnemyController>());
    int batch = 1;
    for (size_t i = 0; i < walk.size(); ++i) {
        if (static_cast<int>(i) > kThunderBatch * batch) {
            co_await WaitForSeconds(kThunderBatchWait);
            ++batch;
        }
        if (EnemyController* e = walk[i].Get())
            if (!e->dead && e->gameObject().activeInHierarchy()) e->GoldChange();
    }
}

}  // namespace rb
