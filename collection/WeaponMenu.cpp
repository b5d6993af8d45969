// WeaponShopManager: the sword menu (equip, unequip, remove), the sword in the girl's hand, the
// shop's buy button and the hidden reset control.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "collection/DragAndDrop.h"
#include "collection/WeaponDatabase.h"
#include "collection/WeaponRules.h"
#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneNames.h"
#include "core/WriteJson.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace rb {

using namespace eng;
using WeaponRules::kEmpty;

namespace {
constexpr int kTextEquip = 4;        // "Equip"
constexpr int kTextUnequip = 5;      // "Unequip"
constexpr int kTextAutoEquip = 6;    // "If you don't have any equipped swords, ..."
constexpr int kTextTopGrades = 7;    // "You cannot remove swords of the top 3 grades."
constexpr int kTextNoGold = 9;       // "Not enough gold."
constexpr int kTextShopLimit = 10;   // "Available for purchase from grade {###} and below."
constexpr int kProtectedGrades = 2;  // the record and the two grades below it stay
constexpr char kResetMessage[] = "resetGameText";  // caption key of the tables
}  // namespace

void WeaponShopManager::WeaponMenuScreen(int id) {
    UiSound();
    if (weaponEquipText)
        weaponEquipText->text =
            SystemText(maxWeaponSlot == weaponSlotRecv ? kTextUnequip : kTextEquip);
    weaponDataId = id;
    if (weaponMenuScreen) weaponMenuScreen->SetActive(true);
    ShowSword(id, weaponIconImg, weaponNameText, weaponAtkText);
}

void WeaponShopManager::EquipWeapon() {
    UiSound();
    const int slots = static_cast<int>(itemSlots.size());
    DragAndDrop* tapped = weaponSlotRecv >= 0 && weaponSlotRecv < slots
                              ? itemSlots[static_cast<size_t>(weaponSlotRecv)]
                              : nullptr;
    if (!tapped || !tapped->holdsSword()) {
        if (weaponMenuScreen) weaponMenuScreen->SetActive(false);
        return;
    }
    if (maxWeaponSlot == weaponSlotRecv) {
        SetSlotTint(*tapped, false);
        tapped->equipWeapon = false;
        maxWeaponNum = kEmpty;
        maxWeaponSlot = kEmpty;
        Saved::Set(SaveKeys::MaxWeaponSlot, kEmpty);
        Saved::Set(SaveKeys::MaxWeaponNum, kEmpty);
        WeaponSpriteSet();
        if (weaponEquipText) weaponEquipText->text = SystemText(kTextEquip);
        Info(kTextAutoEquip);
    } else {
        if (maxWeaponSlot >= 0 && maxWeaponSlot < slots) {
            DragAndDrop& old = *itemSlots[static_cast<size_t>(maxWeaponSlot)];
            SetSlotTint(old, false);
            old.equipWeapon = false;
        }
        // The tapped slot's own sword, not the id the menu was opened with.
        maxWeaponNum = tapped->id;
        maxWeaponSlot = weaponSlotRecv;
        SetSlotTint(*tapped, true);
        tapped->equipWeapon = true;
        Saved::Set(SaveKeys::MaxWeaponSlot, maxWeaponSlot);
        Saved::Set(SaveKeys::MaxWeaponNum, maxWeaponNum);
        WeaponSpriteSet();
        if (weaponEquipText) weaponEquipText->text = SystemText(kTextUnequip);
    }
    if (weaponMenuScreen) weaponMenuScreen->SetActive(false);
}

void WeaponShopManager::WeaponSpriteSet() {
    if (maxWeaponNum == kEmpty) {
        int strongest = 0;
        for (const DragAndDrop* slot : itemSlots)
            if (slot->holdsSword() && slot->id > strongest) strongest = slot->id;
        maxWeaponNum = strongest;
    } else if (maxWeaponSlot >= 0 && maxWeaponSlot < static_cast<int>(itemSlots.size())) {
        DragAndDrop& slot = *itemSlots[static_cast<size_t>(maxWeaponSlot)];
        slot.equipWeapon = true;
        SetSlotTint(slot, true);
    }
    if (sprReSword) {
        // With every slot empty her hand holds nothing, not sword 1.
        const bool holds = std::any_of(itemSlots.begin(), itemSlots.end(),
                                       [](const DragAndDrop* s) { return s->holdsSword(); });
        sprReSword->gameObject().SetActive(holds);
        if (holds)
            sprReSword->SetCategoryAndLabel(def.handCategory, std::to_string(maxWeaponNum + 1));
    }
}

void WeaponShopManager::DeleteItem() {
    UiSound();
    if (checkScreen) checkScreen->SetActive(true);
}

void WeaponShopManager::DeleteItemComplete() {
    UiSound();
    DragAndDrop* slot = clickItem;
    if (!slot || !slot->holdsSword()) {
        if (checkScreen) checkScreen->SetActive(false);
        return;
    }
    const int s = slot->id;
    const bool equipped = s == maxWeaponNum || slot->equipNum == maxWeaponSlot || slot->equipWeapon;
    if (equipped || s >= newWeaponId - kProtectedGrades) {
        Info(kTextTopGrades);
        if (checkScreen) checkScreen->SetActive(false);
        return;
    }
    deleteItem = false;
    slot->Clear();
    Saved::Set(SaveKeys::ItemSlot(slot->equipNum), kEmpty);
    WeaponSpriteSet();
    if (weaponMenuScreen) weaponMenuScreen->SetActive(false);
    if (checkScreen) checkScreen->SetActive(false);
}

void WeaponShopManager::WeaponShopBuyButton(int i) {
    buyweaponOn = false;
    const int limit = WeaponShopLimitNumSet();
    if (i < 0 || i >= static_cast<int>(weaponList.size())) return;
    if (i > limit) {
        Info(kTextShopLimit, std::to_string(limit + 1));
        return;
    }
    const BigInt have = links.gold ? links.gold() : BigInt(0);
    if (weaponList[static_cast<size_t>(i)].gold <= have) {
        // The purchase needs a free slot before anything is paid (BuyWeapon says so otherwise).
        if (links.coinSound && FirstFreeSlot()) links.coinSound();
        BuyWeapon(i, false);
        WriteJson::Flush();  // a purchase survives a power loss
    } else {
        Info(kTextNoGold);
    }
}

// After the erase the scene's memory still holds the old progress, which its next saves would
// write back; starting again from "Start" makes memory and store agree.
void WeaponShopManager::ResetGame() {
    ++touchCount;
    if (touchCount < def.resetPresses) return;
    spdlog::warn("COLLECTION: the hidden control erases every saved value");
    StopAllRoutines();
    PlayerPrefs::DeleteAll();
    if (WriteJson::instance) WriteJson::instance->saveDatas = {};
    if (links.info && links.caption) links.info(links.caption(kResetMessage));
    SceneManager::LoadScene(SceneNames::Start);
}

}  // namespace rb
