/*
 * Brings the sword collection up from its saved values, builds the catalogue with its shop rows,
 * and supplies the price, text and sound helpers that the menu and merge code call. The start-up
 * order matters: artifact levels feed prices and offline credit, the saved record feeds the shop
 * locks, and first-launch defaults are written before the slots are loaded. Two values drive the
 * shop afterwards: the record decides which rows are open, and the purchase level with the
 * discount decides each price. The rest of the game is reached through optional links, and each is
 * tested before it is called.
 */
#include "collection/WeaponShopManager.h"

#include "collection/DragAndDrop.h"
#include "collection/WeaponData.h"
#include "collection/WeaponDatabase.h"
#include "collection/WeaponRules.h"
#include "collection/Weapons.h"
#include "core/ArtifactLevels.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneSingleton.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace rb {

using namespace eng;

WeaponShopManager* WeaponShopManager::instance = nullptr;

// ---------------------------------------------------------------------------------------------
// lifecycle
// ---------------------------------------------------------------------------------------------

void WeaponShopManager::Awake() {
    Engine::Current().time().timeScale = 1;
    // Stays true until Start has made its own offline check, which keeps OnApplicationPause from
    // making one earlier.
    gameStartOn = true;
    ClaimInstance(instance, *this);
}

void WeaponShopManager::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void WeaponShopManager::Start() {
    // A copy that does not own the instance must not load or write the saved collection.
    if (instance != this) return;
    vec = def.vec;
    // The artifact levels come first: the catalogue's prices need the discount, and the offline
    // credit the summon maxima.
    weaponSalePerLv = artifactLevel(kArtifactDiscount);
    SummonSecMaxSet();
    SummonPointMaxSet();
    OfflineCheck();
    gameStartOn = false;

    // Empties the slots first, so ids left in the scene data do not count as held swords.
    for (DragAndDrop* slot : itemSlots) slot->id = WeaponRules::kEmpty;
    if (!weaponDatabase) weaponDatabase = GetComponent<WeaponDatabase>();
    if (!weapons) weapons = GetComponent<Weapons>();
    if (weaponDatabase) weaponDatabase->ConstructItemDatabase();
    // Read before BuildCatalogue, whose last step locks rows by the limit that follows from this
    // record.
    newWeaponId = Saved::Int(SaveKeys::NewWeaponId);
    BuildCatalogue();

    maxWeaponNum = Saved::Int(SaveKeys::MaxWeaponNum);
    maxWeaponSlot = Saved::Int(SaveKeys::MaxWeaponSlot);
    firstOpen = Saved::Int(SaveKeys::FirstOpen);
    // Runs after the three values are read, because it replaces them, and before LoadingSlotItem,
    // because it resets the slot keys.
    if (firstOpen == 0) FirstLaunch();

    Saved::Set(SaveKeys::ItemSlotsLength, static_cast<long>(itemSlots.size()));
    // A one-time step with its own marker, apart from FirstOpen, so it also runs once on a save
    // that is past its first launch. The range includes both ends, and only the stored values
    // change here, so it has to come before the slots are loaded.
    if (Saved::Big(SaveKeys::FirstOpen01) == 0) {
        Saved::Set(SaveKeys::FirstOpen01, 1);
        for (int j = def.clearedSlotsFrom; j <= def.clearedSlotsTo; ++j)
            Saved::Set(SaveKeys::ItemSlot(j), WeaponRules::kEmpty);
    }
    LoadingSlotItem();
    EndSearchSlotId();

    StartRoutine(SummonWeaponCount());
    bonusSummonPoint = Saved::Int(SaveKeys::BonusSummonPoint);
    if (BonusSummonPointButton) BonusSummonPointButton->SetActive(bonusSummonPoint > 0);
    if (bonusSummonPoint > 0 && bounsSummonPointText)
        bounsSummonPointText->text = std::to_string(bonusSummonPoint);

    if (Saved::Big(SaveKeys::AdRemove) > 0) AddSlotsSet();
    autoMergeOn = Saved::Int(SaveKeys::MergeButton);
    if (autoMergeOn >= 1) RandomMergeButtonSet();
    // Repeats the lock state for both cases: RandomMergeButtonSet only ever hides the lock, so a
    // save without the button needs it shown here.
    if (autoMergLock) autoMergLock->SetActive(autoMergeOn < 1);
    SummonPointBar();
    if (summonButtonOn) summonButtonOn->SetActive(summonPoint > 0);
}

