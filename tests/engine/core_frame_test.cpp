// The frame around the components: game time and fixed steps, the pointer and keys as the game
// reads them, engine modules in the frame, and the order of a shutdown.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"

using namespace eng;

namespace {

// Drives an engine by hand, one frame at a time, and compares what components and modules see with
// what the frame length, the queued input and the destroy calls predict. A small component counts
// fixed steps and keeps the last delta it saw; the time, handle and exception tests all use it.
// The tests build their engines as locals, so the end of a scope is a full shutdown. The module
// test relies on that: its log lives outside the engine's scope and is read after the engine has
// gone.
struct Clockwork : Component {
    int fixedSteps = 0;
    bool fixedSawFixedDelta = true;
    // Negative until an Update has run, because 0 is a real result when the time scale is 0.
    float lastDelta = -1;
    void FixedUpdate() override {
        ++fixedSteps;
        // Inside a fixed step the delta must read as the fixed one. The flag is and-ed, so a
        // single mismatch in any step stays visible at the end.
        fixedSawFixedDelta &= Time::deltaTime() == Time::fixedDeltaTime();
    }
    void Update() override { lastDelta = Time::deltaTime(); }
};

}  // namespace

TEST(FrameTime, FixedStepsKeepPaceWithScaledAndCappedGameTime) {
    struct Case {
        float scale;
        double frame;         // real seconds per frame
        float expectedDelta;  // min(frame, 1/3) x scale
    };
    // The cap comes before the scale: a frame of 0.5 at scale 3 is cut to 1/3 and then becomes
    // 1.0. Capping after scaling would give 1/3.
    const Case cases[] = {
        {1, 1.0 / 60, 1.0f / 60}, {0.5f, 1.0 / 60, 0.5f / 60}, {2, 1.0 / 60, 2.0f / 60},
        {1, 0.1, 0.1f},           {1, 0.5, 1.0f / 3},  // a long frame counts as a third of a second
        {3, 0.5, 1.0f},  // ... of scaled time: every fixed step of it still runs
        {0, 1.0 / 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " frame " << c.frame);
        // A new engine for each case starts game time at zero, so the total after 30 frames is
        // simply 30 times the expected delta.
        Engine engine;
        auto* clock = CreateGameObject("clock")->AddComponent<Clockwork>();
        Time::SetTimeScale(c.scale);
        for (int i = 0; i < 30; ++i) engine.Frame(c.frame);
        EXPECT_NEAR(clock->lastDelta, c.expectedDelta, 1e-6);
        // The unscaled delta is neither scaled nor capped: a frame of 0.5 reads as 0.5.
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(c.frame));
        EXPECT_NEAR(Time::time(), 30.0 * c.expectedDelta, 1e-4);
        // Fixed time trails game time by less than one step, never more.
        const double fixedTime = clock->fixedSteps * static_cast<double>(Time::fixedDeltaTime());
        EXPECT_LE(fixedTime, Time::time() + 1e-4);
        // Holds at scale 0 too: no time and no steps give 0, which is still above minus one step.
        // The small tolerance absorbs float rounding over the summed frames.
        EXPECT_GT(fixedTime, Time::time() - Time::fixedDeltaTime() - 1e-4);
        EXPECT_TRUE(clock->fixedSawFixedDelta);
        // After a burst of long frames, ordinary frames get ordinary step counts.
        for (int i = 0; i < 3; ++i) engine.Frame(1.0);
        // Steps left over from the one-second frames would show up as extra steps in the short
        // frame that follows.
        const int before = clock->fixedSteps;
        engine.Frame(1.0 / 60);
        EXPECT_LE(clock->fixedSteps - before, c.scale <= 1 ? 1 : 2);
    }
}

TEST(FrameInput, PressesAndReleasesAsTheGameReadsThem) {
    Engine engine;
    using T = PointerEvent::Type;
    struct Case {
        const char* name;
        std::vector<PointerEvent> events;
        // Down and up are true only in the frame of the event, while held is the state once the
        // frame's events are applied. So a press and release in one frame gives down and up but
        // not held.
        bool down, up, held, fromKey;
        Vector2 position;
    };
    // The cases share one engine and build on each other: the key tap needs the press held from
    // the case before. Key events leave the pointer where it was, so the tap carries (0, 0) but
    // the position stays (5, 5).
    const Case cases[] = {
        {"down and up in one frame",
         {{T::Down, {10, 20}}, {T::Up, {12, 22}}},
         true,
         true,
         false,
         false,
         {12, 22}},
        {"held", {{T::Down, {5, 5}}}, true, false, true, false, {5, 5}},
        {"a key tap while held", {{T::Down, {0, 0}, true}}, true, false, true, true, {5, 5}},
        {"still held", {}, false, false, true, false, {5, 5}},
        {"released", {{T::Up, {6, 6}}}, false, true, false, false, {6, 6}},
        {"key tap down and up in one frame",
         {{T::Down, {}, true}, {T::Up, {}, true}},
         true,
         true,
         false,
         true,
         {6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const PointerEvent& e : c.events) engine.input().QueuePointer(e);
        engine.Frame(1.0 / 60);
        EXPECT_EQ(Input::GetMouseButtonDown(0), c.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), c.up);
        EXPECT_EQ(Input::GetMouseButton(0), c.held);
        EXPECT_EQ(Input::pressFromKey(), c.fromKey);
        EXPECT_EQ(Input::mousePosition(), c.position);
        EXPECT_FALSE(Input::GetMouseButtonDown(1));
    }
}

