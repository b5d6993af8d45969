// Every artifact's effect where it takes hold: for each artifact, a save at two levels, the scene
// that applies it started (the run for seventeen, the lobby for the shop discount and the two
// summon artifacts), and the value its row names read from that scene's components.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "collection/WeaponShopManager.h"
#include "core/LoadinManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "run/InputMgr.h"
#include "scenes/SceneFixture.h"
#include "stage/Bullet.h"
#include "stage/BulletManager.h"
#include "stage/CoinControll.h"

namespace rb::test {
namespace {

using namespace eng;

// The girl's two swords: grade 8 in hand (attack 256), grade 6 flying (attack 64).
constexpr int kHand = 7, kFlying = 5;

// One row of the table: how to start the artifact's scene, how to read the value it changes and
// what that value should be. Rows are looked up by position, so `artifact` must equal the row's
// index.
struct Effect {
    int artifact;
    bool lobby;  // applied by the lobby rather than the run
    // Called once, after the scene has started, and free to act on it, as the rows that launch a
    // sword or set off an event do. Everything is returned as long so that big integers, ints and
    // scaled floats compare alike.
    std::function<long(SceneFixture&)> read;
    // The formula is written out here instead of calling the game's rules, so a change in those
    // rules shows up as a failure. Integer division drops the fraction.
    std::function<long(int level)> expected;
};

// Needs the game scene, as InputMgr is not checked for null; the lobby rows read WeaponShopManager
// instead.
PlayerController& Girl() {
    return *InputMgr::instance->player.Get();
}
const WeaponEquip& FlyingSword() {
    for (const WeaponEquip& r : Girl().weaponList)
        if (r.weaponId == kFlying) return r;
    // Records the failure without leaving the function, which still has to return a reference.
    ADD_FAILURE() << "no flying sword";
    return Girl().weaponList.front();
}
// Values a coin with a base of 1000 under the current run's bonuses, so one per cent shows as 10.
// At level 7 a monster coin gives 1070, a treasure coin 2140 and a bonus coin 3210.
long CoinOf(bool mon, bool treasure, bool bonus) {
    return CoinControll::CoinValue(1000, 0, mon, treasure, bonus, CoinControll::RunBonuses())
        .get_si();
}

const std::vector<Effect>& Effects() {
    // Built once, at the first call, in artifact order. At level 7, row 0 expects 256 x 170 / 100
    // = 435 and row 6 expects 64 x 135 / 100 = 86, both rounded down. Row 7 counts in tenths of a
    // second: 250 - 14 = 236, or 23.6 s.
    static const std::vector<Effect> effects = {
        {0, false, [](auto&) { return Girl().maxWeapon.atk.get_si(); },
         [](int l) { return 256L * (100 + 10 * l) / 100; }},
        {1, false, [](auto&) { return long{Girl().maxWeapon.criPerAtk}; },
         [](int l) { return long{l}; }},
        {2, false, [](auto&) { return Girl().maxWeapon.criDemAtk.get_si(); },
         [](int l) { return 256L * (100 + 5 * l) / 100; }},
        {3, false, [](auto&) { return long{LoadinManager::instance->e_SpeedUp_Recv}; },
         [](int l) { return long{l}; }},
        {4, false, [](auto&) { return FlyingSword().atk.get_si(); },
         [](int l) { return 64L * (100 + 10 * l) / 100; }},
        {5, false, [](auto&) { return long{FlyingSword().criPerAtk}; },
         [](int l) { return long{l}; }},
        {6, false, [](auto&) { return FlyingSword().criDemAtk.get_si(); },
         [](int l) { return 64L * (100 + 5 * l) / 100; }},
        {7, false, [](auto&) { return std::lround(Girl().weaponResponSec * 10); },
         [](int l) { return 250L - 2 * l; }},
        {8, false,
         [](auto&) {
             Girl().WeaponAdd(1);  // launches at once
             // The sword just launched is the newest entry, so it is at the back of the list.
             GameObject* sword = BulletManager::instance->bulletList.back().Get();
             return long{sword->GetComponent<Bullet>()->countMax};
         },
         [](int l) { return 7L + l; }},
        {9, false, [](auto&) { return CoinOf(true, false, false); },
         [](int l) { return 1000L + 10 * l; }},
        {10, false, [](auto&) { return CoinOf(false, true, false); },
         [](int l) { return 2 * (1000L + 10 * l); }},
        {11, false, [](auto&) { return CoinOf(false, false, true); },
         [](int l) { return 3 * (1000L + 10 * l); }},
        {12, true, [](auto&) { return long{WeaponShopManager::instance->weaponSalePerLv}; },
         [](int l) { return long{l}; }},
        {13, true, [](auto&) { return long{WeaponShopManager::instance->summonSecMax}; },
         [](int l) { return 104L - l; }},
        {14, true, [](auto&) { return long{WeaponShopManager::instance->summonPointMax}; },
         [](int l) { return 5L + l; }},
        {15, false, [](auto&) { return long{Girl().heartHpMax}; },
         [](int l) { return 250L + 30 * l; }},
        {16, false, [](auto&) { return long{LoadinManager::instance->potion_Recv}; },
         [](int l) { return long{l}; }},
        {17, false,
         [](auto&) {
             // The count is filled when a magnet starts, so one is set off first and the count
             // read before any time passes: 107 at level 7, or 10.7 s.
             InputMgr::instance->MagnetEventSet();
             return long{InputMgr::instance->magnetEventcount};
         },
         [](int l) { return 100L + l; }},
        {18, false, [](auto&) { return long{LoadinManager::instance->prophecy_Item_Recv}; },
         [](int l) { return long{l}; }},
        {19, false,
         [](auto&) {
             // As with the magnet, the star must start before its count can be read: 57 at level
             // 7, or 5.7 s.
             InputMgr::instance->StarEventSet();
             return long{InputMgr::instance->starEventcount};
         },
         [](int l) { return 50L + l; }},
    };
    return effects;
}

// The parameter is a pair of artifact and level, and each pair runs as its own test with a newly
// built engine and preference store.
class ArtifactEffects : public SceneFixture,
                        public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The whole save is written before the scene loads, because the scene's components pick up the
    // swords and the artifact level as it starts.
    void StartWith(const Effect& e, int level) {
        WriteJson::CreatePersistent();
        WriteJson* s = WriteJson::instance;
        s->SetBigInt(SaveKeys::TutoNum, 13);
        s->SetBigInt(SaveKeys::FirstOpen, 9999);
        s->SetBigInt(SaveKeys::StageLevel, 2);
        s->SetBigInt(SaveKeys::StageLevelMax, 2);
        s->SetBigInt(SaveKeys::ItemSlotsLength, 2);
        s->SetBigInt(SaveKeys::ItemSlot(0), kHand);
        s->SetBigInt(SaveKeys::ItemSlot(1), kFlying);
        s->SetBigInt(SaveKeys::WeaponAtk(kHand), 256);
        s->SetBigInt(SaveKeys::WeaponAtk(kFlying), 64);
        // Names the sword in hand, which leaves the one in the other slot to fly; the rows for the
        // two kinds of sword rely on this split.
        s->SetBigInt(SaveKeys::MaxWeaponNum, kHand);
        // No other artifact is given a level here, so a changed value can be put down to the one
        // under test.
        s->SetBigInt(SaveKeys::SkillLevel(e.artifact), level);
        engine->LoadSceneNow(e.lobby ? "Lobby" : "Game");
        host->Step();
        // Skipped for the lobby, since QuietStage asserts that the run's EnemyManager exists. It
        // follows the first frame, as it requires.
        if (!e.lobby) QuietStage();
    }
};

TEST_P(ArtifactEffects, TheLevelReachesTheValueItsRowNames) {
    const auto [artifact, level] = GetParam();
    const Effect& e = Effects()[static_cast<size_t>(artifact)];
    // Stops before the wrong row is used, should the table ever get out of artifact order.
    ASSERT_EQ(e.artifact, artifact);
    StartWith(e, level);
    EXPECT_EQ(e.read(*this), e.expected(level))
        << "artifact " << e.artifact << " at level " << level;
}

// Twenty artifacts at two levels make 40 tests. Range leaves out its upper end, so it must match
// the number of rows in the table. Level 0 checks the plain value and level 7 the artifact's
// effect.
INSTANTIATE_TEST_SUITE_P(EachArtifactAtTwoLevels, ArtifactEffects,
                         ::testing::Combine(::testing::Range(0, 20), ::testing::Values(0, 7)),
                         [](const auto& info) {
                             // Gives names such as artifact3_level7; they must be unique and hold
                             // only letters, digits and underscores.
                             return "artifact" + std::to_string(std::get<0>(info.param)) +
                                    "_level" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace rb::test
