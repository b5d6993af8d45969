#pragma once
// WeaponShopManager: the lobby's sword manager. It owns the sword catalogue and the shop list,
// the inventory slots and their drag and drop, summoning and the summon points (with their
// offline credit), merging and the sword records, equipping, removal and the shop's purchases.
// Every change of a slot is saved at once under its own key; the run reads the same keys.
//
// Start-up, in order (Start):
//   artifact levels read (shop discount, summon maxima); the offline credit of summon points;
//   every slot emptied; the record "newWeaponId" read; the catalogue and shop rows built;
//   equipped sword and first-launch marker read; the first-launch set-up (2 summon points, 200
//   gold, nothing equipped, every slot empty, the opening story); "itemSlotsLength" saved; slots
//   12..17 emptied once; the slots loaded a moment later; plates at rest; the summon ticker and
//   the bonus points; the extra slots when ads are removed; the merge button's state.
// The offline credit runs before the first-launch set-up, so a new player starts with 2 points.
//
// The operations are split by concern: WeaponShopManager.cpp (start-up, catalogue, shop list),
// WeaponSlots.cpp (loading, drag and drop), WeaponSummon.cpp (summoning, points, offline credit),
// WeaponMerge.cpp (merging, records, merge button), WeaponMenu.cpp (equip, remove, buy, reset).
#include <functional>
#include <string>
#include <vector>

#include "collection/WeaponRules.h"
#include "core/BigInt.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace eng {
class Animator;
class SpriteResolver;
class Text;
class UIImage;
}  // namespace eng

namespace rb {

class DragAndDrop;
class WeaponData;
class WeaponDatabase;
class Weapons;

class WeaponShopManager : public eng::Component {
public:
    static WeaponShopManager* instance;

    /// The artifacts whose levels the collection reads ("SkillLevel" + number).
    static constexpr int kArtifactDiscount = 12;   ///< shop prices, 1/400 per level
    static constexpr int kArtifactSummonSec = 13;  ///< seconds per summon point, -1 per level
    static constexpr int kArtifactSummonMax = 14;  ///< summon point maximum, +1 per level

    /// One sword's catalogue entry (built at start, one per sword in id order).
    struct WeaponList {
        int id = 0;
        eng::SpritePtr weaponIcon;  ///< not set by the game
        std::string weaponTitle, weaponDescription, weaponSubDescription;
        int level = 0;    ///< times bought in the shop ("itemLevel" + id)
        BigInt atk;       ///< 2^(id+1)
        BigInt baseGold;  ///< base of the price: 2^(id+1)
        BigInt gold;      ///< shop price now, discount applied
        BigInt orgGold;   ///< undiscounted price as of the lobby's start (reward reference)
        WeaponData* weaponData = nullptr;    ///< the shop row showing it
        eng::GameObject* thisOBJ = nullptr;  ///< not set
    };

    /// Settings; the scene's values hold one.
    struct Def {
        eng::Vector2 vec{0, 6};  ///< rest position of a sword inside its cell, canvas units
        eng::Color plateRest{0.08627451f, 0.33333334f, 0.39607844f, 1};  ///< plate at rest
        eng::Color plateLit{0.11764706f, 0.56078434f, 0.6039216f, 1};    ///< equal sword dragged
        /// A slot's sword in its own colours, equipped or not: the equipped one carries a mark
        /// instead of a dark tint, which read as locked.
        eng::Color plainTint = eng::Color::White();
        int firstSummonPoints = 2;            ///< summon points of a new player
        int firstGold = 200;                  ///< gold granted at the first launch
        int summonPointBase = 5;              ///< maximum points before artifact 14
        int summonSecBase = 104;              ///< seconds per point before artifact 13
        int clearedSlotsFrom = 12;            ///< first slot emptied once ("firstOpen01")
        int clearedSlotsTo = 17;              ///< last slot emptied once
        int resetPresses = 21;                ///< presses of the hidden control that erase the save
        const char* handCategory = "swList";  ///< sprite category of the sword in her hand
    };

    /// What the collection asks of the rest of the lobby. The lobby scene wires these to the
    /// screen manager, the texts, gold and sound; an unset link is skipped.
    struct Links {
        std::function<void(const std::string&)> info;            ///< the info box
        std::function<std::string(int)> systemText;              ///< system text i of the language
        std::function<std::string(const std::string&)> caption;  ///< caption text by table key
        std::function<std::string(int)> swordName;               ///< translated name of sword i
        std::function<std::string(const BigInt&)> goldText;      ///< the big-number display
        std::function<BigInt()> gold;                            ///< the player's gold
        std::function<void(const BigInt&)> addGold, subGold;
        std::function<void(int)> addSapphire;  ///< grants gems (and says so)
        std::function<void()> uiSound, coinSound;
        std::function<void(int)> tutoComplete;   ///< tutorial step done
        std::function<void(int)> questPointSet;  ///< quest counter advances
        std::function<void()> weaponShopNewOn;   ///< refresh the shop badge
    };

