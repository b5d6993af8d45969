// A new player's way through the real scenes, by taps, drags and keys only: the first launch and
// the whole tutorial into the first stage, a run whose gold is there back in the lobby and buys a
// sword, and summon points refilled while the game was closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "collection/DragAndDrop.h"
#include "collection/SummonClock.h"
#include "collection/WeaponData.h"
#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "scenes/SceneFixture.h"
#include "stage/EnemyManager.h"

namespace rb::test {
namespace {

using namespace eng;

class NewPlayer : public SceneFixture {
protected:
    static constexpr int64_t kNow = 1'900'000'000;  // UTC seconds (in 2030)
    int64_t now = kNow;

    void SetUp() override {
        SceneFixture::SetUp();
        SummonClock::SetOverride([this] { return now; });
        if (std::getenv("RB_PREVIEW_DIR")) {
            ASSERT_TRUE(engine->Module<SdlRenderer>().OpenOffscreen(
                {.width = 1280, .height = 720, .drawEachFrame = false}));
        }
    }
    /// With RB_PREVIEW_DIR set, a picture of the screen as it stands, to look at by eye.
    void Preview(const char* name) {
        if (const char* dir = std::getenv("RB_PREVIEW_DIR"))
            engine->Module<SdlRenderer>().SaveScreenshot(std::string(dir) + "/" + name);
    }
    void TearDown() override {
        SummonClock::SetOverride(nullptr);
        SceneFixture::TearDown();
    }

    /// Loads the lobby over the store as it stands and waits out its loading cover.
    void OpenLobby() {
        if (!WriteJson::instance) WriteJson::CreatePersistent();
        engine->LoadSceneNow("Lobby");
        host->RunSeconds(1.2);
        ASSERT_NE(UIManager::instance, nullptr);
        ASSERT_NE(WeaponShopManager::instance, nullptr);
    }
    UIManager& Ui() { return *UIManager::instance; }
    WeaponShopManager& Shop() { return *WeaponShopManager::instance; }

