/*
 * Runs the lobby's costume wardrobe, two timed ad rewards and the purchase offers. Start rebuilds
 * ownership, the worn costume and the sold-out buttons from the save; later changes to these are
 * saved as they happen. An offer goes through Purchase to the purchase service, returns in
 * OnPurchaseFinished and is granted by id in GrantOffer, so both ends must build the same id
 * strings. Costumes 1 and 3 skip that path and are paid in gems on the spot. A coroutine unlocks
 * the ad buttons, and the reward methods lock them again.
 */
#include "economy/CashMgr.h"

#include <spdlog/spdlog.h>

#include "core/SaveKeys.h"
#include "core/SceneSingleton.h"
#include "core/WriteJson.h"
#include "economy/AdTime.h"
#include "economy/GoldManager.h"
#include "economy/ShopMessages.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace rb {

using namespace eng;

namespace {
constexpr int kTextEquip = 4, kTextUnequip = 5, kTextSoldOut = 28, kTextWatchAd = 29,
              kTextActivatesAfter = 30;
constexpr int32_t kCostume1Gems = 500, kCostume3Gems = 100;
constexpr int kAdGems = 20;
// Gems each costume offer grants with it (costumes 1 and 3 are bought with gems).
constexpr std::array<int32_t, CashMgr::kCostumes> kCostumeOfferGems = {
    200, 0, 200, 0, 1000, 1000, 1000, 1000, 2000, 2000};

// Without a save store every key reads as 0, which callers take as not owned or nothing worn.
int32_t Load(const std::string& key) {
    return WriteJson::instance ? ToInt32(WriteJson::instance->GetBigInt(key)) : 0;
}
void Save(const std::string& key, int32_t value) {
    if (WriteJson::instance) WriteJson::instance->SetBigInt(key, value);
}
void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* o = obj.Get()) o->SetActive(shown);
}
std::string System(int i) {
    return ShopMessages::System(i);
}
}  // namespace

CashMgr* CashMgr::instance = nullptr;

CashMgr* CashMgr::Instance() {
    return instance && !instance->gameObject().isPendingDestroy() ? instance : nullptr;
}

const std::array<const char*, CashMgr::kParts>& CashMgr::ClothParts() {
    static const std::array<const char*, kParts> parts = {
        "Arm2_R", "Arm1_R", "Arm2_L", "Arm1_L", "head2",  "ear_R",  "ear_L",
        "head1",  "body",   "leg2_R", "leg1_R", "leg2_L", "leg1_L", "hair"};
    return parts;
}

// Saved ids sit two above the costume index: 5 gives k = 3 and "body_3". Values 0, 1 and 12 give k
// = -2, -1 and 10, all out of range, so the bare part name comes back.
std::string CashMgr::ClothLabel(const char* part, int32_t saved) {
    const int32_t k = saved - 2;
    if (k < 0 || k >= kCostumes) return part;
    return std::string(part) + "_" + std::to_string(k);
}

void CashMgr::Awake() {
    ClaimInstance(instance, *this);
}

void CashMgr::OnDestroy() {
    // Purchase hands this object to the service as a listener, so the service must let go of it
    // before it is destroyed.
    if (PurchaseService::HasCurrent()) PurchaseService::Current().Forget(this);
    ReleaseInstance(instance, *this);
}

std::string CashMgr::Text(const std::string& key) const {
    return links.text ? links.text(key) : key;
}

// Either reference may be empty; a button without a label is still disabled.
void CashMgr::SoldOut(const Ref<Button>& button, const Ref<eng::Text>& label) {
    if (Button* b = button.Get()) b->interactable = false;
    if (eng::Text* t = label.Get()) t->text = System(kTextSoldOut);
}