    Def def;
    Links links;

    // --- catalogue and shop (scene data, then built) ---
    WeaponDatabase* weaponDatabase = nullptr;
    Weapons* weapons = nullptr;                                   ///< the sprite table
    std::vector<WeaponList> weaponList;                           ///< catalogue entries in id order
    std::function<eng::GameObject*(eng::Transform*)> weaponSlot;  ///< shop row template
    std::vector<WeaponData*> weaponslots;                         ///< the shop rows, in id order
    eng::Ref<eng::GameObject> weaponSlotPanel;                    ///< parent of the shop rows
    int weaponSalePerLv = 0;  ///< discount artifact's level (1/400 each)

    // --- inventory (scene data) ---
    std::vector<DragAndDrop*> itemSlots;      ///< storage slots, index = slot number
    std::vector<eng::UIImage*> itemUnderSpr;  ///< plate under each slot
    std::vector<eng::GameObject*> addSlots;   ///< lock covers over the locked slots
    DragAndDrop* trash = nullptr;             ///< the trash target, if the screen has one

    // --- drag state ---
    DragAndDrop* dragSlot = nullptr;  ///< slot being dragged
    DragAndDrop* dropSlot = nullptr;  ///< slot it was dropped on
    bool draging = false;
    bool deleteItem = false;                   ///< the current drag was dropped on the trash
    eng::Vector2 vec{0, 6};                    ///< rest position inside a cell (from def)
    DragAndDrop* clickItem = nullptr;          ///< slot last tapped
    int weaponSlotRecv = WeaponRules::kEmpty;  ///< its number
    int firstOpen = 0;                         ///< first-launch marker as read

    // --- summoning ---
    int summonPoint = 0;
    int summonPointMax = 5;  ///< 5 + level of artifact 14
    int summonSec = 0;       ///< seconds counted towards the next point
    int summonSecMax = 104;  ///< seconds per point: 104 - level of artifact 13
    int summonPointSec = 0;  ///< remainder worked out by the offline credit
    int bonusSummonPoint = 0;
    bool pauseOn = false;                       ///< in the background: the ticker does not save
    bool gameStartOn = false;                   ///< until the first offline credit of the scene
    int summonWeaponId = 0;                     ///< centre of the summon range at the last summon
    eng::Text* summonPointText = nullptr;       ///< "3/5"
    eng::Text* summonSecText = nullptr;         ///< "57s"
    eng::GameObject* SummonSecBar = nullptr;    ///< x scale = fraction of the time left
    eng::GameObject* summonButtonOn = nullptr;  ///< highlight while points are left
    eng::GameObject* BonusSummonPointButton = nullptr;
    eng::Text* bounsSummonPointText = nullptr;

    // --- merging ---
    int newWeaponId = 0;                  ///< highest sword id reached by merging
    eng::GameObject* mergeEff = nullptr;  ///< effect placed on the slot that merged
    int autoMergeOn = 0;                  ///< 1: the merge button is unlocked
    eng::GameObject* autoMergLock = nullptr;
    int count = 0;  ///< the merge button merged during this press
    eng::UIImage* newWeaponIconImg = nullptr;
    eng::Text* newWeaponNameText = nullptr;
    eng::Text* newWeaponAtkText = nullptr;
    eng::Text* newWeaponRewardText = nullptr;

    // --- equipping and the sword menu ---
    int maxWeaponSlot = WeaponRules::kEmpty;  ///< slot of the equipped sword, kEmpty: none
    int maxWeaponNum =
        WeaponRules::kEmpty;  ///< its id; without one, the strongest id once looked up
    int weaponDataId = 0;     ///< sword shown in the menu
    eng::UIImage* weaponIconImg = nullptr;
    eng::Text* weaponNameText = nullptr;
    eng::Text* weaponAtkText = nullptr;
    eng::Text* weaponEquipText = nullptr;       ///< the equip button's label
    eng::SpriteResolver* sprReSword = nullptr;  ///< the sword in the lobby girl's hand
    bool buyweaponOn = false;
    int touchCount = 0;  ///< presses of the hidden reset control

    // --- the lobby's screens this manager opens and closes ---
    eng::GameObject* weaponMenuScreen = nullptr;
    eng::GameObject* checkScreen = nullptr;  ///< removal confirmation
    eng::GameObject* newWeaponScreen = nullptr;
    eng::GameObject* openingScreen = nullptr;   ///< the story of a first launch
    eng::GameObject* weaponMergeNew = nullptr;  ///< summon badge (its parent animates)