    static bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
    void Tap(GameObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->name << " is not on screen";
        host->Tap(ScreenCentre(*o));
    }
    void Tap(const Ref<GameObject>& o) { Tap(o.Get()); }
    Vector2 SlotCentre(int i) {
        return ScreenCentre(Shop().itemSlots[static_cast<size_t>(i)]->gameObject());
    }
    /// The stage bar's button of stage `n` (1..10) of the map on display.
    GameObject* StageButton(int n) {
        GameObject* lock = Ui().stageBarIcon[static_cast<size_t>(n - 1)].Get();
        return lock ? &lock->transform().parent()->gameObject() : nullptr;
    }
    int64_t Saved(const std::string& key) { return WriteJson::instance->GetBigInt(key).get_si(); }
    /// A player who has done the first part of the tutorial and holds sword `sword` in slot 0.
    void PastTheTutorial(int sword, std::initializer_list<std::pair<const char*, int>> more = {}) {
        WriteJson* store = WriteJson::CreatePersistent();
        store->SetBigInt(SaveKeys::FirstOpen, 9999);
        store->SetBigInt(SaveKeys::FirstOpen01, 1);
        store->SetBigInt(SaveKeys::TimeStampLocal, FromInt64(kNow));
        store->SetBigInt(SaveKeys::TutoNum, 13);
        store->SetBigInt(SaveKeys::StageLevel, 1);
        store->SetBigInt(SaveKeys::StageLevelMax, 1);
        store->SetBigInt(SaveKeys::ItemSlotsLength, 18);
        for (int i = 0; i < 18; ++i) store->SetBigInt(SaveKeys::ItemSlot(i), i == 0 ? sword : 9999);
        store->SetBigInt(SaveKeys::NewWeaponId, sword);
        store->SetBigInt(SaveKeys::MaxWeaponNum, sword);
        store->SetBigInt(SaveKeys::MaxWeaponSlot, 0);
        store->SetBigInt(SaveKeys::WeaponAtk(sword), BigInt(2) << sword);
        for (const auto& [key, value] : more) store->SetBigInt(key, value);
    }
};

TEST_F(NewPlayer, AFirstLaunchGoesThroughTheTutorialIntoTheFirstStageWithTheMergedSword) {
    OpenLobby();
    UIManager& ui = Ui();
    ASSERT_TRUE(Shown(ui.openingScreen.Get())) << "a first launch tells the story";
    Preview("new_story.png");
    Tap(ui.openingScreen);
    ASSERT_FALSE(Shown(ui.openingScreen.Get()));
    ASSERT_EQ(ui.tutoNum, 0);
    EXPECT_EQ(Shop().summonPoint, 2) << "enough for the tutorial's two summons";

    Preview("new_step0.png");
    Tap(ui.mergeGuideButton);
    Preview("new_step1.png");
    Tap(ui.summonGuideButton);
    Tap(ui.summonGuideButton);
    ASSERT_EQ(ui.tutoNum, 3);
    Preview("new_step3.png");
    ASSERT_EQ(Shop().itemSlots[0]->id, 0);
    ASSERT_EQ(Shop().itemSlots[1]->id, 0);

    host->Drag(SlotCentre(1), SlotCentre(0), 10);
    host->Step();
    EXPECT_EQ(ui.tutoNum, 4);
    EXPECT_EQ(Shop().itemSlots[0]->id, 1);
    EXPECT_FALSE(Shop().itemSlots[1]->holdsSword());
    ASSERT_TRUE(Shown(ui.newWeaponScreen.Get()));
    Tap(ui.newWeaponScreen);
    Preview("new_step4.png");
    Tap(&Shop().itemSlots[0]->gameObject());
    EXPECT_EQ(ui.tutoNum, 5);
    Preview("new_step5.png");
    Tap(ui.wearGuideButtno);
    EXPECT_EQ(ui.tutoNum, 6);
    Preview("new_step6.png");
    Tap(ui.gameGuideButtno);
    EXPECT_EQ(ui.tutoNum, 7);
    ASSERT_TRUE(Shown(ui.stageScreen.Get()));
    Preview("new_step7.png");

    Tap(StageButton(1));
    ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Game"; }, 5));
    host->Step();
    EXPECT_EQ(EnemyManager::instance->stageLevel, 1);
    EXPECT_EQ(Player().maxWeapon.weaponId, 1) << "she fights with the merged sword";
    EXPECT_EQ(Saved(SaveKeys::TutoNum), 7);
}

// The gold of a run is saved as it is picked up, so the lobby shows it on return and the shop
// sells with it: 80 gold buys nothing, the run's coins make up the price.
TEST_F(NewPlayer, GoldEarnedInARunIsThereInTheLobbyAndBuysASword) {
    PastTheTutorial(3, {{SaveKeys::StageLevelMax, 2}, {SaveKeys::Gold, 80}});
    OpenLobby();
    Tap(Ui().mergeMenuButton);
    Tap(Ui().weaponShopButtno);
    WeaponData* row = Shop().weaponList[0].weaponData;
    ASSERT_TRUE(row && row->weaponBuyGold && row->thisButton);
    const BigInt price(row->weaponBuyGold->text);
    ASSERT_GT(price, 80);
    Tap(&row->thisButton->gameObject());
    EXPECT_EQ(GoldManager::instance->gold, 80) << "too little gold buys nothing";
    EXPECT_FALSE(Shop().itemSlots[1]->holdsSword());

    Tap(Ui().startMenuButton);
    Tap(StageButton(2));
    ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Game"; }, 5));
    host->Step();
    Player().invincibility = true;
    ASSERT_TRUE(host->RunUntil(
        [&] {
            // A level-up pauses the run for the power choice: she takes the first card.
            GameObject* choice = EnemyManager::instance
                                     ? EnemyManager::instance->SelectLevelUpSkillScreen.Get()
                                     : nullptr;
            if (Shown(choice)) Tap(Descendant(choice, "skillSelect01"));
            return GoldManager::instance && GoldManager::instance->gold >= price + 20;
        },
        90))
        << "the run pays in coins";
    host->PressKey(Key::Escape);  // the pause screen
    ASSERT_TRUE(Shown(InputMgr::instance->pauseScreen.Get()));
    // Paused, nothing more is picked up: this is what the run earned.
    const BigInt earned = GoldManager::instance->gold;
    Preview("run_pause.png");
    Tap(Descendant(InputMgr::instance->pauseScreen.Get(), "homeButton"));
    ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Lobby"; }, 5));
    host->RunSeconds(1.2);
    ASSERT_NE(GoldManager::instance, nullptr);
    EXPECT_EQ(GoldManager::instance->gold, earned);
    ASSERT_NE(GoldManager::instance->label.Get(), nullptr);
    EXPECT_EQ(GoldManager::instance->label->text, GoldManager::GetGoldText(earned));

    Tap(Ui().mergeMenuButton);
    Tap(Ui().weaponShopButtno);
    ASSERT_TRUE(Shown(Ui().WeaponShopScreen.Get()));
    Preview("new_shop.png");
    row = Shop().weaponList[0].weaponData;
    Tap(&row->thisButton->gameObject());
    EXPECT_EQ(GoldManager::instance->gold, earned - price);
    EXPECT_EQ(WriteJson::instance->GetBigInt(SaveKeys::Gold), earned - price);
    EXPECT_EQ(Shop().itemSlots[1]->id, 0) << "the bought sword in the first free slot";
    EXPECT_EQ(Saved(SaveKeys::ItemSlot(1)), 0);
}

// Both points spent, the game closed for five and a half minutes: the three whole periods of
// 104 s are credited at the next launch, shown on the bar and spent like any other point.
TEST_F(NewPlayer, SummonPointsRefillWhileTheGameIsClosed) {
    PastTheTutorial(3, {{SaveKeys::SummonPoint, 2}});
    OpenLobby();
    Tap(Ui().mergeMenuButton);
    Tap(Ui().summonGuideButton);
    Tap(Ui().summonGuideButton);
    ASSERT_EQ(Shop().summonPoint, 0);
    ASSERT_EQ(Saved(SaveKeys::SummonPoint), 0);
    ASSERT_FALSE(Shop().itemSlots[3]->holdsSword());
    host->RunSeconds(1.1);  // the ticker stamps the time
    const int64_t closedAt = now;

    // Closed: a new engine over the same store, as the next launch.
    host.reset();
    engine.reset();
    now = closedAt + 3 * 104 + 20;
    engine = std::make_unique<Engine>();
    host = std::make_unique<HeadlessHost>(*engine);
    RegisterScenes(*engine);
    WriteJson::CreatePersistent();
    OpenLobby();
    EXPECT_EQ(Shop().summonPoint, 3);
    Tap(Ui().mergeMenuButton);
    EXPECT_EQ(Shop().summonPointText->text, "3/5");
    Tap(Ui().summonGuideButton);
    EXPECT_EQ(Shop().summonPoint, 2);
    EXPECT_TRUE(Shop().itemSlots[3]->holdsSword()) << "a credited point summons a sword";
}

}  // namespace
}  // namespace rb::test
