// PlayerController: the sword in hand, the flying swords' launches and the sword bar.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "collection/WeaponRules.h"
#include "core/LoadinManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/UIImage.h"
#include "run/PlayerController.h"
#include "run/PlayerRules.h"

namespace rb {

using namespace eng;

namespace {
constexpr int kMaxCarried = 60;           // swords carried before a sword item adds nothing
constexpr int kLaunchFromInventory = -7;  // world units behind her a respawned sword starts
constexpr int kLaunchExtra = -2;          // ... and an extra sword
constexpr double kLaunchPeriod = 1.0;     // seconds per countdown step
constexpr Color kIconLaunched{1, 1, 1, 1};

// The braces fill SwordBonuses by position, so this order has to match its fields. Without a
// manager all bonuses are value-initialised.
PlayerRules::SwordBonuses BonusesOf(const LoadinManager* lv) {
    if (!lv) return {};
    return {lv->e_AtkUp_Recv, lv->e_CriPerUp_Recv, lv->e_CriDemUp_Recv,
            lv->f_AtkUp_Recv, lv->f_CriPerUp_Recv, lv->f_CriDemUp_Recv};
}
}  // namespace

// =============================================================================================
// Run start: the swords of the inventory

void PlayerController::LoadingWeaponDem() {
    WriteJson* store = WriteJson::instance;
    std::vector<PlayerRules::SlotSword> slots;
    int maxWeaponNum = WeaponRules::kEmpty;
    int32_t slotCount = 0;
    if (store) {
        // A negative saved length counts as 0, so the loop is skipped and the stage is never told
        // of a negative slot count.
        slotCount = std::max(ToInt32(store->GetBigInt(SaveKeys::ItemSlotsLength)), 0);
        for (int32_t i = 0; i < slotCount; ++i) {
            const int32_t id = ToInt32(store->GetBigInt(SaveKeys::ItemSlot(i)));
            // Empty slots are left out of slots but still counted in slotCount. With swords in
            // slots 0 and 2 of 3, slots holds two records and the stage hears 3.
            if (id == WeaponRules::kEmpty) continue;
            slots.push_back({id, store->GetBigInt(SaveKeys::WeaponAtk(id))});
        }
        maxWeaponNum = ToInt32(store->GetBigInt(SaveKeys::MaxWeaponNum));
    } else {
        spdlog::error("RUN: the girl started without a save store; she fights bare-handed");
    }

    // This also runs without a store, on an empty slot list, so the rules still decide the sword
    // in hand.
    PlayerRules::WeaponLoad load =
        PlayerRules::LoadWeapons(slots, maxWeaponNum, BonusesOf(LoadinManager::instance));
    // The move replaces the list's buffer, so the room has to be reserved after it. Reserving
    // first would be lost.
    weaponList = std::move(load.weaponList);
    maxWeapon = load.maxWeapon;
    // A sword gained in a run frame neither allocates nor moves the list (a gift may pass the cap).
    weaponList.reserve(static_cast<size_t>(kMaxCarried) + 8);
    // At most every sword falls due in one step, so equal room keeps the countdown from
    // allocating.
    dueWeapons_.reserve(weaponList.capacity());
    if (sprReSword) {
        // Without a sword her hand is empty (she still hits, bare-handed), and so is its glow.
        sprReSword->gameObject().SetActive(!weaponList.empty());
        // Labels count from 1 while ids count from 0: weapon id 0 shows label "1".
        if (!weaponList.empty())
            sprReSword->SetCategoryAndLabel("swList", std::to_string(maxWeapon.weaponId + 1));
    }
    // load.flying holds indexes into weaponList, so the icons are made only once the list is in
    // place. SwIconAdd stores the icon in the record itself.
    for (size_t i : load.flying) SwIconAdd(weaponList[i]);

    if (links.flyingSwordSlots) links.flyingSwordSlots(slotCount);
    StartRoutine(WeaponsAttCo());
}

// The step comes before the wait, so the first countdown step does not cost an extra second.
Routine PlayerController::WeaponsAttCo() {
    for (;;) {
        WeaponsAtt();
        co_await WaitForSeconds(kLaunchPeriod);
    }
}

// =============================================================================================
// Flying swords

void PlayerController::WeaponsAtt() {
    // CountDownWeapons puts the indexes of the due swords in dueWeapons_. The references taken
    // below hold only as long as weaponList does not grow during the loop.
    PlayerRules::CountDownWeapons(weaponList, dueWeapons_);
    for (size_t i : dueWeapons_) {
        WeaponEquip& r = weaponList[i];
        if (UIImage* icon = r.swIcon.Get()) icon->color = kIconLaunched;
        Launch(r, kLaunchFromInventory);
    }
}

void PlayerController::Launch(WeaponEquip& r, int addBullet) {
    if (links.launch) links.launch(transform(), r, target.Get(), addBullet);
}

void PlayerController::WeaponAdd(int amount) {
    // With 59 carried, an amount of 3 ends at 62. The room reserved at run start is 68, so from 59
    // up to 9 swords fit without moving the list.
    if (weaponList.size() >= kMaxCarried) return;  // checked once: a call may pass 60
    const LoadinManager* lv = LoadinManager::instance;
    for (int n = 0; n < amount; ++n) {
        WeaponEquip r;
        // With two or more swords the new one copies the values of a random carried sword; with
        // fewer it is a basic sword built from the bonus levels.
        if (weaponList.size() >= 2) {
            int pick = Random::Range(0, static_cast<int>(weaponList.size()));
            // The draw is repeated once, not until it differs, so a copy of the sword in hand is
            // rarer but possible. If one of four carried swords has that id, the chance falls from
            // 1/4 to 1/16.
            if (weaponList[static_cast<size_t>(pick)].weaponId == maxWeapon.weaponId)
                pick = Random::Range(0, static_cast<int>(weaponList.size()));
            const WeaponEquip& from = weaponList[static_cast<size_t>(pick)];
            r.weaponId = from.weaponId;
            r.atk = from.atk;
            r.criDemAtk = from.criDemAtk;
            r.criPerAtk = from.criPerAtk;
        } else {
            const int32_t fAtk = lv ? lv->f_AtkUp_Recv : 0, fCri = lv ? lv->f_CriDemUp_Recv : 0;
            r.weaponId = 0;
            // Integer division drops the fraction, so the bonus shows in whole points. Level 0
            // gives 200 / 100 = 2, level 4 still gives 280 / 100 = 2, and level 5 gives 3.
            r.atk = (200 + 20 * fAtk) / 100;
            r.criDemAtk = (400 + 20 * fCri) / 100;
            r.criPerAtk = 1;
        }
        // Read before the push, the size is the index the new sword will have in the list.
        r.slot = static_cast<int>(weaponList.size());
        r.equipOn = true;
        weaponList.push_back(r);
        // From here on the stored record is used, not the local r: SwIconAdd writes swIcon into
        // it, and WeaponsAtt later reads it there. The reference lasts until the next push_back,
        // so it is taken anew in each round.
        WeaponEquip& added = weaponList.back();
        Launch(added, kLaunchExtra);
        SwIconAdd(added);
    }
}

void PlayerController::SwIconAdd(WeaponEquip& weaponEquip) {
    GameObject* panel = swordIconPanel.Get();
    if (!panel) return;
    GameObject* icon = nullptr;
    // A spare whose object is gone yields null and is dropped, and the search goes on until a live
    // one turns up or the list is empty.
    while (!icon && !spareSwordIcons.empty()) {
        icon = spareSwordIcons.back().Get();
        spareSwordIcons.pop_back();
    }
    if (icon)
        icon->SetActive(true);
    else if (swordIconTemplate)
        icon = Instantiate(swordIconTemplate, &panel->transform());
    if (!icon) return;
    // A new or reused icon gets the same local position and scale under the panel.
    icon->transform().SetLocalPosition({0, 0, 0});
    icon->transform().SetLocalScale({1, 1, 1});
    if (auto* image = icon->GetComponentInChildren<UIImage>(true)) {
        // If the icon has no image, swIcon stays unset, and WeaponsAtt then launches the sword
        // without recolouring anything.
        weaponEquip.swIcon = image->ref<UIImage>();
        if (weaponEquip.equipOn) image->color = kIconLaunched;  // an extra sword flies at once
        if (auto* resolver = image->GetComponent<SpriteResolver>())
            resolver->SetCategoryAndLabel("swIcon", std::to_string(weaponEquip.weaponId + 1));
    }
}

// =============================================================================================
// The sword in hand

void PlayerController::PlayerWeaponDemSet() {
    // Without the link the pick count is 0, and without a manager the costume factor is 1.
    const int32_t picks = links.weaponPowerPicks ? links.weaponPowerPicks() : 0;
    const int32_t factor = LoadinManager::instance ? LoadinManager::instance->clothOptionAtkdUp : 1;
    // The result is written back, so each call builds on the previous one and must run once per
    // pick. maxWeapon is a copy, so the flying swords in weaponList keep their damage.
    maxWeapon.atk = PlayerRules::PowerUpDamage(maxWeapon.atk, picks, factor);
    maxWeapon.criDemAtk = PlayerRules::PowerUpDamage(maxWeapon.criDemAtk, picks, factor);
    PlayerSwEffSet();
}

void PlayerController::PlayerSwEffSet() {
    // Two picks light layers 0 and 1; from four picks on, all four are lit. With no picks, as a
    // run may start, the layers and the glow stay as the scene set them.
    const int32_t picks = links.weaponPowerPicks ? links.weaponPowerPicks() : 0;
    // Layers are only switched on, never off.
    for (int32_t i = 0; i < static_cast<int32_t>(swPlayerSprLayers.size()); ++i)
        if (picks > i)
            if (GameObject* layer = swPlayerSprLayers[static_cast<size_t>(i)].Get())
                layer->SetActive(true);
    if (picks > 0 && swPlayerSpr) {
        const float level = PlayerRules::GlowLevel(picks);
        swPlayerSpr->color = {level, level, 0, 1};
        swPlayerSpr->gameObject().SetActive(true);
    }
}

// A strike can start on the ground and end in the air, so the pose is chosen from isjumping at its
// end.
void PlayerController::AttAfter() {
    PlayState(isjumping ? kFallState : kRunState);
}

}  // namespace rb
