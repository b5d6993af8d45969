/*
 * Builds the sword collection in two passes and then connects it to the rest of the lobby. The
 * manager comes first because the screen builders take it by reference, and the parts gather in
 * one CollectionParts that is handed from step to step. WireCollection must run last, since it
 * dereferences the shop, the menu and the new-sword screen. The links it installs look up their
 * singletons at the moment of each call, so they hold no pointers to the gold, sound or text
 * managers.
 */
#include "scenes/lobby/CollectionWiring.h"

#include "economy/GoldManager.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Button.h"
#include "lobby/UIManager.h"
#include "sound/SoundM.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

namespace {
// An index outside the table gives an empty string: with size 5, index 4 is the last entry, while
// 5 and -1 both return nothing. The sign is tested before the cast, which would turn -1 into a
// huge size_t.
std::string TableEntry(const std::string* table, size_t size, int index) {
    if (!TranslationManager::instance || index < 0 || static_cast<size_t>(index) >= size) return {};
    return table[index];
}

void Link(WeaponShopManager::Links& l) {
    l.info = [](const std::string& t) {
        if (UIManager::instance) UIManager::instance->InfoScreenTextSet(t);
    };
    l.systemText = [](int i) {
        auto* t = TranslationManager::instance;
        return t ? TableEntry(t->systemText.data(), t->systemText.size(), i) : std::string();
    };
    l.caption = [](const std::string& key) { return TranslationManager::TextOf(key); };
    l.swordName = [](int i) {
        auto* t = TranslationManager::instance;
        return t ? TableEntry(t->weaponTitle.data(), t->weaponTitle.size(), i) : std::string();
    };
    l.goldText = [](const BigInt& v) { return GoldManager::GetGoldText(v); };
    // Without a gold manager the balance reads as zero, and the add and subtract links below do
    // nothing.
    l.gold = [] { return GoldManager::instance ? GoldManager::instance->gold : BigInt(0); };
    l.addGold = [](const BigInt& g) {
        if (GoldManager::instance) GoldManager::instance->AddGold(g);
    };
    l.subGold = [](const BigInt& g) {
        if (GoldManager::instance) GoldManager::instance->SubGold(g);
    };
    l.addSapphire = [](int g) {
        if (GoldManager::instance) GoldManager::instance->AddSapphire(g);
    };
    l.uiSound = [] {
        if (SoundM::instance) SoundM::instance->UISound();
    };
    l.coinSound = [] {
        if (SoundM::instance) SoundM::instance->CoinSound01();  // gold paid out
    };
    l.tutoComplete = [](int step) {
        if (UIManager::instance) UIManager::instance->TutoComplete(step);
    };
    l.weaponShopNewOn = [] {
        if (UIManager::instance) UIManager::instance->WeaponShopNewOn();
    };
}
}  // namespace

CollectionParts BuildCollection(GameObject* canvas, const lobby::WeaponMergeFrame& frame) {
    CollectionParts p;
    p.collection = BuildSwordCollection();
    WeaponShopManager& m = *p.collection.manager;
    p.inventory = BuildInventoryScreen(frame.content, m);
    p.summon = BuildSummonBar(frame.summonGroup, m);
    p.shop = BuildWeaponShopScreen(canvas, m);
    return p;
}

void BuildCollectionPopups(GameObject* canvas, CollectionParts& p) {
    WeaponShopManager& m = *p.collection.manager;
    p.menu = BuildSwordMenu(canvas, m);
    p.newSword = BuildNewSwordScreen(canvas, m);
}

void WireCollection(CollectionParts& p, UIManager& ui, const lobby::HomeScreen& home,
                    const lobby::BottomMenu& menu, const ui::Popup& removePrompt) {
    WeaponShopManager& m = *p.collection.manager;
    Link(m.links);
    m.checkScreen = removePrompt.root;
    // Read once here, so the screen manager's openingScreen has to be set before this call.
    m.openingScreen = ui.openingScreen.Get();
    m.weaponMergeNew = menu.mergeNew;
    if (removePrompt.ok.button) {
        // The listener keeps a checked handle instead of the reference, so a press after the
        // manager is gone does nothing.
        Ref<WeaponShopManager> self = m.ref<WeaponShopManager>();
        removePrompt.ok.button->onClick.AddListener([self] {
            if (WeaponShopManager* w = self.Get()) w->DeleteItemComplete();
        });
    }
    // Locked, the merge button says so instead of doing nothing.
    if (p.inventory.mergeButton)
        if (auto* button = p.inventory.mergeButton->GetComponent<Button>()) {
            Ref<WeaponShopManager> self = m.ref<WeaponShopManager>();
            Ref<UIManager> screens = ui.ref<UIManager>();
            // Joins the merge action that BuildInventoryScreen gave the same button. An
            // autoMergeOn of zero or less counts as locked and shows the message; from 1 on this
            // listener stays silent.
            button->onClick.AddListener([self, screens] {
                WeaponShopManager* w = self.Get();
                UIManager* s = screens.Get();
                if (w && s && w->autoMergeOn <= 0)
                    s->InfoScreenTextSet(TranslationManager::TextOf("mergeLocked"));
            });
        }
    // If several resolvers carry the hand category, the last one wins; if none does, sprReSword
    // keeps its former value.
    if (home.girl)
        for (SpriteResolver* r : home.girl->GetComponentsInChildren<SpriteResolver>(true))
            if (r->GetCategory() == m.def.handCategory) m.sprReSword = r;

    // BuildCollection leaves newSword null, so BuildCollectionPopups has to come before this
    // point.
    ui.WeaponShopScreen = p.shop.screen->ref();
    ui.weaponShopTran = p.shop.strip->ref();
    ui.def.shopRowStep = kShopRowStep;
    ui.weaponMenuScreen = p.menu.screen->ref();
    ui.newWeaponScreen = p.newSword->ref();
    ui.summonGuideButton = p.summon.summonButton->ref();
    ui.wearGuideButtno = p.menu.equipButton->ref();
}

}  // namespace rb