void CashMgr::Start() {
    buyCostumeSet.assign(kCostumes, 0);
    Show(costumePanel, false);
    // Both covers stay up until the first AdCheck, about a second later, finds a button due.
    Show(adButtonImg02, true);
    Show(adButtonImg03, true);
    if (Load(SaveKeys::AdRemove) > 0) SoldOut(adRemoveButton, adRemoveScript);
    if (Load(SaveKeys::MergeButton) > 0) SoldOut(mergeButton, mergeButtonText);
    const int32_t saved = Load(SaveKeys::ClothId);
    // Saved is costume + 2 and clothId is costume + 1, hence the minus one: 5 becomes 4, which is
    // costume 3. Anything outside 2..11 means nothing worn.
    clothId = saved >= 2 && saved - 2 < kCostumes ? saved - 1 : -1;
    // Must finish before the worn costume is checked below, because Owns reads the flags filled
    // here.
    for (int n = 0; n < kCostumes; ++n) {
        buyCostumeSet[static_cast<size_t>(n)] = Load(SaveKeys::BuyCostumeSet(n)) > 0 ? 1 : 0;
        if (!buyCostumeSet[static_cast<size_t>(n)]) continue;
        const size_t i = static_cast<size_t>(n);
        // The scene's lists may be shorter than ten; ownership is recorded even where no button
        // exists.
        if (i < buyCostumeSetButton.size())
            SoldOut(buyCostumeSetButton[i],
                    i < buyCostumeSetText.size() ? buyCostumeSetText[i] : Ref<eng::Text>());
        if (n == 3) Show(clothDiaIcon01, false);
        if (n == 1) Show(clothDiaIcon02, false);
    }
    // A costume worn but not owned (a hand-edited save) is taken off.
    if (clothId > 0 && !Owns(clothId - 1)) Resetcloth();
    LoadingCloth();
    StartRoutine(AdCheckRoutine());
}

// An index outside the vector counts as not owned, and so does every index before Start has filled
// it.
bool CashMgr::Owns(int n) const {
    return n >= 0 && static_cast<size_t>(n) < buyCostumeSet.size() &&
           buyCostumeSet[static_cast<size_t>(n)] > 0;
}

// --- wardrobe -------------------------------------------------------------------------------

void CashMgr::CostumeTouch(int id) {
    if (id < 0 || id >= kCostumes) return;
    // The wear button is the parent of its label. It is hidden for a costume not owned, so the
    // panel then serves as a preview only.
    GameObject* wear = clothWearText ? &clothWearText->transform().parent()->gameObject() : nullptr;
    if (wear) wear->SetActive(Owns(id));
    // Getcloth later acts on this value, not on an argument, so the panel must be opened for a
    // costume before it can be worn.
    curclothId = id;
    Show(costumePanel, true);
    if (UIImage* img = costumeIconL.Get())
        if (static_cast<size_t>(id) < clothSprites.size())
            img->sprite = clothSprites[static_cast<size_t>(id)];
    if (eng::Text* t = costumeTitle.Get()) t->text = Text("costumeName." + std::to_string(id));
    if (eng::Text* t = costumeTitle01.Get())
        t->text = Text("costumeDescription." + std::to_string(id));
    if (eng::Text* t = clothWearText.Get())
        t->text = System(clothId == id + 1 ? kTextUnequip : kTextEquip);
}

// Works as a toggle on the costume in the panel: taken off if it is the one worn, otherwise put on
// if owned. For costume 3, clothId becomes 4 and the save gets 5, the form Start and ClothLabel
// expect.
void CashMgr::Getcloth() {
    if (clothId == curclothId + 1) {
        if (eng::Text* t = clothWearText.Get()) t->text = System(kTextEquip);
        Resetcloth();
        return;
    }
    if (!Owns(curclothId)) return;  // the wear button shows only for owned costumes
    clothId = curclothId + 1;
    if (eng::Text* t = clothWearText.Get()) t->text = System(kTextUnequip);
    LoadingCloth();
    Save(SaveKeys::ClothId, clothId + 1);
}

void CashMgr::Resetcloth() {
    // Set before LoadingCloth, which derives the labels from clothId; -1 brings back the bare part
    // names.
    clothId = -1;
    LoadingCloth();
    Save(SaveKeys::ClothId, 0);
}

// Slot i of sprReCloth must hold the part named at index i of ClothParts, as the two are paired by
// position. Null slots are skipped.
void CashMgr::LoadingCloth() {
    const int32_t saved = clothId > 0 ? clothId + 1 : 0;
    for (size_t i = 0; i < kParts; ++i)
        if (SpriteResolver* part = sprReCloth[i])
            part->SetCategoryAndLabel(ClothParts()[i], ClothLabel(ClothParts()[i], saved));
}

void CashMgr::BuyCostumeSet01() {
    GoldManager* gold = GoldManager::instance;
    // The balance must exceed the price: exactly 500 gems is refused, while 501 buys the costume
    // and leaves 1.
    if (!gold || gold->sapphire <= kCostume1Gems || Owns(1)) return;
    AllClothTextSet(1);
    gold->SubSapphire(kCostume1Gems);
}

void CashMgr::BuyCostumeSet03() {
    GoldManager* gold = GoldManager::instance;
    if (!gold || gold->sapphire <= kCostume3Gems || Owns(3)) return;
    AllClothTextSet(3);
    gold->SubSapphire(kCostume3Gems);
}

