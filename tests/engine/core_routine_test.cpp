// Timed routines: waits on game and real time, frame waits, time scale 0, and their end with the
// owner's deactivation or destruction.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"

using namespace eng;

namespace {

// Drives coroutines on a component through a headless host and checks what they recorded. A test
// starts a routine, which runs at once up to its first wait, then steps the host, so that later
// resumes happen inside those steps. The routines leave their traces in vectors, counters or logs,
// and the engine's running count tells how many are still alive. The shared payload shows whether
// coroutine frames were freed: each live TickEvery frame holds one more reference, so a use count
// of 1 means that only the component's own is left.
struct Ticker : Component {
    std::vector<double> ticks;  // game time of each resume
    std::shared_ptr<int> payload = std::make_shared<int>(0);
    // Never returns by itself, so it ends only when it is stopped or its owner goes. Each resume
    // adds one to the payload and one entry to ticks, which keeps the two equal however many of
    // these routines share the component.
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
        // No game time is negative, so -1 tells this entry apart from those of TickEvery in the
        // same vector.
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
    // Must stay declared before the host, which takes a reference to it when constructed and is
    // destroyed first.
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
    // Stops the test here on a wrong count, since the next line indexes the vector. 59 + 181 = 240
    // frames of 1/60 s make 4.0 s, hence four ticks.
    ASSERT_EQ(ticker->ticks.size(), 4u);
    // A wait can only end on a frame, so the first tick may be off by up to one frame.
    EXPECT_NEAR(ticker->ticks[0], 1.0, 1.0 / 60 + 1e-6);
}

TEST_F(RoutineFixture, RoutinesFreezeAtTimeScaleZeroAndResumeAfter) {
    ticker->StartRoutine(ticker->TickEvery(1.0));
    ticker->StartRoutine(ticker->RealtimeOnce(0.5));
    // Set after both routines have begun waiting, so it must affect waits already under way and
    // not just new ones.
    Time::SetTimeScale(0);
    host.RunSeconds(5);
    EXPECT_EQ(ticker->ticks, std::vector<double>{-1});  // only the real-time wait went on
    EXPECT_EQ(Time::time(), 0.0);
    Time::SetTimeScale(1);
    host.RunSeconds(1.02);
    // The -1 from before plus one tick: the full second still had to pass after the scale went
    // back to 1, and 1.02 s leaves room for just one.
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
    // A routine that came back to life would have added about ten ticks in that second.
    EXPECT_EQ(ticker->ticks.size(), before);
    // A routine cannot start on an inactive object.
    obj->SetActive(false);
    EXPECT_FALSE(ticker->StartRoutine(ticker->TickEvery(0.1)));
}

TEST_F(RoutineFixture, DestroyingTheOwnerFreesItsRoutines) {
    ticker->StartRoutine(ticker->TickEvery(0.1));
    host.RunSeconds(0.2);
    Destroy(obj);
    // The count is read a step after Destroy, so the test doesn't require the routine to be gone
    // the moment Destroy returns. From here on ticker must not be dereferenced.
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
            ++after;  // never reached
        }
    };
    auto* c = CreateGameObject("self")->AddComponent<SelfOff>();
    c->StartRoutine(c->Run());
    // Far longer than both waits of 0.1 s together, so a routine that survived would have raised
    // the counter to 2.
    host.RunSeconds(1);
    EXPECT_EQ(c->after, 1);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineFixture, FrameWaitsResumeInTheNextFrameAndAtTheEndOfTheFrame) {
    std::vector<std::string> log;
    // Makes the frame count 1 before the start. "start 1" then shows that the body runs inside
    // StartRoutine, as a start put off to the next step would log 2.
    host.Step();
    ticker->StartRoutine(ticker->FrameWaits(&log));
    host.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "next 2", "end 2"}));
}

