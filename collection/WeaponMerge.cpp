// WeaponShopManager: merging two equal swords, the record of the highest sword and its gem
// rewards, and the merge button.
#include "collection/DragAndDrop.h"
#include "collection/WeaponDatabase.h"
#include "collection/WeaponRules.h"
#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/WriteJson.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace rb {

using namespace eng;
using WeaponRules::kEmpty;

namespace {
constexpr int kTextGradeReward = 0;  // "Reward of 50 gems when you reach {###} grade"
constexpr int kTutoMerged = 4;
constexpr int kQuestMerge = 5;
}  // namespace

// Expects two different slots with equal ids below the top grade and checks none of this itself;
// RandomMergeButton tests it before calling. The dragged slot is emptied and the target moves up
// one, so two swords of id 4 leave one of id 5.
void WeaponShopManager::MergeItems(DragAndDrop& dragItem, DragAndDrop& dropItem) {
    const int s = dropItem.id;
    if (links.tutoComplete) links.tutoComplete(kTutoMerged);
    dragItem.Clear();
    dropItem.InitWeapon(s + 1);
    if (s + 1 < static_cast<int>(weaponList.size()))
        Saved::Set(SaveKeys::WeaponAtk(s + 1), weaponList[static_cast<size_t>(s + 1)].atk);
    // With no slot equipped, maxWeaponNum holds the strongest sword found last time. Resetting it
    // makes WeaponSpriteSet search again; otherwise her hand would keep showing the old choice
    // after a stronger merge.
    if (maxWeaponSlot == kEmpty) maxWeaponNum = kEmpty;
    WeaponSpriteSet();
    if (links.questPointSet) links.questPointSet(kQuestMerge);
    if (dropItem.ani) {
        dropItem.ani->SetEnabled(true);
        dropItem.ani->Rebind();
        if (dropItem.ani->HasState("uiAni08")) dropItem.ani->Play("uiAni08");
    }
    if (mergeEff) {
        mergeEff->transform().SetParent(&dropItem.transform(), false);
        mergeEff->transform().SetLocalPosition({0, 0, 0});
        mergeEff->SetActive(false);  // restarts its animation
        mergeEff->SetActive(true);
    }
    SearchNewWeapon(s + 1);
    MergeItems01(dragItem, dropItem);
    WriteJson::Flush();  // a merge survives a power loss
}

void WeaponShopManager::SearchNewWeapon(int id) {
    UiSound();
    // Only an id above the record goes on, so making the same grade again plays the sound but
    // shows no screen and pays no gems.
    if (newWeaponId >= id) return;
    newWeaponId = id;
    if (newWeaponScreen) newWeaponScreen->SetActive(true);
    ShowSword(id, newWeaponIconImg, newWeaponNameText, newWeaponAtkText);

    // Id 4 has target 6, so the text announces grade 7. Id 6 is its own target and pays the gems
    // at once.
    const int target = WeaponRules::GradeRewardTarget(id);
    if (id < target) {
        if (newWeaponRewardText) {
            newWeaponRewardText->gameObject().SetActive(true);
            std::string text = SystemText(kTextGradeReward);
            if (const size_t at = text.find("{###}"); at != std::string::npos)
                text.replace(at, 5, std::to_string(target + 1));
            newWeaponRewardText->text = text;
        }
    } else {
        if (links.addSapphire) links.addSapphire(WeaponRules::kGradeRewardGems);
        if (newWeaponRewardText) newWeaponRewardText->gameObject().SetActive(false);
    }
    // Must follow the change of newWeaponId, because the shop limit is worked out from it.
    WeaponShopLockSet();
    Saved::Set(SaveKeys::NewWeaponId, id);
}

void WeaponShopManager::RandomMergeButton() {
    if (autoMergeOn <= 0) return;
    count = 0;
    const int n = swordCount();
    for (DragAndDrop* target : itemSlots) {
        for (DragAndDrop* source : itemSlots) {
            // Tested before each pair, so the merge ends the search at the next step, even when
            // that step belongs to the next target.
            if (count != 0) return;  // one pair per press
            if (target->equipWeapon || source->equipWeapon) continue;
            if (target->addSlot || source->addSlot) continue;
            // Two empty slots also have equal ids (9999), so the target must be known to hold a
            // sword.
            if (!target->holdsSword() || target->id != source->id) continue;
            // Leaves out the top grade, which has nothing above it, and a slot paired with itself.
            if (target->id + 1 >= n || target->equipNum == source->equipNum) continue;
            MergeItems(*source, *target);
            count = 1;
        }
    }
}

void WeaponShopManager::RandomMergeButtonSet() {
    autoMergeOn = 1;
    if (autoMergLock) autoMergLock->SetActive(false);
}

}  // namespace rb
