// Timed routines: waits on game and real time, frame waits, time scale 0, and their end with the
// owner's deactivation or destruction.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"

using namespace eng;

namespace {

struct Ticker : Component {
    std::vector<double> ticks;  // game time of each resume
    std::shared_ptr<int> payload = std::make_shared<int>(0);
    Routine TickEvery(double seconds) {
        auto keep = payload;  // a local that the frame owns: ASan sees a leak or a double free
        while (true) {
            co_await WaitForSeconds(seconds);
            ++*keep;
            ticks.push_back(Time::time());
        }
    }
    Routine RealtimeOnce(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        ticks.push_back(-1);
    }
    Routine FrameWaits(std::vector<std::string>* log) {
        log->push_back("start " + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log->push_back("next " + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame();
        log->push_back("end " + std::to_string(Time::frameCount()));
    }
};

struct RoutineFixture : ::testing::Test {
    Engine engine;
    HeadlessHost host{engine};
    Ticker* ticker = nullptr;
    GameObject* obj = nullptr;
    void SetUp() override {
        obj = CreateGameObject("ticker");
        ticker = obj->AddComponent<Ticker>();
    }
};

}  // namespace

TEST_F(RoutineFixture, WaitForSecondsResumesAfterThatMuchGameTime) {
    ticker->StartRoutine(ticker->TickEvery(1.0));
    host.Step(59);  // 0.983 s
    EXPECT_TRUE(ticker->ticks.empty());
    host.Step(181);  // 4.0 s in all
    ASSERT_EQ(ticker->ticks.size(), 4u);
    EXPECT_NEAR(ticker->ticks[0], 1.0, 1.0 / 60 + 1e-6);
}

TEST_F(RoutineFixture, RoutinesFreezeAtTimeScaleZeroAndResumeAfter) {
    ticker->StartRoutine(ticker->TickEvery(1.0));
    ticker->StartRoutine(ticker->RealtimeOnce(0.5));
    Time::SetTimeScale(0);
    host.RunSeconds(5);
    EXPECT_EQ(ticker->ticks, std::vector<double>{-1});  // only the real-time wait went on
    EXPECT_EQ(Time::time(), 0.0);
    Time::SetTimeScale(1);
    host.RunSeconds(1.02);
    EXPECT_EQ(ticker->ticks.size(), 2u);
}

TEST_F(RoutineFixture, DeactivatingTheOwnerEndsItsRoutinesForGood) {
    ticker->StartRoutine(ticker->TickEvery(0.1));
    host.RunSeconds(0.35);
    size_t before = ticker->ticks.size();
    EXPECT_EQ(engine.routines().runningCount(), 1u);
    obj->SetActive(false);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
    EXPECT_EQ(ticker->payload.use_count(), 1);  // the frame and its locals are gone
    obj->SetActive(true);
    host.RunSeconds(1);
    EXPECT_EQ(ticker->ticks.size(), before);
    // A routine cannot start on an inactive object.
    obj->SetActive(false);
    EXPECT_FALSE(ticker->StartRoutine(ticker->TickEvery(0.1)));
}

TEST_F(RoutineFixture, DestroyingTheOwnerFreesItsRoutines) {
    ticker->StartRoutine(ticker->TickEvery(0.1));
    host.RunSeconds(0.2);
    Destroy(obj);
    host.Step();
    EXPECT_EQ(engine.routines().runningCount(), 0u);
    host.RunSeconds(1);  // nothing resumes into freed memory (ASan)
}

TEST_F(RoutineFixture, ARoutineThatDeactivatesItsOwnObjectEndsCleanly) {
    struct SelfOff : Component {
        int after = 0;
        Routine Run() {
            co_await WaitForSeconds(0.1);
            gameObject().SetActive(false);  // stops this very routine while it runs
            ++after;                        // the rest of this step still runs
            co_await WaitForSeconds(0.1);
            ++after;                        // never reached
        }
    };
    auto* c = CreateGameObject("self")->AddComponent<SelfOff>();
    c->StartRoutine(c->Run());
    host.RunSeconds(1);
    EXPECT_EQ(c->after, 1);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineFixture, FrameWaitsResumeInTheNextFrameAndAtTheEndOfTheFrame) {
    std::vector<std::string> log;
    host.Step();
    ticker->StartRoutine(ticker->FrameWaits(&log));
    host.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "next 2", "end 2"}));
}

TEST_F(RoutineFixture, StopRoutineEndsOnlyThatRoutine) {
    RoutineHandle a = ticker->StartRoutine(ticker->TickEvery(0.5));
    ticker->StartRoutine(ticker->RealtimeOnce(10));
    ticker->StopRoutine(a);
    EXPECT_FALSE(a);
    EXPECT_EQ(engine.routines().runningCount(), 1u);
    host.RunSeconds(1);
    EXPECT_TRUE(ticker->ticks.empty());
}