void CashMgr::BuyCostumeOffer(int n) {
    // Costumes 1 and 3 are refused because they are sold for gems, and their entries in the gem
    // table are 0.
    if (n < 0 || n >= kCostumes || n == 1 || n == 3 || Owns(n)) return;
    const std::string name = Text("costumeName." + std::to_string(n));
    const std::string gems = ShopMessages::With(
        Text("purchaseGems"), std::to_string(kCostumeOfferGems[static_cast<size_t>(n)]));
    Purchase("costume" + std::to_string(n), name, name + ", " + gems);
}

// Common end of both ways to get a costume: the direct gem purchases and GrantOffer. It opens the
// panel on the new costume, saves the ownership and closes the sale, but charges nothing itself.
void CashMgr::AllClothTextSet(int n) {
    if (n < 0 || n >= kCostumes) return;
    const size_t i = static_cast<size_t>(n);
    if (buyCostumeSet.size() < kCostumes) buyCostumeSet.resize(kCostumes, 0);
    CostumeTouch(n);
    Save(SaveKeys::BuyCostumeSet(n), 1);
    CloseLoadingImg();
    if (i < buyCostumeSetButton.size())
        SoldOut(buyCostumeSetButton[i],
                i < buyCostumeSetText.size() ? buyCostumeSetText[i] : Ref<eng::Text>());
    if (n == 3) Show(clothDiaIcon01, false);
    if (n == 1) Show(clothDiaIcon02, false);
    buyCostumeSet[i] = 1;
    // CostumeTouch ran before the ownership flag was set and so hid the wear button; it is shown
    // again here.
    if (clothWearText) clothWearText->transform().parent()->gameObject().SetActive(true);
}

// --- ad buttons -----------------------------------------------------------------------------

void CashMgr::AdButton02On() {
    if (adButtonOn02) {
        if (links.showAd) links.showAd(3);
        return;
    }
    // lastTime is shared by both ad buttons, so it has to be loaded for this one right before
    // InfoAdLimit reads it.
    lastTime = AdTime::ReadPast(SaveKeys::TimeStampLocalAD02);
    InfoAdLimit();
}

void CashMgr::AdButton03On() {
    if (adButtonOn03) {
        if (links.showAd) links.showAd(4);
        return;
    }
    lastTime = AdTime::ReadPast(SaveKeys::TimeStampLocalAD03);
    InfoAdLimit();
}

void CashMgr::AdButton02RW() {
    if (!adButtonOn02) return;  // one reward per unlock, whatever called
    if (GoldManager* gold = GoldManager::instance) gold->AddSapphire(kAdGems);
    adButtonOn02 = false;
    // Restarts the hour. AdCheck reads this saved time and only ever sets the unlock flag, so
    // clearing the flag above is what locks the button.
    AdTime::Save(SaveKeys::TimeStampLocalAD02, AdTime::Now());
    Show(adButtonImg02, true);
    ++rewardsTaken;
}

void CashMgr::AdButton03RW() {
    if (!adButtonOn03) return;
    if (GoldManager* gold = GoldManager::instance) gold->CashADGoldSet();
    adButtonOn03 = false;
    AdTime::Save(SaveKeys::TimeStampLocalAD03, AdTime::Now());
    Show(adButtonImg03, true);
    ++rewardsTaken;
}

// Counts towards the button's real unlock, an hour after its last reward.
void CashMgr::InfoAdLimit() {
    // With lastTime 10000 and now 10900, 13600 - 10900 leaves 2700 seconds, shown as "00h:45m".
    const int64_t left = lastTime + kAdCooldown - AdTime::Now();
    ShopMessages::Show(ShopMessages::With(System(kTextActivatesAfter), AdTime::HoursMinutes(left)));
}

void CashMgr::AdCheck() {
    if (eng::Text* t = adGold03Text.Get()) {
        const std::string gold =
            GoldManager::instance ? GoldManager::instance->CashADGoldTextSet() : std::string("0");
        t->text = ShopMessages::With(System(kTextWatchAd), gold);
    }
    // One reading of the clock serves both buttons in this pass.
    const int64_t now = AdTime::Now();
    auto due = [now](const char* key) {
        const int64_t last = AdTime::ReadPast(key);
        // Strictly more than an hour: a reward at 1000 is not due at 4600 but is at 4601. An
        // absent key reads as 0 and is due at once, while a future time is pulled back to now and
        // waits a full hour.
        return last < now && now - last > kAdCooldown;
    };
    if (due(SaveKeys::TimeStampLocalAD02)) {
        adButtonOn02 = true;
        Show(adButtonImg02, false);
    }
    if (due(SaveKeys::TimeStampLocalAD03)) {
        adButtonOn03 = true;
        Show(adButtonImg03, false);
    }
}