void WeaponShopManager::FirstLaunch() {
    summonPoint = def.firstSummonPoints;
    Saved::Set(SaveKeys::SummonPoint, summonPoint);
    if (openingScreen) openingScreen->SetActive(true);
    maxWeaponNum = WeaponRules::kEmpty;
    maxWeaponSlot = WeaponRules::kEmpty;
    Saved::Set(SaveKeys::MaxWeaponNum, maxWeaponNum);
    Saved::Set(SaveKeys::MaxWeaponSlot, maxWeaponSlot);
    // Any value other than 0 marks the first launch as done, since Start tests only for 0.
    firstOpen = WeaponRules::kEmpty;
    Saved::Set(SaveKeys::FirstOpen, firstOpen);
    // Keys are named by each slot's equipNum, not by its position in the list.
    for (DragAndDrop* slot : itemSlots)
        Saved::Set(SaveKeys::ItemSlot(slot->equipNum), WeaponRules::kEmpty);
    if (links.addGold) links.addGold(def.firstGold);
}

void WeaponShopManager::OnApplicationPause(bool paused) {
    if (paused) {
        pauseOn = true;
        return;
    }
    if (!gameStartOn) OfflineCheck();
}

// ---------------------------------------------------------------------------------------------
// catalogue and shop list
// ---------------------------------------------------------------------------------------------

BigInt WeaponShopManager::loadingtWeaponCost(const BigInt& a, int b, bool c) const {
    return WeaponRules::WeaponCost(a, b, c, weaponSalePerLv);
}

int WeaponShopManager::WeaponShopLimitNumSet() const {
    return WeaponRules::ShopLimit(newWeaponId);
}

int WeaponShopManager::swordCount() const {
    if (weapons) return weapons->swordCount();
    return static_cast<int>(weaponList.size());
}

// Labels count from 1. Without a name link, an id outside the title table still gives its number,
// followed by an empty name.
std::string WeaponShopManager::SwordLabel(int id) const {
    std::string name;
    if (links.swordName) {
        name = links.swordName(id);
    } else if (weapons && id >= 0 && id < static_cast<int>(weapons->weaponTitle.size())) {
        name = weapons->weaponTitle[static_cast<size_t>(id)];
    }
    return std::to_string(id + 1) + ". " + name;
}

// Can be run again, since both lists are emptied first. An entry gets its id, prices and attack
// even when no row can be made for it, so merging and buying do not depend on the visible list.
void WeaponShopManager::BuildCatalogue() {
    weaponList.clear();
    weaponslots.clear();
    const size_t n = weaponDatabase ? weaponDatabase->database.size() : 0;
    weaponList.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const Weapon& record = weaponDatabase->database[i];
        WeaponList& entry = weaponList.emplace_back();
        entry.weaponTitle = record.Title;
        entry.weaponDescription = record.Description;
        entry.id = static_cast<int>(i);
        if (weaponSlot) {
            Transform* panel = weaponSlotPanel ? &weaponSlotPanel->transform() : nullptr;
            if (GameObject* row = weaponSlot(panel)) {
                entry.weaponData = row->GetComponent<WeaponData>();
                row->transform().SetLocalScale({1, 1, 1});
            }
        }
        // Only entries with a row are added, so a position in weaponslots equals the sword id only
        // when every sword has one.
        if (entry.weaponData) {
            entry.weaponData->id = entry.id;
            weaponslots.push_back(entry.weaponData);
        }
        // Each base is twice the one before: ids 0, 1 and 2 get 2, 4 and 8, which is 2^(id+1).
        // Entries must therefore be built in id order. The same number serves as the attack below.
        entry.baseGold = i == 0 ? BigInt(2) : BigInt(2 * weaponList[i - 1].baseGold);
        entry.level = Saved::Int(SaveKeys::ItemLevel(entry.id));
        entry.gold = loadingtWeaponCost(entry.baseGold, entry.level, false);
        // The price at the same purchase level without the artifact's discount.
        entry.orgGold = loadingtWeaponCost(entry.baseGold, entry.level, true);
        entry.atk = entry.baseGold;
        if (WeaponData* row = entry.weaponData) {
            if (row->icon) row->icon->sprite = record.Icon;
            if (row->numText) row->numText->text = std::to_string(entry.id + 1);
            if (row->weaponNameText) row->weaponNameText->text = SwordLabel(entry.id);
            ShowRowTexts(entry);
        }
    }
    WeaponShopLockSet();
}