    // --- lifecycle ---
    void Awake() override;  ///< time scale 1, becomes instance (a second one removes itself)
    void Start() override;  ///< the start-up above
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;  ///< background: pause; back: offline credit

    // --- catalogue (WeaponShopManager.cpp) ---
    /// Price of base `a` at level `b`; `c`: without the discount.
    BigInt loadingtWeaponCost(const BigInt& a, int b, bool c) const;
    /// Highest sword id the shop sells now.
    int WeaponShopLimitNumSet() const;
    /// Reprices every entry with the current discount and shows it in its row.
    void WeaponShopListSet();
    /// Tints and locks every shop row for the current shop limit.
    void WeaponShopLockSet();
    /// The label of sword `id`: "3. Stone Sword".
    std::string SwordLabel(int id) const;
    /// Sword count: the length of the sprite table.
    int swordCount() const;

    // --- slots and drag and drop (WeaponSlots.cpp) ---
    void LoadingSlotItem();     ///< starts the slot loading routine
    void SearchSlotId(int id);  ///< lights the plates under swords of that id
    void EndSearchSlotId();     ///< plates back to rest
    void ChangeSlot();          ///< end of a drag: move, swap, merge, refusals
    /// Refreshes both badges and saves both slots (drop first, then drag).
    void MergeItems01(DragAndDrop& dragItem, DragAndDrop& dropItem);
    void AddSlotsSet();  ///< unlocks the extra slots
    /// Called by a slot when a drag on it begins; false when refused.
    bool BeginDrag(DragAndDrop& slot);
    /// Called by a slot when it is tapped.
    void SlotTapped(DragAndDrop& slot);
    /// The first unlocked empty slot in array order, or null.
    DragAndDrop* FirstFreeSlot() const;

    // --- summoning (WeaponSummon.cpp) ---
    void SummonWeapon();    ///< the summon button
    void SubSummonPoint();  ///< the bonus summon button
    /// Puts sword `i` in the first free slot: a summon (`summonOn`) or a shop purchase.
    void BuyWeapon(int i, bool summonOn);
    void OfflineCheck();              ///< credits the points earned while away
    static int64_t TimeStampLocal();  ///< UTC seconds since 1970 (64-bit)
    void SummonPointMaxSet();         ///< 5 + level of artifact 14
    void SummonSecMaxSet();           ///< 104 - level of artifact 13
    void SummonPointBar();            ///< points text, countdown and bar
    /// One second of the ticker (the routine calls it; tests too); nothing in the background.
    void SummonTick();

    // --- merging (WeaponMerge.cpp) ---
    /// Merges two slots holding the same id s (s + 1 < count): the drop slot takes s + 1.
    void MergeItems(DragAndDrop& dragItem, DragAndDrop& dropItem);
    void SearchNewWeapon(int id);  ///< new record: new-sword screen and grade reward
    void RandomMergeButton();      ///< the merge button: one pair by the fixed search
    void RandomMergeButtonSet();   ///< unlocks the merge button

    // --- equipping, removing, buying (WeaponMenu.cpp) ---
    void WeaponMenuScreen(int id);    ///< opens the sword menu for the tapped slot
    void EquipWeapon();               ///< the menu's equip / unequip button
    void WeaponSpriteSet();           ///< marks and shows the equipped (or strongest) sword
    void DeleteItem();                ///< the menu's remove button: asks to confirm
    void DeleteItemComplete();        ///< the confirmation: removes or refuses
    void WeaponShopBuyButton(int i);  ///< a shop row's buy button
    void ResetGame();                 ///< the hidden control: the 21st press erases the save

private:
    eng::Routine LoadingSlotItemCo();
    eng::Routine SummonWeaponCount();
    void BuildCatalogue();
    void FirstLaunch();
    void ShowRowTexts(WeaponList& entry);
    void Info(int systemIndex, const std::string& arg = {});
    std::string SystemText(int index) const;
    std::string GoldText(const BigInt& value) const;
    /// Shows sword `id` in a screen's icon, name and attack widgets (any may be null).
    void ShowSword(int id, eng::UIImage* icon, eng::Text* name, eng::Text* atk) const;
    void UiSound() const;
    void PlayOn(eng::GameObject* obj, const char* state) const;
    void SetSlotTint(DragAndDrop& slot, bool equipped) const;
    void RestSlot(DragAndDrop& slot) const;
    int artifactLevel(int artifact) const;
};

}  // namespace rb
