/*
 * Turns saved counters into a list of claimable quests. Start builds the entries and their rows,
 * then PointLoading reads the counts, draws the rows and sets the buttons. After that
 * QuestPointSet raises a count and QuestRewardButton takes a goal off it, and both save the result
 * at once. They share List, which is indexed by quest number and stays empty until Start has run,
 * so earlier calls with a quest number have no effect.
 */
#include "rewards/QuestManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "collection/WeaponData.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneSingleton.h"
#include "economy/GoldManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sound/SoundM.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

QuestManager* QuestManager::instance = nullptr;

namespace {
bool InRange(int i, size_t size) {
    return i >= 0 && static_cast<size_t>(i) < size;
}
void SetPressable(WeaponData* row, bool pressable) {
    if (row && row->thisButton) row->thisButton->interactable = pressable;
}
void SaveCount(int i, int32_t count) {
    Saved::Set(SaveKeys::QuestPoint(i), count);
}
}  // namespace

void QuestManager::Awake() {
    // Kept for Start, where a refused claim stops this object from building a second list.
    duplicate_ = !ClaimInstance(instance, *this);
}

void QuestManager::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void QuestManager::Start() {
    if (duplicate_) return;
    List.clear();
    questslots.clear();
    for (int i = 0; i < kQuestCount; ++i) {
        QuestList e;
        if (questslot) {
            Transform* panel = questpanel.Get() ? &questpanel->transform() : nullptr;
            if (GameObject* row = questslot(panel)) {
                row->transform().SetLocalScale({1, 1, 1});
                // Rows are stacked downwards: with a rowStep of 106, quest 2 sits at y = -212.
                row->transform().SetLocalPosition({0, -rowStep * static_cast<float>(i), 0});
                questslots.push_back(row);
                e.weaponData = row->GetComponent<WeaponData>();
                if (e.weaponData) e.weaponData->id = i;
            }
        }
        e.questPointMax = kQuests[i].goal;
        e.questReward = kQuests[i].reward;
        // Added even when no row was created, so that the position in List stays the quest number
        // and counting works without a display.
        List.push_back(e);
    }
    PointLoading();
}

std::string QuestManager::RowText(int i) const {
    if (!InRange(i, List.size())) return {};
    const TranslationManager* t = TranslationManager::instance;
    const std::string name = t && InRange(i, t->questDescription.size())
                                 ? t->questDescription[static_cast<size_t>(i)]
                                 : std::string();
    const QuestList& e = List[static_cast<size_t>(i)];
    return name + " " + std::to_string(e.questPoint) + "/" + std::to_string(e.questPointMax);
}

void QuestManager::DrawRow(int i) {
    const QuestList& e = List[static_cast<size_t>(i)];
    if (WeaponData* row = e.weaponData) {
        if (row->weaponBuyGold) row->weaponBuyGold->text = std::to_string(e.questReward);
        if (row->weaponNameText) row->weaponNameText->text = RowText(i);
    }
}

void QuestManager::PointLoading() {
    for (size_t k = 0; k < List.size(); ++k) {
        QuestList& e = List[k];
        const int i = static_cast<int>(k);
        // Saturating read; a count below 0 can only be a damaged save and reads as 0.
        const int32_t saved = Saved::Int(SaveKeys::QuestPoint(i));
        e.questPoint = std::max(saved, 0);
        // The display cap: in memory only, the saved count stays as it is.
        const int64_t cap = static_cast<int64_t>(kShownGoals) * e.questPointMax;
        // Quest 2 has a goal of 5, so its cap is 50 and a saved 63 is held as 50. The next
        // QuestPointSet or claim saves from this lowered number, giving 51 or 45.
        if (e.questPoint > cap) e.questPoint = static_cast<int32_t>(cap);
        DrawRow(i);
    }
    // The buttons follow the counts just read, so a quest completed in a run can be claimed
    // as soon as the list shows it complete.
    QuestAlram();
}

void QuestManager::QuestAlram() {
    for (const QuestList& e : List) {
        const bool done = e.questPoint >= e.questPointMax;
        SetPressable(e.weaponData, done);
        if (done)
            if (GameObject* badge = questNew.Get()) badge->SetActive(true);
    }
}

void QuestManager::QuestPointSet(int i) {
    if (!InRange(i, List.size())) return;
    QuestList& e = List[static_cast<size_t>(i)];
    // At the largest int32_t the count stays put, because a signed increment past it is undefined.
    if (e.questPoint < std::numeric_limits<int32_t>::max()) ++e.questPoint;
    SaveCount(i, e.questPoint);
    // Only the buttons and the badge follow at once; the row's text is redrawn by the next
    // PointLoading or claim.
    QuestAlram();
}

void QuestManager::QuestRewardButton(int i) {
    if (!InRange(i, List.size())) return;
    QuestList& e = List[static_cast<size_t>(i)];
    // Checked here as well as through the button, so the subtraction can never take the count
    // below 0.
    if (e.questPoint < e.questPointMax) return;
    // The surplus carries over: with a goal of 20, a count of 45 becomes 25 and the button stays
    // pressable, and a second claim leaves 5 and locks it.
    e.questPoint -= e.questPointMax;
    SaveCount(i, e.questPoint);
    if (GoldManager::instance) GoldManager::instance->AddSapphire(e.questReward);
    DrawRow(i);
    if (e.questPoint < e.questPointMax) SetPressable(e.weaponData, false);
    if (GameObject* badge = questNew.Get()) badge->SetActive(false);
    if (SoundM::instance) SoundM::instance->UISoundButton();
}

}  // namespace rb