// Both waits are inside the loop, so passes come at roughly 1, 12 and 23 seconds, eleven apart.
Routine CashMgr::AdCheckRoutine() {
    for (;;) {
        co_await WaitForSeconds(kCheckFirst);
        AdCheck();
        co_await WaitForSeconds(kCheckNext);
    }
}

// --- offers ---------------------------------------------------------------------------------

void CashMgr::Purchase(const std::string& id, const std::string& title, const std::string& grants) {
    if (!PurchaseService::HasCurrent()) {
        spdlog::warn("LOBBY: no purchase service; {} not offered", id);
        return;
    }
    // The cover goes up before the request, so that a result delivered during the call can still
    // take it down.
    SetLoadingImg();
    PurchaseService::Current().Purchase(
        {.id = id, .title = title, .grants = ShopMessages::With(Text("purchaseGrants"), grants)},
        this);
}

void CashMgr::BuyDia(int gems) {
    // Only these amounts have a matching id in GrantOffer; a new pack needs an entry in both
    // places.
    if (gems != 800 && gems != 4000 && gems != 150000) return;
    const std::string id = "dia" + std::to_string(gems);
    const std::string what = ShopMessages::With(Text("purchaseGems"), std::to_string(gems));
    Purchase(id, what, what);
}

void CashMgr::BuyAdRemove() {
    if (Load(SaveKeys::AdRemove) > 0) return;
    Purchase("adRemove", Text("adRemoveText"), Text("purchaseSlots"));
}

void CashMgr::BuyMergeButton() {
    if (Load(SaveKeys::MergeButton) > 0) return;
    Purchase("mergeButton", Text("autoMergeText"), Text("purchaseMerge"));
}

void CashMgr::OnPurchaseFinished(const std::string& offerId, PurchaseResult result) {
    spdlog::info("LOBBY: offer {}: {}", offerId, PurchaseResultName(result));
    // Only a completed purchase grants anything, but every result removes the waiting cover.
    if (result == PurchaseResult::Completed) GrantOffer(offerId);
    CloseLoadingImg();
}

// Maps an offer id back to its grant. A costume already owned fails the loop's test and ends in
// the warning, so a repeated result does not pay its gems twice.
void CashMgr::GrantOffer(const std::string& id) {
    if (id == "dia800") return Dia_800();
    if (id == "dia4000") return Dia_4000();
    if (id == "dia150000") return Dia_15000();
    if (id == "adRemove") return AdRemove();
    if (id == "mergeButton") return MergeButton();
    for (int n = 0; n < kCostumes; ++n)
        if (id == "costume" + std::to_string(n) && n != 1 && n != 3 && !Owns(n)) {
            if (GoldManager* gold = GoldManager::instance)
                gold->AddSapphire(kCostumeOfferGems[static_cast<size_t>(n)]);
            AllClothTextSet(n);
            return;
        }
    spdlog::warn("LOBBY: no offer {}", id);
}

void CashMgr::Dia_800() {
    if (GoldManager* gold = GoldManager::instance) gold->AddSapphire(800);
    CloseLoadingImg();
}
void CashMgr::Dia_4000() {
    if (GoldManager* gold = GoldManager::instance) gold->AddSapphire(4000);
    CloseLoadingImg();
}
// Credits 150000 gems, matching the id "dia150000"; the number in the method's name is smaller.
void CashMgr::Dia_15000() {
    if (GoldManager* gold = GoldManager::instance) gold->AddSapphire(150000);
    CloseLoadingImg();
}

void CashMgr::AdRemove() {
    // The flag is saved before the links run; Start and BuyAdRemove go by it to keep the offer
    // closed.
    Save(SaveKeys::AdRemove, 1);
    CloseLoadingImg();
    SoldOut(adRemoveButton, adRemoveScript);
    if (links.addSlots) links.addSlots();
    if (links.adsRemoved) links.adsRemoved();
}

void CashMgr::MergeButton() {
    Save(SaveKeys::MergeButton, 1);
    CloseLoadingImg();
    SoldOut(mergeButton, mergeButtonText);
    if (links.mergeButton) links.mergeButton();
}

void CashMgr::SetLoadingImg() {
    Show(loadingImg, true);
}
void CashMgr::CloseLoadingImg() {
    Show(loadingImg, false);
}

}  // namespace rb
