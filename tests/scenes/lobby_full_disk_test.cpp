// The lobby opened on a disk that is full from the start: every write of its start-up fails, yet
// the stage bar and the sword in her hand follow the saved progress, the notice says progress is
// not saved, and the values are written at the next flush once the disk takes them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/NoticeBoard.h"
#include "lobby/UIManager.h"
#include "scenes/SceneFixture.h"

namespace rb::test {
namespace {

using namespace eng;

struct FullDiskStart {
    const char* name;
    std::vector<std::pair<std::string, int>> saved;  // written while the disk still took them
    int stageMax;                                    // the stage bar's furthest stage
    std::string hand;          // the label of the sword in her hand; none with every slot empty
    std::string flushedKey;    // a value the start-up writes ...
    std::string flushedValue;  // ... and the next flush saves
};

class LobbyFullDisk : public SceneFixture, public ::testing::WithParamInterface<FullDiskStart> {};

TEST_P(LobbyFullDisk, TheStartUpGoesOnTellsThePlayerAndSavesAtTheNextFlush) {
    const FullDiskStart& c = GetParam();
    WriteJson* store = WriteJson::CreatePersistent();
    for (const auto& [key, value] : c.saved) store->SetBigInt(key, BigInt(value));
    auto& prefs = static_cast<MemoryPrefs&>(PlayerPrefs::backend());
    prefs.refuseWrites = true;
    engine->LoadSceneNow("Lobby");
    const double loaded = engine->time().time + 1.0;  // the slots fill a moment after the start
    while (engine->time().time < loaded) host->Step();

    ASSERT_NE(UIManager::instance, nullptr);
    UIManager& m = *UIManager::instance;
    EXPECT_EQ(m.stageLevelMax, c.stageMax);
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(m.stageBarIcon[i].Get(), nullptr) << "stage bar button " << i << " missing";
        EXPECT_EQ(m.stageBarIcon[i]->activeSelf(), i >= c.stageMax) << "lock of stage " << i + 1;
        EXPECT_EQ(m.stageBarLight[i]->activeSelf(), i == c.stageMax - 1) << "light " << i + 1;
    }
    ASSERT_NE(WeaponShopManager::instance, nullptr);
    const SpriteResolver* hand = WeaponShopManager::instance->sprReSword;
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->gameObject().activeSelf(), !c.hand.empty());
    if (!c.hand.empty()) EXPECT_EQ(hand->GetLabel(), c.hand) << "the sword in her hand";
    EXPECT_NE(NoticeBoard::Current().find("Progress could not be saved"), std::string::npos)
        << NoticeBoard::Current();
    EXPECT_FALSE(WriteJson::Flush()) << "the disk is still full";
    EXPECT_NE(PlayerPrefs::GetString(c.flushedKey), c.flushedValue);

    prefs.refuseWrites = false;
    EXPECT_TRUE(WriteJson::Flush());
    EXPECT_EQ(PlayerPrefs::GetString(c.flushedKey), c.flushedValue);
    EXPECT_NE(NoticeBoard::Current().find("Progress is saved again."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, LobbyFullDisk,
    ::testing::Values(
        // A first launch: the first stage is set up, none of it saved, and her hand is empty.
        FullDiskStart{"FirstLaunch", {}, 1, "", SaveKeys::StageLevelMax, "1"},
        // A returning player with the grade-5 sword equipped and stage 3 reached.
        FullDiskStart{"ReturningPlayer",
                      {{SaveKeys::TutoNum, 13},
                       {SaveKeys::FirstOpen, 9999},
                       {SaveKeys::FirstOpen01, 1},
                       {SaveKeys::StageLevel, 2},
                       {SaveKeys::StageLevelMax, 3},
                       {SaveKeys::ItemSlot(0), 4},
                       {SaveKeys::ItemSlot(1), 1},
                       {SaveKeys::MaxWeaponNum, 4},
                       {SaveKeys::MaxWeaponSlot, 0},
                       {SaveKeys::ReviewCount01, 7}},
                      3,
                      "5",
                      SaveKeys::ReviewCount01,
                      "8"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rb::test
