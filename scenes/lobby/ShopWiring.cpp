/*
 * Creates the managers for ads, roulette and costume shop, has the screen builders fill in their
 * widgets, and connects them to the swords, the gold and the translations. Ad and purchase
 * services are settled first, then each manager is made before the screen that needs it. The
 * connections are callbacks holding references that are checked at each call, so they go quiet
 * when their target is gone.
 */
#include "scenes/lobby/ShopWiring.h"

#include <memory>

#include "collection/WeaponShopManager.h"
#include "economy/CashMgr.h"
#include "economy/GoldManager.h"
#include "engine/platform/LocalAds.h"
#include "engine/platform/LocalPurchases.h"
#include "engine/render/SpriteResolver.h"
#include "rewards/AdCard.h"
#include "rewards/AdsMain.h"
#include "rewards/Interstitial.h"
#include "rewards/PurchaseCard.h"
#include "rewards/Rewarded.h"
#include "rewards/Roulette.h"
#include "rewards/RouletteManager.h"
#include "scenes/RewardTables.h"
#include "scenes/lobby/ShopScreens.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

namespace {
void InstallLocalServices() {
    const RewardTables::AdsSettings& s = RewardTables::Ads();
    // A service that is already installed is kept, so the local ones only fill a gap and a
    // repeated call replaces nothing.
    if (!AdsService::HasCurrent())
        AdsService::Install(std::make_unique<LocalAds>(
            LocalAds::Def{.seconds = s.adSeconds, .failure = s.failure}));
    if (!PurchaseService::HasCurrent())
        PurchaseService::Install(std::make_unique<LocalPurchases>());
}

std::string TextOf(const std::string& key) {
    return TranslationManager::TextOf(key);
}
}  // namespace

// The gates' boxes must already be built, since the roulette and cash screens go inside them. The
// swords and the home screen's girl may be null; their links then do nothing or stay unset.
RewardParts BuildRewards(GameObject* canvas, const lobby::EconomyGates& gates,
                         const lobby::HomeScreen& home, WeaponShopManager* swords) {
    InstallLocalServices();
    RewardParts p;
    const RewardTables::AdsSettings& s = RewardTables::Ads();

    GameObject* adsObj = CreateGameObject("AdsMain");
    p.rewarded = adsObj->AddComponent<Rewarded>();
    adsObj->AddComponent<Interstitial>();
    p.ads = adsObj->AddComponent<AdsMain>(AdsMain::Def{
        .androidGameId = s.androidGameId, .iosGameId = s.iosGameId, .testMode = s.testMode});

    GameObject* rouletteObj = CreateGameObject("RouletteManager");
    Roulette* wheel = rouletteObj->AddComponent<Roulette>();
    p.roulette = rouletteObj->AddComponent<RouletteManager>();
    lobby::BuildRouletteScreen(gates.roulette.box, canvas, *wheel, *p.roulette, *p.rewarded);

    p.shop = CreateGameObject("CashMgr")->AddComponent<CashMgr>();
    lobby::BuildCashScreen(gates.cash.box, canvas, *p.shop);
    CashMgr& shop = *p.shop;
    Ref<Rewarded> rw = p.rewarded->ref<Rewarded>();
    // With no sword manager this stays an empty reference, and the two callbacks using it simply
    // return.
    Ref<WeaponShopManager> sw =
        swords ? swords->ref<WeaponShopManager>() : Ref<WeaponShopManager>();
    shop.links.showAd = [rw](int num) {
        if (Rewarded* r = rw.Get()) r->ADButton(num);
    };
    shop.links.adsRemoved = [rw] {
        if (Rewarded* r = rw.Get()) r->AdRemoveSet();
    };
    shop.links.addSlots = [sw] {
        if (WeaponShopManager* w = sw.Get()) w->AddSlotsSet();
    };
    shop.links.mergeButton = [sw] {
        if (WeaponShopManager* w = sw.Get()) w->RandomMergeButtonSet();
    };
    shop.links.text = TextOf;
    if (home.girl)
        for (SpriteResolver* r : home.girl->GetComponentsInChildren<SpriteResolver>(true))
            for (size_t i = 0; i < CashMgr::kParts; ++i)
                if (r->GetCategory() == CashMgr::ClothParts()[i]) shop.sprReCloth[i] = r;

    // The gold manager is built but not yet awake: found by its type.
    if (GoldManager* gold = FindObjectOfType<GoldManager>()) {
        Ref<RouletteManager> rm = p.roulette->ref<RouletteManager>();
        // The multiplier is read at the moment gold asks for it, not copied here. Without a
        // roulette manager it is 1, which leaves an amount unchanged.
        gold->links.rouletteMultiplier = [rm] {
            const RouletteManager* r = rm.Get();
            return r ? r->ad2x01 : 1;
        };
    }

    // Both cards are added to the canvas after the roulette and cash screens have put their parts
    // there. They are not part of the returned RewardParts.
    AdCard* card = CreateGameObject("AdCard")->AddComponent<AdCard>();
    card->text = TextOf;
    lobby::BuildAdCard(canvas, *card);
    lobby::BuildPurchaseCard(canvas,
                             *CreateGameObject("PurchaseCard")->AddComponent<PurchaseCard>());
    return p;
}

}  // namespace rb
