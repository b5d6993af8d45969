// Summoning and the summon points: the ticker, the offline credit at start and on return from
// the background, a clock set back, the bonus points and a full inventory.
#include <set>
#include <string>

#include "CollectionFixture.h"

namespace rb::test {
namespace {

TEST_F(CollectionFixture, SummonPutsALowSwordInTheFirstFreeSlotAndSpendsAPoint) {
    // Slot 0 is taken, so the summon must land in slot 1. Record 4 puts the centre at 2, which
    // allows ids 0 to 2.
    Returning({{0, 1}}, {{SaveKeys::NewWeaponId, 4}, {SaveKeys::SummonPoint, 3}});
    Open();
    m->SummonWeapon();
    EXPECT_EQ(m->summonPoint, 2);
    EXPECT_EQ(Saved(SaveKeys::SummonPoint), 2);
    EXPECT_EQ(m->summonWeaponId, 2);
    const int got = Slot(1).id;
    EXPECT_GE(got, 0);
    EXPECT_LE(got, 2);
    EXPECT_EQ(SlotKey(1), got);
    // The id is drawn at random, so the expected attack is worked out from the id that came up.
    EXPECT_EQ(Saved(SaveKeys::WeaponAtk(got)), WeaponRules::SwordAtk(got));
    EXPECT_EQ(m->weaponList[static_cast<size_t>(got)].level, 0) << "a summon does not raise prices";

    m->summonPoint = 0;
    m->SummonWeapon();
    EXPECT_EQ(Slot(2).id, 9999) << "no point, no sword";
}

// The summon draws uniformly from the centre less two up to the centre itself: over many summons
// of the seeded generator every one of the three comes up, the top of the range included.
TEST_F(CollectionFixture, SummonsDrawEverySwordFromTheCentreLessTwoUpToTheCentre) {
    // With slot 0 occupied, every summon lands in slot 1, which the loop reads and then clears for
    // the next one.
    Returning({{0, 1}}, {{SaveKeys::SummonPoint, 1}});
    Open();
    struct Case {
        int record, low, high;
    };
    // Up to record 30 the centre is half the record, rounded down: 4 gives 2, 29 gives 14, 30
    // gives 15. Record 40 gives 25, which is 15 less than the record. Record 1 has centre 0, and
    // the low end stops at 0 rather than going negative.
    for (const Case c :
         {Case{4, 0, 2}, Case{1, 0, 0}, Case{29, 12, 14}, Case{30, 13, 15}, Case{40, 23, 25}}) {
        SCOPED_TRACE("record " + std::to_string(c.record));
        m->newWeaponId = c.record;
        std::set<int> seen;
        // Sixty draws miss one of three equally likely ids with a chance of less than one in a
        // billion, and the seeded generator repeats the same draws on each run.
        for (int i = 0; i < 60; ++i) {
            m->summonPoint = 1;
            m->SummonWeapon();
            seen.insert(Slot(1).id);
            Slot(1).Clear();
        }
        std::set<int> range;
        for (int id = c.low; id <= c.high; ++id) range.insert(id);
        // Comparing whole sets fails both on an id that never came up and on one outside the
        // range.
        EXPECT_EQ(seen, range);
    }
}

TEST_F(CollectionFixture, AFullInventorySpendsNeitherKindOfPoint) {
    std::map<int, int> full;
    // Slots 0 to 11 are the unlocked ones. Filling them leaves only locked slots empty, and those
    // must not count as free.
    for (int i = 0; i < 12; ++i) full[i] = i;
    Returning(full, {{SaveKeys::SummonPoint, 3}, {SaveKeys::BonusSummonPoint, 2}});
    Open();
    ASSERT_TRUE(m->BonusSummonPointButton == nullptr || m->BonusSummonPointButton->activeSelf());
    m->SummonWeapon();
    m->SubSummonPoint();
    EXPECT_EQ(m->summonPoint, 3);
    EXPECT_EQ(m->bonusSummonPoint, 2);
    EXPECT_EQ(messages, (std::vector<std::string>{"T11", "T11"}));
    EXPECT_EQ(Slot(12).id, 9999) << "never into a locked slot";

    // With a single free slot the bonus summon succeeds, and its sword has to land exactly there.
    Slot(5).Clear();
    m->SubSummonPoint();
    EXPECT_EQ(m->summonPoint, 3) << "the bonus point is spent, the regular ones stay";
    EXPECT_EQ(m->bonusSummonPoint, 1);
    EXPECT_EQ(Saved(SaveKeys::BonusSummonPoint), 1);
    EXPECT_NE(Slot(5).id, 9999);
}

TEST_F(CollectionFixture, PointsRefillEveryPeriodWhileTheLobbyIsOpen) {
    Returning({}, {{SaveKeys::SummonPoint, 4}});
    Open();
    ASSERT_EQ(m->summonSecMax, 104);
    ASSERT_EQ(m->summonPointMax, 5);
    // By 104.5 s the ticker has run 104 times and the count is full, but the point is granted by
    // the tick after that, at about 105 s.
    host->RunSeconds(104.5);
    EXPECT_EQ(m->summonPoint, 4) << "the first tick comes a second after the start";
    host->RunSeconds(1);
    EXPECT_EQ(m->summonPoint, 5);
    EXPECT_EQ(Saved(SaveKeys::SummonPoint), 5);
    host->RunSeconds(10);
    EXPECT_EQ(m->summonSec, 1) << "held at the start of its count at the maximum";
    EXPECT_EQ(m->summonPoint, 5);
}

TEST_F(CollectionFixture, TimeAwayIsCreditedAtStartAndOnReturnFromTheBackground) {
    Returning({}, {{SaveKeys::SummonPoint, 0}, {SaveKeys::SummonSec, 0}});
    // 520 s is five periods of 104 s, enough to go from 0 to the maximum of 5.
    WriteJson::instance->SetBigInt(SaveKeys::TimeStampLocal, FromInt64(kNow - 520));
    Open();
    EXPECT_EQ(m->summonPoint, 5) << "520 s away at 104 s a point";
    // The stamp moves up to the present, so the same absence cannot be credited again.
    EXPECT_EQ(Saved(SaveKeys::TimeStampLocal), FromInt64(kNow));

    // The live points and the saved keys are cleared together, so nothing from the first part
    // carries over into the credit on return.
    m->summonPoint = 0;
    WriteJson::instance->SetBigInt(SaveKeys::SummonPoint, 0);
    WriteJson::instance->SetBigInt(SaveKeys::SummonSec, 0);
    engine->ApplicationPause(true);
    EXPECT_TRUE(m->pauseOn);
    now += 104;  // exactly one period: the count resumes at its end, the next tick grants it
    engine->ApplicationPause(false);
    EXPECT_FALSE(m->pauseOn);
    EXPECT_EQ(m->summonPoint, 0);
    EXPECT_EQ(m->summonSec, 104);
    m->SummonTick();
    EXPECT_EQ(m->summonPoint, 1);
}

TEST_F(CollectionFixture, AClockSetBackCreditsNothingAndDelaysTheRefillByAtMostOnePeriod) {
    Returning({}, {{SaveKeys::SummonPoint, 1}, {SaveKeys::SummonSec, 50}});
    // The last save lies a day in the future, so the time away comes out negative.
    WriteJson::instance->SetBigInt(SaveKeys::TimeStampLocal, FromInt64(kNow + 86400));
    Open();
    EXPECT_EQ(m->summonPoint, 1);
    EXPECT_EQ(Saved(SaveKeys::TimeStampLocal), FromInt64(kNow))
        << "counted from the corrected clock";
    // The saved count of 50 needs 54 more ticks to reach 104, and the 55th grants the point.
    host->RunSeconds(55);
    EXPECT_EQ(m->summonPoint, 2) << "the point under way arrives on time";

    // The same in the background: the ticker saves again after the return.
    engine->ApplicationPause(true);
    now -= 3600;
    engine->ApplicationPause(false);
    EXPECT_FALSE(m->pauseOn);
    // Moving the clock after the return tells a save made by the ticker apart from one made at the
    // return itself.
    now += 5;
    host->RunSeconds(1.1);
    EXPECT_EQ(Saved(SaveKeys::TimeStampLocal), FromInt64(now));
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

TEST_F(CollectionFixture, TheBarShowsPointsCountdownAndTheTimeLeft) {
    Returning({}, {{SaveKeys::SummonPoint, 0}});
    Open();
    EXPECT_FALSE(summon.highlight->activeSelf()) << "no glow without points";
    // Set directly on the manager; the text and the glow pick it up with the ticks that follow.
    m->summonPoint = 2;
    host->RunSeconds(4);  // four ticks: 104 - 3 seconds left after the fourth
    EXPECT_EQ(m->summonPointText->text, "2/5");
    EXPECT_EQ(m->summonSecText->text, "101s");
    // The bar shows the share of the period still left, so it shrinks as the next point comes
    // closer.
    EXPECT_FLOAT_EQ(m->SummonSecBar->transform().localScale().x, 101.0f / 104.0f);
    EXPECT_TRUE(summon.highlight->activeSelf());

    // Each tap spends one of the two points, and the swords fill slots 0 and 1.
    host->Tap(ScreenCentre(*summon.summonButton));
    host->Tap(ScreenCentre(*summon.summonButton));
    EXPECT_EQ(m->summonPointText->text, "0/5");
    EXPECT_FALSE(summon.highlight->activeSelf());
    EXPECT_NE(Slot(1).id, 9999);
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

TEST_F(CollectionFixture, TimeInTheBackgroundCountsOnceEvenWhileFramesRun) {
    Returning({}, {{SaveKeys::SummonPoint, 0}, {SaveKeys::SummonSec, 0}});
    Open();
    engine->ApplicationPause(true);  // a desktop window losing focus keeps running frames
    // Frames and the wall clock `now` advance separately here, so both are moved by the same 300
    // s.
    host->RunSeconds(300);
    now += 300;
    EXPECT_EQ(m->summonPoint, 0);
    engine->ApplicationPause(false);
    // 300 is 2 × 104 + 92: two points, and 92 s towards the third. Had the ticker counted as well,
    // 600 s would have given five points.
    EXPECT_EQ(m->summonPoint, 2) << "300 s at 104 s a point, counted once";
    EXPECT_EQ(m->summonSec, 92);
}

}  // namespace
}  // namespace rb::test