void WeaponShopManager::ShowRowTexts(WeaponList& entry) {
    WeaponData* row = entry.weaponData;
    if (!row) return;
    if (row->levelText) row->levelText->text = std::to_string(entry.level);
    if (row->weaponBuyGold) row->weaponBuyGold->text = GoldText(entry.gold);
    if (row->weaponATK) row->weaponATK->text = GoldText(entry.atk);
    if (row->weaponATKText) row->weaponATKText->text = GoldText(entry.atk);
}

// The limit itself is still on sale: with a limit of 5, ids 0 to 5 are open and 6 is locked.
// WeaponShopBuyButton uses the same comparison, so the two must change together. A locked icon is
// tinted black, which leaves only its outline.
void WeaponShopManager::WeaponShopLockSet() {
    const int limit = WeaponShopLimitNumSet();
    for (const WeaponList& entry : weaponList) {
        WeaponData* row = entry.weaponData;
        if (!row) continue;
        const bool locked = entry.id > limit;
        if (row->icon) row->icon->color = locked ? Color{0, 0, 0, 1} : Color::White();
        if (row->lockImg) row->lockImg->SetActive(locked);
    }
}

// Works out the discounted prices again from the current levels and weaponSalePerLv, then redraws
// the rows. The undiscounted orgGold is not touched.
void WeaponShopManager::WeaponShopListSet() {
    for (WeaponList& entry : weaponList) {
        entry.gold = loadingtWeaponCost(entry.baseGold, entry.level, false);
        ShowRowTexts(entry);
    }
}

// ---------------------------------------------------------------------------------------------
// services
// ---------------------------------------------------------------------------------------------

int WeaponShopManager::artifactLevel(int artifact) const {
    // The stored level goes through Clamp as a big number, before it is used as an int.
    return ArtifactLevels::Clamp(artifact, Saved::Big(SaveKeys::SkillLevel(artifact)));
}

std::string WeaponShopManager::SystemText(int index) const {
    return links.systemText ? links.systemText(index) : std::string();
}

void WeaponShopManager::Info(int systemIndex, const std::string& arg) {
    if (!links.info) return;
    std::string text = SystemText(systemIndex);
    // Replaces only the first marker, whose length is 5; a text without one is shown unchanged.
    if (const size_t at = text.find("{###}"); at != std::string::npos) text.replace(at, 5, arg);
    links.info(text);
}

std::string WeaponShopManager::GoldText(const BigInt& value) const {
    return links.goldText ? links.goldText(value) : ToDecimalText(value);
}

// Each part is filled on its own. With no record the icon keeps its earlier sprite, and with an id
// outside the catalogue the attack text keeps its earlier value, while the name is written
// whenever its text exists.
void WeaponShopManager::ShowSword(int id, UIImage* icon, Text* name, Text* atk) const {
    if (weaponDatabase) {
        if (auto record = weaponDatabase->FetchSkillByID(id); record && icon)
            icon->sprite = record->Icon;
    }
    if (name) name->text = SwordLabel(id);
    if (atk && id >= 0 && id < static_cast<int>(weaponList.size()))
        atk->text = GoldText(weaponList[static_cast<size_t>(id)].atk);
}

void WeaponShopManager::UiSound() const {
    if (links.uiSound) links.uiSound();
}

void WeaponShopManager::PlayOn(GameObject* obj, const char* state) const {
    if (!obj) return;
    // An animator that lacks the state is left as it was, so it is not switched on with nothing to
    // play.
    if (auto* animator = obj->GetComponent<Animator>(); animator && animator->HasState(state)) {
        animator->SetEnabled(true);
        animator->Play(state);
    }
}

}  // namespace rb