TEST_F(RoutineFixture, DestroyingManyOwnersEndsTheirRoutinesAndNoOthers) {
    // Each owner's routines are found through its own list, whatever else runs.
    std::vector<GameObject*> owners;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 40; ++i) {
        owners.push_back(CreateGameObject("owner"));
        tickers.push_back(owners.back()->AddComponent<Ticker>());
        for (int k = 0; k < 3; ++k) tickers.back()->StartRoutine(tickers.back()->TickEvery(0.05));
    }
    ticker->StartRoutine(ticker->TickEvery(0.05));
    host.Step(6);
    // 40 owners with 3 routines each, plus the one on the fixture's ticker: 120 + 1.
    EXPECT_EQ(engine.routines().runningCount(), 121u);
    // Takes the even indices: 20 owners with 60 routines go and 61 stay. The tickers at those
    // indices are gone after the step, so the lines below touch odd ones only.
    for (size_t i = 0; i < owners.size(); i += 2) Destroy(owners[i]);
    host.Step();
    EXPECT_EQ(engine.routines().runningCount(), 61u);
    for (size_t i = 1; i < tickers.size(); i += 2) tickers[i]->StopAllRoutines();
    // The 20 remaining owners lose their 60 routines at once, with no step in between.
    EXPECT_EQ(engine.routines().runningCount(), 1u);
    const size_t before = ticker->ticks.size();
    host.Step(6);
    EXPECT_GT(ticker->ticks.size(), before);
    EXPECT_EQ(tickers[1]->ticks.size(), tickers[3]->ticks.size());
    // All three routines of an owner count into the same payload, so a mismatch would mean that a
    // resume was cut off halfway.
    EXPECT_EQ(*tickers[1]->payload, static_cast<int>(tickers[1]->ticks.size()));
    EXPECT_EQ(tickers[1]->payload.use_count(), 1);  // the frames and their locals are gone
}

TEST_F(RoutineFixture, StopRoutineEndsOnlyThatRoutine) {
    RoutineHandle a = ticker->StartRoutine(ticker->TickEvery(0.5));
    ticker->StartRoutine(ticker->RealtimeOnce(10));
    ticker->StopRoutine(a);
    EXPECT_FALSE(a);
    EXPECT_EQ(engine.routines().runningCount(), 1u);
    host.RunSeconds(1);
    // The stopped routine would have ticked by 0.5 s, and the other one needs 10 s, so any entry
    // comes from a failed stop.
    EXPECT_TRUE(ticker->ticks.empty());
}

TEST_F(RoutineFixture, FrameWaitsCountFromTheFrameTheRoutineStartedIn) {
    enum class At { Start, FixedUpdate, Update, LateUpdate };
    enum class Wait { NextFrame, ZeroSeconds, EndOfFrame };
    struct Starter : Component {
        At at;
        Wait wait;
        // Frame 0 stands for "not yet". A routine that never resumes leaves resumedIn at 0, which
        // fails the comparison below.
        uint64_t startedIn = 0, resumedIn = 0;
        Starter(At a, Wait w) : at(a), wait(w) {}
        Routine Run() {
            startedIn = Time::frameCount();
            if (wait == Wait::NextFrame)
                co_await NextFrame();
            else if (wait == Wait::ZeroSeconds)
                co_await WaitForSeconds(0);
            else
                co_await WaitForEndOfFrame();
            resumedIn = Time::frameCount();
        }
        void Go(At here) {
            // The guard allows one start per object although the hooks run repeatedly. It works
            // because Run sets startedIn before its first wait, within the StartRoutine call.
            if (here == at && !startedIn) StartRoutine(Run());
        }
        void Start() override { Go(At::Start); }
        void FixedUpdate() override { Go(At::FixedUpdate); }
        void Update() override { Go(At::Update); }
        void LateUpdate() override { Go(At::LateUpdate); }
    };
    for (At at : {At::Start, At::FixedUpdate, At::Update, At::LateUpdate}) {
        for (Wait wait : {Wait::NextFrame, Wait::ZeroSeconds, Wait::EndOfFrame}) {
            SCOPED_TRACE(testing::Message()
                         << "at " << static_cast<int>(at) << " wait " << static_cast<int>(wait));
            auto* s = CreateGameObject("s")->AddComponent<Starter>(at, wait);
            host.Step(4);
            ASSERT_NE(s->startedIn, 0u);
            // Started in frame 5, for example, a routine must resume in 6 after NextFrame or a
            // zero-second wait, but still in 5 after the end-of-frame wait. A zero wait therefore
            // never resumes in its starting frame, whichever hook started it.
            EXPECT_EQ(s->resumedIn, s->startedIn + (wait == Wait::EndOfFrame ? 0 : 1));
        }
    }
}

