// The roulette and its ads in the lobby built headless: the spin and its cost, the turning wheel
// and the touch cover, the stop on the drawn piece, the payments with both doublings, the ad
// stocks with their refill, the gem rule, a failed or skipped ad, and stocks read back.
#include "rewards/Roulette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "economy/ShopMessages.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/LocalAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "rewards/Rewarded.h"
#include "rewards/RouletteManager.h"
#include "scenes/SceneFixture.h"

namespace rb::test {
namespace {

using namespace eng;

// Drives the wheel and its two ads through the lobby's own objects, with saved values put in place
// before the lobby loads. A spin takes gems, turns the wheel and opens the reward screen with the
// drawn piece, which GetReward or the second ad then pays. ADButton(1) doubles the prizes before a
// spin and ADButton(2) doubles the one just won; they draw on separate stocks, adLimit and
// adLimit01, which refill by the clock. The tests read results from the shared managers, so
// amounts are noted before each payment.
constexpr int64_t kNow = 1'700'000'000;

class RouletteScene : public SceneFixture {
protected:
    // Running frames does not move this clock: after OpenLobby's 1.5 seconds a refill still stamps
    // exactly kNow. Tests pass the hours with Advance.
    FakeClock clock{kNow};

    void OpenLobby(const std::vector<std::pair<std::string, int64_t>>& saved = {}) {
        LoadLobbyPastTutorial(saved);
        ASSERT_NE(RouletteManager::instance, nullptr);
        UIManager::instance->RoulletteScreenOn();
        host->RunSeconds(1.5);  // init, first load, first refill check
    }
    RouletteManager& M() { return *RouletteManager::instance; }
    Roulette& Wheel() { return *M().roulette.Get(); }
    Rewarded* FindRewarded() { return FindObjectOfType<Rewarded>(); }
    // The cast is to a reference, so it throws std::bad_cast if another ads service is in place.
    LocalAds& Service() { return dynamic_cast<LocalAds&>(AdsService::Current()); }
    int Gems() { return GoldManager::instance->sapphire; }
    int64_t Saved(const std::string& key) { return WriteJson::instance->GetBigInt(key).get_si(); }
    std::string Info() { return UIManager::instance->infoText->text; }
    /// Spins and runs until the reward screen opens; returns the won piece's index.
    int SpinToTheEnd() {
        // Needs at least ten gems, or the wheel does not start. The prize is still unpaid on
        // return, so a caller can note the balances first.
        M().buttonSpin->Press();
        EXPECT_TRUE(Wheel().isSpinning);
        host->RunUntil([&] { return !Wheel().isSpinning; }, Wheel().spinDuration + 1.0);
        EXPECT_TRUE(M().rouletteRwScreen->activeSelf());
        return M().id;
    }
};

TEST_F(RouletteScene, TheWheelHasItsSixPiecesWithLinesAndWeightsFromTheTable) {
    OpenLobby();
    ASSERT_EQ(Wheel().pieceList.size(), 6u);
    EXPECT_EQ(Wheel().lineList.size(), 6u);
    EXPECT_FLOAT_EQ(Wheel().pieceAngle, 60);
    int sum = 0;
    for (const RoulettePieceData& p : Wheel().roulettePieceData) {
        sum += p.chance;
        // Each weight is the running total of the chances up to and including its piece, which
        // makes the last one the total to draw from.
        EXPECT_EQ(p.weight, sum);
    }
    EXPECT_EQ(Wheel().accumulatedWeight, sum);
    // Chances 100, 100, 0 give weights 100, 200, 201: the third piece wins on 200 only.
    Roulette w;
    w.roulettePieceData = {{.chance = 100}, {.chance = 100}, {.chance = 0}};
    // Called by hand, because this wheel stands alone outside the scene.
    w.Awake();
    EXPECT_EQ(w.roulettePieceData[2].weight, 201);
    // A draw goes to the first piece whose weight is greater: 199 is below 200 and gives piece 1,
    // while 200 is not and passes on to piece 2 with 201.
    EXPECT_EQ(w.PieceFor(199), 1);
    EXPECT_EQ(w.PieceFor(200), 2);
    EXPECT_EQ(w.PieceFor(0), 0);
}

TEST_F(RouletteScene, ASpinCostsTenGemsBlocksTouchesTurnsEasedAndStopsOnTheDrawnPiece) {
    OpenLobby({{SaveKeys::Sapphire, 10}});
    M().buttonSpin->Press();
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(M().touchEnable->activeSelf());
    EXPECT_FALSE(M().buttonSpin->interactable);
    host->RunSeconds(0.5);
    // Read halfway through the first second, to show that the wheel moves during the spin and does
    // not just jump to its end.
    const float early = Wheel().angle();
    M().buttonSpin->Press();  // ignored while it turns
    EXPECT_EQ(Gems(), 0);
    host->RunUntil([&] { return !Wheel().isSpinning; }, Wheel().spinDuration + 1.0);
    EXPECT_NE(early, 0);
    EXPECT_FALSE(M().touchEnable->activeSelf());
    EXPECT_TRUE(M().rouletteRwScreen->activeSelf());
    const int k = M().id;
    EXPECT_EQ(k, Wheel().selectedIndex);
    // Under the pointer: within three quarters of half a piece of the piece's centre.
    float off = std::fmod(Wheel().angle() - Wheel().pieceAngle * k + 720, 360);
    // Turns the remainder into a signed distance. With piece 2 and an angle of 115, 115 - 120 +
    // 720 leaves 355, which becomes -5; without this step a stop just short of the centre would
    // look almost a full turn away.
    if (off > 180) off -= 360;
    EXPECT_LE(std::fabs(off), Wheel().halfPieceAngleWithPaddings + 0.01f);
    // Pieces 1 and 2 pay gold, whose amount comes from GoldManager; the others show the reward of
    // their own table entry.
    EXPECT_EQ(M().rwText->text, k == 1 || k == 2 ? GoldManager::GetGoldText(
                                                       k == 1 ? GoldManager::instance->spinGold01
                                                              : GoldManager::instance->spinGold02)
                                                 : std::to_string(M().curSelectedData.reward));

    // Without ten gems: the message, no spin.
    M().GetReward();
    // The prize just paid may have been gems, so the balance is emptied first; the 9 added next
    // are then exactly one short of the cost.
    GoldManager::instance->SubSapphire(Gems());
    GoldManager::instance->AddSapphire(9);
    M().buttonSpin->Press();
    EXPECT_FALSE(Wheel().isSpinning);
    EXPECT_EQ(Info(), "Not enough gems.");
}

TEST_F(RouletteScene, BothDoublingsPayFourTimesTheBaseAndTheLabelsFollowTheFirst) {
    OpenLobby({{SaveKeys::Sapphire, 100}});
    Rewarded& ads = *FindRewarded();
    ASSERT_TRUE(M().ad2xbtn->interactable);
    ads.ADButton(1);
    // The stock goes down at the press, before the ad has finished or paid anything.
    EXPECT_EQ(ads.adLimit, 6);
    EXPECT_EQ(ads.adLimitText01->text, "6/7");
    ASSERT_TRUE(Service().showing());
    host->RunSeconds(Service().def().seconds + 0.2);
    EXPECT_EQ(M().ad2x01, 2);
    EXPECT_EQ(ShopMessages::RouletteMultiplier(), 2);
    EXPECT_EQ(Info(), "Reward doubled.");
    // Only the label is doubled. The piece's reward stays at its base value, which is why the
    // payments below are checked against 4 times that value.
    EXPECT_EQ(Wheel().pieceList[0].textDescription->text,
              std::to_string(Wheel().roulettePieceData[0].reward * 2));
    host->RunSeconds(1.2);
    EXPECT_FALSE(M().ad2xbtn->interactable);  // once per prize

    const int k = SpinToTheEnd();
    const RoulettePieceData piece = M().curSelectedData;
    // Noted after the spin has taken its ten gems and before the second ad pays, so the
    // differences below are the prize alone.
    const int gems = Gems();
    const int points = WeaponShopManager::instance->bonusSummonPoint;
    const BigInt gold = GoldManager::instance->gold;
    const BigInt goldBase =
        k == 2 ? GoldManager::instance->spinGold02 : GoldManager::instance->spinGold01;
    // This ad doubles the prize again and pays it without a call to GetReward: 2 from the first ad
    // times 2 from this one, so a base of 5 gives 20.
    ads.ADButton(2);
    host->RunSeconds(Service().def().seconds + 0.2);
    EXPECT_EQ(ads.adLimit01, 6);
    EXPECT_FALSE(M().rouletteRwScreen->activeSelf());
    switch (k) {
        case 0:
            EXPECT_EQ(Gems(), gems + 4 * piece.reward);
            break;
        case 1:
        case 2:
            EXPECT_EQ(GoldManager::instance->gold - gold, goldBase * 4);
            break;
        case 3:
        case 4:
            EXPECT_EQ(WeaponShopManager::instance->bonusSummonPoint, points + 4 * piece.reward);
            EXPECT_EQ(Saved(SaveKeys::BonusSummonPoint), points + 4 * piece.reward);
            break;
        default:
            EXPECT_EQ(Gems(), gems);
            break;
    }
    // Both factors fall back to 1 after the payment, so the next prize starts undoubled.
    EXPECT_EQ(M().ad2x01, 1);
    EXPECT_EQ(M().ad2x02, 1);
}

TEST_F(RouletteScene, TheDoubleNeedsTenGemsAndAFailedShowGivesTheStockBackOnce) {
    OpenLobby({{SaveKeys::Sapphire, 9}});
    Rewarded& ads = *FindRewarded();
    ads.ADButton(1);
    EXPECT_EQ(Info(), "Press when 10 gems are ready.");
    // The refusal comes before the stock is touched; the next press, with the tenth gem, gets as
    // far as the show.
    EXPECT_EQ(ads.adLimit, 7);

    GoldManager::instance->AddSapphire(1);
    Service().SetFailure(LocalAds::Failure::Show);
    ads.ADButton(1);
    EXPECT_EQ(ads.adLimit, 7);  // spent, then given back
    EXPECT_EQ(Saved(SaveKeys::AdLimit), 7);
    EXPECT_TRUE(M().ad2xbtn->interactable);
    // Sent by hand to stand for a service that reports the same failure twice.
    ads.OnAdShowFailure(ads.adUnitId, AdsError::Internal, "again");  // a second notice: nothing
    EXPECT_EQ(ads.adLimit, 7);
    EXPECT_EQ(M().ad2x01, 1);

    Service().SetFailure(LocalAds::Failure::None);
    host->RunSeconds(1.2);
    UIManager::instance->RoulletteScreenOn();  // loads again
    ads.ADButton(1);
    ASSERT_TRUE(Service().showing());
    Service().Close();  // skipped: no reward, the stock stays spent
    EXPECT_EQ(ads.adLimit, 6);
    EXPECT_EQ(M().ad2x01, 1);
}

// Seven hours hold two whole steps of three, so both empty stocks rise to 2. The hour left over is
// dropped: the saved time becomes kNow and not an hour earlier.
TEST_F(RouletteScene, StocksRefillByWholeThreeHourStepsAndDropTheRest) {
    OpenLobby({{SaveKeys::AdLimit, 0},
               {SaveKeys::AdLimit01, 0},
               {SaveKeys::TimeStampLocalAD, kNow - 7 * 3600}});
    Rewarded& ads = *FindRewarded();
    EXPECT_EQ(ads.adLimit, 2);
    EXPECT_EQ(ads.adLimit01, 2);
    EXPECT_EQ(Saved(SaveKeys::TimeStampLocalAD), kNow);
    EXPECT_EQ(ads.adLimitText01->text, "2/7");
    // Brings the second stock from 2 to 1, so the single step that follows must raise the stocks
    // to different values, 2 and 3.
    ads.ADButton(2);
    host->RunSeconds(Service().def().seconds + 0.2);
    clock.Advance(3 * 3600 + 1);
    // The refill check runs as the lobby does, so frames must pass after the clock has moved.
    host->RunSeconds(11);
    EXPECT_EQ(ads.adLimit01, 2);
    EXPECT_EQ(ads.adLimit, 3);
}

TEST_F(RouletteScene, StocksSavedOutOfRangeAndARefillTimeInTheFutureAreMendedAtLoad) {
    OpenLobby({{SaveKeys::AdLimit, 12},
               {SaveKeys::AdLimit01, -3},
               {SaveKeys::TimeStampLocalAD, kNow + 50000}});
    Rewarded& ads = *FindRewarded();
    EXPECT_EQ(ads.adLimit, 7);
    // Mending the time does not count as a step, so the emptied stock gets nothing yet.
    EXPECT_EQ(ads.adLimit01, 0);
    EXPECT_EQ(Saved(SaveKeys::AdLimit), 7);
    EXPECT_EQ(Saved(SaveKeys::AdLimit01), 0);
    // Left 50000 seconds ahead, the time would put the first refill 60800 seconds away, almost 17
    // hours.
    EXPECT_EQ(Saved(SaveKeys::TimeStampLocalAD), kNow);
    // An empty stock says when the next ad comes back: three hours from the mended time.
    ads.ADButton(2);
    EXPECT_EQ(Info(), "Activates after 03h:00m");
    clock.Advance(3 * 3600 + 1);
    host->RunSeconds(11);
    EXPECT_EQ(ads.adLimit01, 1);
}

}  // namespace
}  // namespace rb::test
