// WeaponShopManager: the inventory slots, their loading and the drag and drop between them.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "collection/DragAndDrop.h"
#include "collection/WeaponRules.h"
#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace rb {

using namespace eng;
using WeaponRules::kEmpty;

namespace {
// Text indices of the collection's messages.
constexpr int kTextEquippedMerge = 8;  // "You cannot merge equipped swords."
constexpr int kTextLockedSlot = 15;    // "Available for purchase at the store."
constexpr int kTutoTouched = 5;
constexpr double kSlotLoadDelay = 0.05;  // seconds after the first frame
}  // namespace

void WeaponShopManager::LoadingSlotItem() {
    StartRoutine(LoadingSlotItemCo());
}

// A stored value that names no sword (other than 9999) shows as empty and is written back as
// 9999, so a run never carries it; an equip record that no longer matches its slot falls back to
// "the strongest", so a run always has the sword it is told about.
Routine WeaponShopManager::LoadingSlotItemCo() {
    co_await WaitForEndOfFrame();
    co_await WaitForSeconds(kSlotLoadDelay);
    const int n = swordCount();
    for (DragAndDrop* slot : itemSlots) {
        const std::string key = SaveKeys::ItemSlot(slot->equipNum);
        const BigInt stored = Saved::Big(key);
        const int id = WeaponRules::SlotIdFromStore(stored, n);
        if (id == kEmpty && stored != kEmpty) {
            spdlog::warn("COLLECTION: {} held {}, not a sword; the slot is emptied", key,
                         ToDecimalText(stored));
            Saved::Set(key, kEmpty);
        }
        slot->InitWeapon(id);
        if (id == kEmpty) slot->Clear();
    }
    if (maxWeaponSlot != kEmpty) {
        const bool valid = maxWeaponSlot >= 0 &&
                           maxWeaponSlot < static_cast<int>(itemSlots.size()) &&
                           itemSlots[static_cast<size_t>(maxWeaponSlot)]->id == maxWeaponNum;
        if (!valid) {
            spdlog::warn(
                "COLLECTION: equipped slot {} does not hold sword {}; the strongest is used",
                maxWeaponSlot, maxWeaponNum);
            maxWeaponSlot = kEmpty;
            maxWeaponNum = kEmpty;
            Saved::Set(SaveKeys::MaxWeaponSlot, kEmpty);
            Saved::Set(SaveKeys::MaxWeaponNum, kEmpty);
        }
    } else if (maxWeaponNum != kEmpty) {
        maxWeaponNum = kEmpty;
        Saved::Set(SaveKeys::MaxWeaponNum, kEmpty);
    }
    co_await WaitForEndOfFrame();
    WeaponSpriteSet();
}

DragAndDrop* WeaponShopManager::FirstFreeSlot() const {
    for (DragAndDrop* slot : itemSlots)
        if (!slot->addSlot && slot->id == kEmpty) return slot;
    return nullptr;
}

void WeaponShopManager::SearchSlotId(int id) {
    if (id == kEmpty) return;
    for (size_t i = 0; i < itemSlots.size() && i < itemUnderSpr.size(); ++i)
        if (itemSlots[i]->id == id && itemUnderSpr[i]) itemUnderSpr[i]->color = def.plateLit;
}

void WeaponShopManager::EndSearchSlotId() {
    for (UIImage* plate : itemUnderSpr)
        if (plate) plate->color = def.plateRest;
}

void WeaponShopManager::AddSlotsSet() {
    for (GameObject* cover : addSlots)
        if (cover) cover->SetActive(false);
    for (DragAndDrop* slot : itemSlots) slot->addSlot = false;
}

void WeaponShopManager::SlotTapped(DragAndDrop& slot) {
    if (slot.trashSlot || draging) return;
    if (slot.addSlot) Info(kTextLockedSlot);
    if (!slot.holdsSword()) return;
    if (links.tutoComplete) links.tutoComplete(kTutoTouched);
    clickItem = &slot;
    weaponSlotRecv = slot.equipNum;
    WeaponMenuScreen(slot.id);
}

// An empty or locked slot has nothing to drag: refusing it at the start leaves both slots as they
// were, whatever the drop.
bool WeaponShopManager::BeginDrag(DragAndDrop& slot) {
    if (slot.equipWeapon || slot.trashSlot || draging) return false;
    if (!slot.holdsSword() || slot.addSlot) return false;
    if (weaponMenuScreen) weaponMenuScreen->SetActive(false);
    draging = true;
    slot.draging = true;
    dragSlot = &slot;
    dropSlot = nullptr;
    deleteItem = false;
    slot.Lift();
    if (slot.shadow) slot.shadow->SetActive(false);
    SearchSlotId(slot.id);
    return true;
}

void WeaponShopManager::RestSlot(DragAndDrop& slot) const {
    slot.ReturnHome(vec);
    if (slot.shadow) slot.shadow->SetActive(slot.holdsSword());
}

void WeaponShopManager::ChangeSlot() {
    UiSound();
    if (!draging) return;
    if (dragSlot && dropSlot) {
        DragAndDrop& drag = *dragSlot;
        DragAndDrop& drop = *dropSlot;
        const auto outcome = WeaponRules::ClassifyDrop({drag.id, drag.equipWeapon, drag.addSlot},
                                                       {drop.id, drop.equipWeapon, drop.addSlot},
                                                       &drag == &drop, swordCount());
        switch (outcome) {
            case WeaponRules::DropOutcome::EquippedRefused:
                Info(kTextEquippedMerge);
                break;
            case WeaponRules::DropOutcome::Move:
                drop.InitWeapon(drag.id);
                drag.Clear();
                MergeItems01(drag, drop);
                break;
            case WeaponRules::DropOutcome::Swap: {
                const int a = drag.id, b = drop.id;
                drag.InitWeapon(b);
                drop.InitWeapon(a);
                MergeItems01(drag, drop);
                break;
            }
            case WeaponRules::DropOutcome::Merge:
                MergeItems(drag, drop);
                break;
            case WeaponRules::DropOutcome::TopSword:
                MergeItems01(drag, drop);
                break;
            case WeaponRules::DropOutcome::Locked:
            case WeaponRules::DropOutcome::Nothing:
                break;
        }
    } else if (deleteItem && dragSlot && dragSlot->holdsSword()) {
        // A drop on the trash asks for the same confirmation as the menu's remove button, and
        // the confirmation applies the same refusals.
        clickItem = dragSlot;
        weaponSlotRecv = dragSlot->equipNum;
        weaponDataId = dragSlot->id;
        DeleteItem();
    }
    if (dragSlot) RestSlot(*dragSlot);
    if (dropSlot) RestSlot(*dropSlot);
    dragSlot = nullptr;
    dropSlot = nullptr;
    draging = false;
    deleteItem = false;
}

void WeaponShopManager::MergeItems01(DragAndDrop& dragItem, DragAndDrop& dropItem) {
    if (dragItem.numText) dragItem.numText->text = std::to_string(dragItem.id + 1);
    dragItem.ShowBadge(dragItem.holdsSword());
    if (dropItem.numText) dropItem.numText->text = std::to_string(dropItem.id + 1);
    dropItem.ShowBadge(true);
    Saved::Set(SaveKeys::ItemSlot(dropItem.equipNum), dropItem.id);
    Saved::Set(SaveKeys::ItemSlot(dragItem.equipNum), dragItem.id);
}

void WeaponShopManager::SetSlotTint(DragAndDrop& slot, bool equipped) const {
    if (slot.spr) slot.spr->color = def.plainTint;
    if (slot.equippedMark) slot.equippedMark->SetActive(equipped);
}

}  // namespace rb
