#pragma once
// A lobby cut down to the sword collection: the manager's object and the real inventory screen
// on a screen canvas, with stand-ins for the screens the manager opens, and its links recorded
// (messages, gold, gems, sounds, tutorial steps). The summon clock is a number the test moves.
#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "collection/DragAndDrop.h"
#include "collection/SummonClock.h"
#include "collection/WeaponRules.h"
#include "collection/WeaponShopManager.h"
#include "collection/Weapons.h"
#include "core/SaveKeys.h"
#include "economy/GoldManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "scenes/SceneFixture.h"
#include "scenes/SceneParts.h"
#include "scenes/lobby/CollectionScreens.h"
#include "scenes/lobby/SwordCollection.h"
#include "scenes/ui/Widgets.h"

namespace rb::test {

class CollectionFixture : public SceneFixture {
protected:
    static constexpr int64_t kNow = 1'900'000'000;  // UTC seconds (in 2030)
    int64_t now = kNow;
    std::vector<std::string>
        messages;  // info box texts, "T<index>" with the argument after a space
    BigInt gold = 0;
    int gems = 0;
    std::vector<int> tutorial;
    WeaponShopManager* m = nullptr;
    InventoryScreen inv;
    SummonBar summon;
    WeaponShopScreen shop;
    SwordMenu swordMenu;
    eng::GameObject *menu = nullptr, *check = nullptr, *newSword = nullptr, *opening = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        SummonClock::SetOverride([this] { return now; });
        engine->RegisterScene("CollectionTest", [this] { Build(); });
    }
    void TearDown() override {
        SummonClock::SetOverride(nullptr);
        SceneFixture::TearDown();
    }

    /// A returning player: set-up done, the given slots (others empty), and more keys.
    void Returning(const std::map<int, int>& slots, const std::map<std::string, long>& keys = {}) {
        WriteJson* store = WriteJson::CreatePersistent();
        store->SetBigInt(SaveKeys::FirstOpen, 9999);
        store->SetBigInt(SaveKeys::FirstOpen01, 1);
        store->SetBigInt(SaveKeys::MaxWeaponNum, 9999);
        store->SetBigInt(SaveKeys::MaxWeaponSlot, 9999);
        store->SetBigInt(SaveKeys::TimeStampLocal, FromInt64(kNow));
        for (int i = 0; i < 18; ++i)
            store->SetBigInt(SaveKeys::ItemSlot(i), slots.count(i) ? slots.at(i) : 9999);
        for (const auto& [key, value] : keys) store->SetBigInt(key, value);
    }

    /// Loads the scene and lets the slots load.
    void Open() {
        if (!WriteJson::instance) WriteJson::CreatePersistent();
        engine->LoadSceneNow("CollectionTest");
        host->RunSeconds(0.2);
    }

    BigInt Saved(const std::string& key) { return WriteJson::instance->GetBigInt(key); }
    int SlotKey(int i) { return static_cast<int>(Saved(SaveKeys::ItemSlot(i)).get_si()); }
    DragAndDrop& Slot(int i) { return *m->itemSlots[static_cast<size_t>(i)]; }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (DragAndDrop* s : m->itemSlots) ids.push_back(s->id);
        return ids;
    }
    eng::Vector2 CellCentre(int i) { return ScreenCentre(*inv.cells[static_cast<size_t>(i)]); }
    /// A real drag with the pointer, from slot `from`'s cell to `to`.
    void DragSlot(int from, eng::Vector2 to) {
        host->Drag(CellCentre(from), to, 8);
        host->Step();
    }
    void DragSlot(int from, int to) { DragSlot(from, CellCentre(to)); }

private:
    void Build() {
        eng::GameObject* canvas = SceneParts::MakeScreenCanvas("CollectionCanvas");
        SwordCollection c = BuildSwordCollection();
        m = c.manager;
        inv = BuildInventoryScreen(canvas, *m);
        summon = BuildSummonBar(canvas, *m);
        shop = BuildWeaponShopScreen(canvas, *m);
        swordMenu = BuildSwordMenu(canvas, *m);
        menu = swordMenu.screen;
        newSword = BuildNewSwordScreen(canvas, *m);
        // The lobby's own screens, as stand-ins.
        check = ui::MakeGroup(canvas, "checkScreen");
        opening = ui::MakeGroup(canvas, "openingScreen");
        for (eng::GameObject* screen : {check, opening}) screen->SetActive(false);
        m->checkScreen = check;
        m->openingScreen = opening;
        auto& l = m->links;
        l.info = [this](const std::string& t) { messages.push_back(t); };
        l.systemText = [](int i) {
            return fmt::format("T{}{}", i, i == 0 || i == 10 ? " {###}" : "");
        };
        l.goldText = [](const BigInt& v) { return GoldManager::GetGoldText(v); };
        l.gold = [this] { return gold; };
        l.addGold = [this](const BigInt& g) { gold += g; };
        l.subGold = [this](const BigInt& g) { gold -= g; };
        l.addSapphire = [this](int g) { gems += g; };
        l.tutoComplete = [this](int step) { tutorial.push_back(step); };
    }
};

}  // namespace rb::test