TEST_F(RoutineFixture, StoppingRoutinesFromInsideARoutineEndsThemAtTheirNextWait) {
    struct Crew : Component {
        std::vector<std::string> log;
        std::shared_ptr<int> payload = std::make_shared<int>(0);
        RoutineHandle self;
        Routine Loop(const char* name) {
            auto keep = payload;
            while (true) {
                co_await NextFrame();
                log.push_back(name);
            }
        }
        Routine StopAllAfterOneFrame() {
            co_await NextFrame();
            // A coroutine can't be destroyed while it is executing, so the stop takes effect for
            // this one when it next suspends.
            StopAllRoutines();  // this one included
            log.push_back("stopper goes on to its next wait");
            co_await NextFrame();
            log.push_back("never");
        }
        Routine StopsItself() {
            auto keep = payload;
            // This wait has to come before the stop: self is assigned only after StartRoutine
            // returns, and by then the body has already run up to here.
            co_await NextFrame();
            StopRoutine(self);
            log.push_back("self-stopped");
            co_await NextFrame();
            log.push_back("never");
        }
    };
    auto* crew = CreateGameObject("crew")->AddComponent<Crew>();
    // The order of these starts fixes the expected log, as routines get their turns in starting
    // order: the self-stopper, "a", the stopper, and then "b", which no longer runs.
    crew->self = crew->StartRoutine(crew->StopsItself());
    crew->StartRoutine(crew->Loop("a"));
    crew->StartRoutine(crew->StopAllAfterOneFrame());
    crew->StartRoutine(crew->Loop("b"));  // stopped before its turn in that frame
    host.Step(4);
    EXPECT_EQ(crew->log,
              (std::vector<std::string>{"self-stopped", "a", "stopper goes on to its next wait"}));
    EXPECT_EQ(engine.routines().runningCount(), 0u);
    EXPECT_EQ(crew->payload.use_count(), 1);  // every frame freed
}

TEST_F(RoutineFixture, ARoutineCanStartAnotherAndAwaitIt) {
    struct Chain : Component {
        std::vector<std::string> log;
        Routine Inner(double seconds) {
            co_await WaitForSeconds(seconds);
            log.push_back("inner done " + std::to_string(Time::frameCount()));
        }
        Routine Outer() {
            RoutineHandle h = StartRoutine(Inner(0.1));
            co_await WaitForRoutine(h);
            log.push_back("outer resumed " + std::to_string(Time::frameCount()));
            RoutineHandle ended;  // an ended (or never started) routine: no wait at all
            // Goes on without suspending, so the next entry carries the same frame number as the
            // one before, 7.
            co_await WaitForRoutine(ended);
            log.push_back("no wait " + std::to_string(Time::frameCount()));
        }
    };
    auto* chain = CreateGameObject("chain")->AddComponent<Chain>();
    chain->StartRoutine(chain->Outer());
    host.Step(10);
    // The inner routine ends in frame 6 (0.1 s), after the outer one's turn in that frame.
    EXPECT_EQ(chain->log,
              (std::vector<std::string>{"inner done 6", "outer resumed 7", "no wait 7"}));
}

TEST_F(RoutineFixture, AnExceptionInARoutineIsReportedAndEndsOnlyThatRoutine) {
    struct Fragile : Component {
        int steps = 0;
        Routine Breaks() {
            // Puts the throw inside a host step instead of inside the StartRoutine call.
            co_await NextFrame();
            throw std::runtime_error("save failed");
        }
    };
    std::vector<std::string> errors;
    engine.onHookError = [&](const std::exception& e) { errors.push_back(e.what()); };
    // Sits on the same object as the ticker, so the test also shows that a failure leaves the
    // routines of a sibling component alone.
    auto* f = obj->AddComponent<Fragile>();
    ticker->StartRoutine(ticker->TickEvery(0.05));
    f->StartRoutine(f->Breaks());
    host.Step(2);
    EXPECT_EQ(errors, std::vector<std::string>{"save failed"});
    EXPECT_EQ(engine.routines().runningCount(), 1u);
    host.RunSeconds(0.5);
    // Ten waits of 0.05 s fit into 0.5 s; asking for nine allows for waits that end a frame late.
    EXPECT_GE(ticker->ticks.size(), 9u);  // the other routine went on
}