TEST(FrameInput, TheHeadlessSpaceKeyIsAKeyPressAndATapOverNoUi) {
    struct Jumper : Component {
        std::vector<std::string> seen;
        void Update() override {
            // The four checks run in a fixed order within one Update, so the list tells which of
            // them were true together, not which came first.
            if (Input::GetKeyDown(Key::Space)) seen.push_back("space down");
            if (Input::GetMouseButtonDown(0) && Input::pressFromKey()) seen.push_back("key tap");
            if (Input::GetMouseButtonUp(0)) seen.push_back("release");
            if (Input::GetKey(Key::Space)) seen.push_back("space held");
        }
    };
    Engine engine;
    HeadlessHost host(engine);
    auto* j = CreateGameObject("j")->AddComponent<Jumper>();
    // The headless press is a tap within one frame: the pointer goes down and up at once, while
    // the key itself still reads as held during that Update.
    host.PressKey(Key::Space);
    host.PressKey(Key::Escape);  // no tap
    host.Step();
    EXPECT_EQ(j->seen,
              (std::vector<std::string>{"space down", "key tap", "space held", "release"}));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(EngineModules, ModulesRunInCreationOrderAndMayBeMadeInsideAHook) {
    // Static because the local classes below cannot use the function's ordinary local variables.
    static std::vector<std::string>* log = nullptr;
    std::vector<std::string> entries;
    log = &entries;
    struct Late : EngineModule {
        void OnInput() override { log->push_back("late input"); }
        ~Late() override { log->push_back("late gone"); }
    };
    struct Early : EngineModule {
        void OnInput() override {
            log->push_back("early input");
            // The second frame's call finds the module already there, so each frame logs one late
            // input and no second module appears.
            Engine::Current().Module<Late>();  // made during the loop over modules: runs at once
        }
        ~Early() override { log->push_back("early gone"); }
    };
    struct UsesModules : Component {
        void OnDestroy() override {
            // FindModule only looks, whereas Module would create the missing one and spoil the
            // check.
            log->push_back(Engine::Current().FindModule<Early>() ? "destroyed, modules alive"
                                                                 : "modules gone");
            // An effect spawned by a dying object at shutdown is destroyed too, still before
            // modules.
            CreateGameObject("effect")->AddComponent<UsesModulesToo>();
        }
        struct UsesModulesToo : Component {
            void OnDestroy() override {
                log->push_back(Engine::Current().FindModule<Late>()
                                   ? "effect destroyed, modules alive"
                                   : "late");
            }
        };
    };
    {
        Engine engine;
        engine.Module<Early>();
        CreateGameObject("user")->AddComponent<UsesModules>();
        engine.Frame(1.0 / 60);
        engine.Frame(1.0 / 60);
        EXPECT_EQ(entries, (std::vector<std::string>{"early input", "late input", "early input",
                                                     "late input"}));
        entries.clear();
    }
    // Objects go first, then the modules, the later-made one before the earlier.
    EXPECT_EQ(entries, (std::vector<std::string>{"destroyed, modules alive",
                                                 "effect destroyed, modules alive", "late gone",
                                                 "early gone"}));
    log = nullptr;
}

TEST(EngineObjects, CheckedHandlesEmptyWhenTheTargetIsDestroyed) {
    Engine engine;
    GameObject* parent = CreateGameObject("parent");
    GameObject* child = CreateGameObject("child", &parent->transform());
    auto* c = child->AddComponent<Clockwork>();
    Ref<GameObject> parentRef = parent->ref(), childRef = child->ref();
    Ref<Clockwork> compRef = c->ref<Clockwork>();
    Destroy(parent);
    EXPECT_EQ(childRef.Get(), child);  // deferred to the end of the frame
    EXPECT_TRUE(compRef);
    // After this frame the raw pointers to the parent, child and component are stale; only the
    // handles may still be asked.
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(compRef.Get(), nullptr);
    EXPECT_EQ(engine.objectCount(), 0u);
    EXPECT_EQ(FindObjectOfType<Clockwork>(), nullptr);
}

TEST(EngineModules, AFrameUnwoundByAModuleLeavesTheEngineUsable) {
    struct Faulty : EngineModule {
        bool fail = true;
        void OnFixedStep(float) override {
            // The flag is cleared before the throw, so the module fails exactly once and the last
            // frame of the test runs through. Throwing from a fixed step leaves the frame while
            // the delta time is the fixed one.
            if (std::exchange(fail, false)) throw std::runtime_error("device lost");
        }
    };
    Engine engine;
    engine.Module<Faulty>();
    auto* clock = CreateGameObject("clock")->AddComponent<Clockwork>();
    engine.RegisterScene("Next", [] {});
    EXPECT_THROW(engine.Frame(0.05), std::runtime_error);  // as the window host sees it
    EXPECT_EQ(Time::deltaTime(), 0.05f);                   // no longer inside a fixed step
    Ref<Clockwork> old = clock->ref<Clockwork>();
    engine.LoadSceneNow("Next");  // outside a frame again: at once
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Next");
    EXPECT_FALSE(old);
    engine.Frame(1.0 / 60);
}
