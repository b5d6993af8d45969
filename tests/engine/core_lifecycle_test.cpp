// Lifecycle order, deferred destroy, activation rules and scene loads of the engine core.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"

using namespace eng;

namespace {

// Recorders and the tests' local components write to the running test's log through this pointer.
// The local ones don't check it for null, so they may log only while a LogFixture body runs.
std::vector<std::string>* g_log = nullptr;

// Writes one line for each hook call as id.Hook, such as "a.Awake". Since all recorders share one
// log, the order of its lines is the order of the calls across objects, and the tests compare
// whole logs to check it.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string name) : id(std::move(name)) {}
    void Say(const char* hook) {
        // The engine member is destroyed after TearDown has cleared g_log, so a hook that runs
        // during that teardown is dropped here.
        if (g_log) g_log->push_back(id + "." + hook);
    }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

struct LogFixture : ::testing::Test {
    // Declared before engine so that it outlives it.
    std::vector<std::string> log;
    Engine engine;
    HeadlessHost host{engine};
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
    size_t Count(const std::string& entry) const {
        return std::count(log.begin(), log.end(), entry);
    }
};

}  // namespace

TEST_F(LogFixture, HooksRunInTheDocumentedOrder) {
    GameObject* obj = CreateGameObject("a");
    obj->AddComponent<Recorder>("a");
    host.Step();
    obj->SetActive(false);
    // The object is already inactive, so OnDisable has run and the destroy adds OnDestroy alone;
    // the log below holds one OnDisable.
    Destroy(obj);
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                             "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LogFixture, ComponentsOfAnInactiveObjectWaitUntilItIsActivated) {
    GameObject* parent = CreateGameObject("parent");
    parent->SetActive(false);
    GameObject* child = CreateGameObject("child", &parent->transform());
    child->AddComponent<Recorder>("c");
    host.Step(3);
    EXPECT_TRUE(log.empty());
    // The child was active in itself all along; the parent's switch is what releases its Awake and
    // OnEnable.
    parent->SetActive(true);
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
    log.clear();
    // Switched off and on with no frame between: both hooks still run, on the spot, and the pair
    // is not merged into nothing.
    parent->SetActive(false);
    parent->SetActive(true);
    host.Step();
    // Awake and Start never run twice.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update"}));
}

TEST_F(LogFixture, DestroyTakesEffectAtTheEndOfTheFrame) {
    struct SelfDestroyer : Component {
        // A checked handle instead of a raw pointer: once the victim is gone Get gives null, so a
        // later Update would not touch it.
        Ref<GameObject> victim;
        void Update() override {
            if (auto* v = victim.Get()) {
                // This only asks for the destroy. The victim stays whole until the end of the
                // frame, so its name can still be read on the next line.
                Destroy(v);
                g_log->push_back(v->name + " still here");
            }
        }
    };
    GameObject* victim = CreateGameObject("victim");
    victim->AddComponent<Recorder>("v");
    GameObject* killer = CreateGameObject("killer");
    killer->AddComponent<SelfDestroyer>()->victim = victim->ref();
    Ref<GameObject> handle = victim->ref();
    host.Step();
    EXPECT_EQ(Count("victim still here"), 1u);
    EXPECT_EQ(Count("v.OnDestroy"), 1u);
    EXPECT_FALSE(handle);  // the checked handle sees the destroy
}

TEST_F(LogFixture, DisablingAComponentCallsOnDisableButKeepsItsObjectActive) {
    GameObject* obj = CreateGameObject("a");
    auto* r = obj->AddComponent<Recorder>("a");
    host.Step();
    log.clear();
    // Two frames follow, one disabled and one enabled again, yet the log holds a single Update.
    // Start is not repeated, as it ran in the first frame.
    r->SetEnabled(false);
    host.Step();
    r->SetEnabled(true);
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update"}));
}

TEST_F(LogFixture, SceneLoadReplacesEveryObjectExceptPersistentOnes) {
    struct LeavesDebris : Component {
        // Makes an object while the old scene is being taken down. It belongs to neither scene's
        // build, and the unload has to sweep it up as well.
        void OnDestroy() override { CreateGameObject("debris"); }
    };
    engine.RegisterScene("One", [] {
        CreateGameObject("one")->AddComponent<Recorder>("one");
        CreateGameObject("crate")->AddComponent<LeavesDebris>();
        GameObject* keep = CreateGameObject("keeper");
        keep->AddComponent<Recorder>("keep");
        DontDestroyOnLoad(keep);
    });
    engine.RegisterScene("Two", [] { CreateGameObject("two")->AddComponent<Recorder>("two"); });
    engine.LoadSceneNow("One");
    host.Step();
    log.clear();
    // Records a request that the next Step carries out at its frame end, where LoadSceneNow above
    // switched at once.
    SceneManager::LoadScene("Two");
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "One");  // deferred to the end of the frame
    host.Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Two");
    EXPECT_EQ(Count("one.OnDestroy"), 1u);
    EXPECT_EQ(Count("keep.OnDestroy"), 0u);
    EXPECT_EQ(Count("two.Awake"), 1u);
    EXPECT_NE(engine.Find("keeper"), nullptr);
    EXPECT_EQ(engine.Find("one"), nullptr);
    EXPECT_EQ(engine.Find("debris"), nullptr);  // spawned by the old scene as it went
    // The two left are "keeper", carried over, and "two", built by the new scene.
    EXPECT_EQ(engine.objectCount(), 2u);
}

TEST_F(LogFixture, SceneBuildAwakesInAddOrderAfterTheWholeSceneExists) {
    struct FindsOther : Component {
        void Awake() override {
            // "late" is created last in the build, so this finds it only if Awake is held back
            // until the builder has returned. Run inside AddComponent, it would log "missing
            // late".
            g_log->push_back(Engine::Current().Find("late") ? "found late" : "missing late");
        }
    };
    engine.RegisterScene("S", [] {
        CreateGameObject("early")->AddComponent<FindsOther>();
        CreateGameObject("first")->AddComponent<Recorder>("first");
        CreateGameObject("late")->AddComponent<Recorder>("second");
    });
    engine.LoadSceneNow("S");
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "found late");
    EXPECT_EQ(log[1], "first.Awake");
    EXPECT_EQ(log[3], "second.Awake");
    host.Step();
    EXPECT_LT(std::find(log.begin(), log.end(), "first.Start"),
              std::find(log.begin(), log.end(), "second.Start"));
}

TEST_F(LogFixture, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    CreateGameObject("bad")->AddComponent<Thrower>();
    CreateGameObject("good")->AddComponent<Recorder>("good");
    // The thrower was added first and throws in both frames. Two Updates of "good" show that
    // neither the rest of the pass nor the next frame is lost.
    host.Step(2);
    EXPECT_EQ(Count("good.Update"), 2u);
}

TEST_F(LogFixture, AnAwakeThatDeactivatesItsObjectHoldsBackTheRestOfTheHierarchy) {
    struct SwitchesOff : Component {
        // Runs in the middle of the activation that called it. The engine must notice the change
        // before it goes on to the next component or the child.
        void Awake() override { gameObject().SetActive(false); }
    };
    GameObject* obj = CreateGameObject("obj");
    // Inactive while it is filled, so the Awakes wait and then run together in the one activation
    // below; otherwise SwitchesOff would act before b and c exist.
    obj->SetActive(false);
    obj->AddComponent<SwitchesOff>();
    obj->AddComponent<Recorder>("b");
    CreateGameObject("child", &obj->transform())->AddComponent<Recorder>("c");
    obj->SetActive(true);  // the first Awake switches the object off again at once
    host.Step();
    EXPECT_FALSE(obj->activeSelf());
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    // SwitchesOff has had its Awake and does not get another, so this time the object stays on.
    obj->SetActive(true);
    host.Step();
    // Awake and OnEnable come as a pair for one component before the next is reached, the object's
    // own ahead of its child's. Starts then run as one pass and Updates as another.
    EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable",
                                             "b.Start", "c.Start", "b.Update", "c.Update"}));
}

TEST_F(LogFixture, AComponentDisabledBeforeItsObjectIsFirstActiveAwakesButNeitherEnablesNorStarts) {
    struct Case {
        const char* name;
        bool inSceneBuild;
    };
    for (const Case& k :
         {Case{"in a scene build", true}, Case{"under an inactive parent", false}}) {
        SCOPED_TRACE(k.name);
        log.clear();
        Recorder* r = nullptr;
        GameObject* parent = nullptr;
        auto build = [&] {
            parent = CreateGameObject("parent");
            // The two cases hold the hooks back in different ways, by the running build or by the
            // inactive parent. In both, the component is disabled before its object is first
            // active.
            if (!k.inSceneBuild) parent->SetActive(false);
            r = CreateGameObject("obj", &parent->transform())->AddComponent<Recorder>("r");
            r->SetEnabled(false);
        };
        if (k.inSceneBuild) {
            // The builder refers to r and parent of this loop round, so it must not be loaded
            // after the round ends.
            engine.RegisterScene("Build", build);
            engine.LoadSceneNow("Build");
        } else {
            build();
            parent->SetActive(true);
        }
        host.Step(2);
        // Awake needs just an active object; OnEnable and Start also need the component enabled.
        // Two frames pass without either.
        EXPECT_EQ(log, std::vector<std::string>{"r.Awake"});
        r->SetEnabled(true);
        host.Step();
        EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
        // Takes the child along, so no recorder from this round is left to log in the next. The
        // lines this adds are wiped by log.clear() at the top.
        Destroy(parent);
        host.Step();
    }
}

TEST_F(LogFixture, ASceneBuildThatSwitchesPersistentObjectsRunsTheirHooksAtOnce) {
    struct Pulse : Component {
        Routine Beat() {
            while (true) co_await NextFrame();
        }
    };
    GameObject* keeper = CreateGameObject("keeper");
    auto* rec = keeper->AddComponent<Recorder>("keep");
    auto* pulse = keeper->AddComponent<Pulse>();
    GameObject* spare = CreateGameObject("spare");  // persistent, never active yet
    spare->SetActive(false);
    spare->AddComponent<Recorder>("spare");
    DontDestroyOnLoad(keeper);
    DontDestroyOnLoad(spare);
    // Gets the keeper's Start and Update out of the way before the routine starts and the log is
    // cleared.
    host.Step();
    pulse->StartRoutine(pulse->Beat());
    engine.RegisterScene("Off", [&] {
        keeper->SetActive(false);
        spare->SetActive(true);
        // Marks the end of the builder, so the log shows which hooks ran during it and which
        // waited until after it.
        g_log->push_back("built");
    });
    engine.RegisterScene("On", [&] {
        keeper->SetActive(true);
        rec->SetEnabled(false);
        g_log->push_back("built");
    });
    log.clear();
    engine.LoadSceneNow("Off");
    EXPECT_EQ(engine.routines().runningCount(), 0u);  // deactivated: its routine ended
    // Switching off an object that is already awake runs its hook inside the builder. The spare
    // has not been awake yet, so its first Awake and OnEnable wait for the builder to end, as with
    // new objects.
    EXPECT_EQ(log, (std::vector<std::string>{"keep.OnDisable", "built", "spare.Awake",
                                             "spare.OnEnable"}));
    log.clear();
    engine.LoadSceneNow("On");
    // The keeper was awake before, so both switches take effect inside the builder, with no second
    // Awake.
    EXPECT_EQ(log, (std::vector<std::string>{"keep.OnEnable", "keep.OnDisable", "built"}));
}

TEST_F(LogFixture, ObjectsMadeInsideHooksGoThroughTheWholeLifecycle) {
    enum class From { Awake, Start, Update, LateUpdate, Routine, SceneBuild };
    struct Spawner : Component {
        From from;
        int made = 0;
        explicit Spawner(From f) : from(f) {}
        void Make() {
            // The old value is 0 on the first call, which goes on; later calls see 1 or more and
            // return. Without this, Update and LateUpdate would spawn an object in every frame.
            if (made++) return;
            CreateGameObject("spawned")->AddComponent<Recorder>("s");
            g_log->push_back("made");
        }
        Routine Later() {
            // Puts the spawn into a resumed routine instead of into the Start that launched it.
            co_await NextFrame();
            Make();
        }
        void Awake() override {
            if (from == From::Awake) Make();
        }
        void Start() override {
            if (from == From::Start) Make();
            if (from == From::Routine) StartRoutine(Later());
        }
        void Update() override {
            if (from == From::Update) Make();
        }
        void LateUpdate() override {
            if (from == From::LateUpdate) Make();
        }
    };
    engine.RegisterScene("Empty", [] {});
    // Outside a scene build, AddComponent runs Awake and OnEnable before it returns, so "made"
    // comes third. In a build they wait for the builder, which puts "made" first.
    const std::vector<std::string> awakeNow{"s.Awake", "s.OnEnable", "made"};
    const std::vector<std::string> afterBuild{"made", "s.Awake", "s.OnEnable"};
    for (From from : {From::Awake, From::Start, From::Update, From::LateUpdate, From::Routine,
                      From::SceneBuild}) {
        SCOPED_TRACE(static_cast<int>(from));
        log.clear();
        if (from == From::SceneBuild) {
            engine.RegisterScene("Spawn", [] {
                CreateGameObject("spawned")->AddComponent<Recorder>("s");
                g_log->push_back("made");
            });
            engine.LoadSceneNow("Spawn");
        } else {
            CreateGameObject("spawner")->AddComponent<Spawner>(from);
        }
        // Three frames cover the slowest case, the routine: Start launches it in frame 1, it
        // spawns in frame 2, and the new object's Start and Update are done by frame 3.
        host.Step(3);
        ASSERT_GE(log.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
                  from == From::SceneBuild ? afterBuild : awakeNow);
        EXPECT_EQ(log[3], "s.Start");
        EXPECT_EQ(log[4], "s.Update");
        // All three have been seen above, so a sum of 3 means that each ran exactly once.
        EXPECT_EQ(Count("s.Awake") + Count("s.OnEnable") + Count("s.Start"), 3u);
        // Removes the spawner and what it made, so the next round starts without them.
        engine.LoadSceneNow("Empty");
    }
}

TEST_F(LogFixture, HooksAreFoundThroughIntermediateClassesAndPrivateOverrides) {
    // The passes walk only the components whose class declares the hook; a class must not lose a
    // hook that it inherits from a base of its own or declares in a private section.
    struct Ticker : Component {
        void Update() override { g_log->push_back("tick"); }
    };
    struct InheritsTicker : Ticker {};
    class PrivateLate : public Component {
        void LateUpdate() override { g_log->push_back("late"); }
    };
    struct NoHooks : Component {
        void OnEnable() override { g_log->push_back("enabled"); }
    };
    EXPECT_EQ(Component::HooksOf<InheritsTicker>(), Component::kHookUpdate);
    // The mask leaves out OnEnable, yet that hook still runs, as "enabled" in the log below shows.
    // A 0 here keeps a component out of the per-frame passes, not out of its lifecycle.
    EXPECT_EQ(Component::HooksOf<NoHooks>(), 0);
    EXPECT_NE(Component::HooksOf<PrivateLate>() & Component::kHookLateUpdate, 0);
    GameObject* obj = CreateGameObject("obj");
    obj->AddComponent<InheritsTicker>();
    obj->AddComponent<NoHooks>();
    obj->AddComponent<PrivateLate>();
    host.Step(2);
    // Both frames finish the Updates before the LateUpdates; "enabled" appears once, from
    // AddComponent.
    EXPECT_EQ(log, (std::vector<std::string>{"enabled", "tick", "late", "tick", "late"}));
}

TEST_F(LogFixture, PendingStartsRunOnceInAddOrderWhateverTheSwitchingBeforeThem) {
    // b is switched off and on again before the first frame, c is made and destroyed in the same
    // Update (it is never started, and the engine keeps no pointer to it), and a's Start switches
    // on d, which starts in the next pass of the same frame, before the Updates.
    struct Starter : Recorder {
        Recorder* wake = nullptr;
        using Recorder::Recorder;
        void Start() override {
            Recorder::Start();
            // Enabling d in the middle of the start pass runs its OnEnable at once, which puts
            // that line between a.Start and b.Start.
            if (wake) wake->SetEnabled(true);
        }
    };
    struct Doomed : Component {
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            GameObject* c = CreateGameObject("c");
            c->AddComponent<Recorder>("c");
            // c has had Awake and OnEnable from AddComponent, but the start pass of this frame is
            // over. It is gone at the frame end, before its Start could come.
            Destroy(c);
        }
    };
    GameObject* obj = CreateGameObject("obj");
    // Added first, so its Update leads the frame even though its Start comes last.
    Recorder* d = obj->AddComponent<Recorder>("d");
    d->SetEnabled(false);
    obj->AddComponent<Starter>("a")->wake = d;
    Recorder* b = obj->AddComponent<Recorder>("b");
    b->SetEnabled(false);
    b->SetEnabled(true);
    obj->AddComponent<Doomed>();
    host.Step(2);
    // b was already waiting when a's Start enabled d, so b starts first and d follows in a further
    // pass. Updates go by add order, d, a, b, whatever the order of the Starts. The last three
    // lines are the second frame, which has no Starts left.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "d.Awake",    "d.OnEnable", "d.OnDisable", "a.Awake",     "a.OnEnable",
                       "b.Awake",    "b.OnEnable", "b.OnDisable", "b.OnEnable",  "a.Start",
                       "d.OnEnable", "b.Start",    "d.Start",     "d.Update",    "a.Update",
                       "b.Update",   "c.Awake",    "c.OnEnable",  "c.OnDisable", "c.OnDestroy",
                       "d.Update",   "a.Update",   "b.Update"}));
}

TEST_F(LogFixture, ReparentingUnderAnInactiveParentDisablesAndEndsRoutines) {
    struct Waiter : Component {
        Routine Forever() {
            while (true) co_await NextFrame();
        }
    };
    GameObject* closed = CreateGameObject("closed");
    closed->SetActive(false);
    GameObject* obj = CreateGameObject("obj");
    obj->AddComponent<Recorder>("r");
    auto* w = obj->AddComponent<Waiter>();
    host.Step();
    w->StartRoutine(w->Forever());
    log.clear();
    // The object's own active flag is not touched; the inactive parent is enough to disable its
    // components and end its routines, before any frame runs.
    obj->transform().SetParent(&closed->transform());
    EXPECT_EQ(log, std::vector<std::string>{"r.OnDisable"});
    EXPECT_EQ(engine.routines().runningCount(), 0u);
    host.Step();
    obj->transform().SetParent(nullptr);
    host.Step();
    // The frame under the closed parent adds no Update. Coming back out brings OnEnable but no
    // second Start.
    EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update"}));
}

TEST_F(LogFixture, DestroyHooksMayDestroyMoveAndCreateObjectsSafely) {
    struct Messy : Component {
        GameObject* other = nullptr;
        void OnDestroy() override {
            g_log->push_back("messy.OnDestroy");
            Destroy(other);          // another object: gone in the same frame
            Destroy(&gameObject());  // itself again: harmless
            // A child moved out and a child made during the destroy share its fate.
            transform().GetChild(0)->SetParent(nullptr);
            // The new child's parent is already being destroyed, so it has to go in the same
            // frame; the count of one late.OnDestroy below checks that.
            CreateGameObject("late", &transform())->AddComponent<Recorder>("late");
        }
    };
    GameObject* a = CreateGameObject("a");
    // The only child of a when the hook runs, so it is the one GetChild(0) moves out to the root.
    GameObject* moved = CreateGameObject("moved", &a->transform());
    moved->AddComponent<Recorder>("moved");
    GameObject* b = CreateGameObject("b");
    b->AddComponent<Recorder>("b");
    CreateGameObject("bystander");
    a->AddComponent<Messy>()->other = b;
    host.Step();
    // Taken before the destroy, since the raw pointer must not be used once the object is gone.
    Ref<GameObject> movedRef = moved->ref();
    Destroy(a);
    host.Step();
    EXPECT_EQ(Count("messy.OnDestroy"), 1u);
    EXPECT_EQ(Count("b.OnDestroy"), 1u);
    EXPECT_EQ(Count("moved.OnDestroy"), 1u);
    EXPECT_EQ(Count("late.OnDestroy"), 1u);
    EXPECT_FALSE(movedRef);
    ASSERT_EQ(engine.roots().size(), 1u);
    EXPECT_EQ(engine.roots()[0]->name, "bystander");
    EXPECT_EQ(engine.objectCount(), 1u);
}

TEST_F(LogFixture, AnObjectSwitchedOffAndOnByADestroyHookKeepsOneUpdateAFrame) {
    // A destroy batch takes its components out of the per-hook lists in one sweep at its end;
    // a survivor that leaves and comes back inside the batch must neither vanish nor double.
    struct Toggler : Component {
        GameObject* other = nullptr;
        // In one destroy batch this takes the survivor out of the active objects, and OnDestroy
        // brings it back before the batch has ended.
        void OnDisable() override { other->SetActive(false); }
        void OnDestroy() override { other->SetActive(true); }
    };
    GameObject* survivor = CreateGameObject("survivor");
    survivor->AddComponent<Recorder>("survivor");
    std::vector<GameObject*> doomed;
    for (int i = 0; i < 3; ++i) {
        doomed.push_back(CreateGameObject("doomed"));
        doomed.back()->AddComponent<Recorder>("doomed");
    }
    // The toggler sits on the middle of the three, so the batch has another object to destroy on
    // either side of it.
    doomed[1]->AddComponent<Toggler>()->other = survivor;
    host.Step();
    for (GameObject* d : doomed) Destroy(d);
    host.Step();
    log.clear();
    host.Step(3);
    // One Update for each of the three frames. A survivor lost from the list would give 0, and one
    // listed twice would give 6.
    EXPECT_EQ(Count("survivor.Update"), 3u);
    EXPECT_EQ(Count("doomed.Update"), 0u);
    EXPECT_EQ(engine.objectCount(), 1u);
}

TEST_F(LogFixture, LoadSceneTwiceInAFrameLoadsOnlyTheLast) {
    int builtB = 0, builtC = 0;
    engine.RegisterScene("B", [&] { ++builtB; });
    engine.RegisterScene("C", [&] { ++builtC; });
    SceneManager::LoadScene("B");
    // Replaces the pending request, so B's builder does not run at all and no scene is loaded just
    // to be dropped.
    SceneManager::LoadScene("C");
    host.Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "C");
    EXPECT_EQ(builtB, 0);
    EXPECT_EQ(builtC, 1);
    host.Step();
    EXPECT_EQ(builtC, 1);  // the request was used up
}

TEST_F(LogFixture, ALoadAskedForDuringALoadWaitsForTheNextFrameEnd) {
    struct LoadsOnDestroy : Component {
        std::string next;
        void OnDestroy() override { SceneManager::LoadScene(next); }
    };
    struct Case {
        const char* name;
        bool fromBuild;  // else from an OnDestroy of the scene being left
    };
    engine.RegisterScene("Target", [] { CreateGameObject("target"); });
    engine.RegisterScene("FromBuild", [] { SceneManager::LoadScene("Target"); });
    engine.RegisterScene(
        "Leaves", [] { CreateGameObject("x")->AddComponent<LoadsOnDestroy>()->next = "Target"; });
    engine.RegisterScene("Plain", [] {});
    for (const Case& k :
         {Case{"from a scene build", true}, Case{"from OnDestroy while unloading", false}}) {
        SCOPED_TRACE(k.name);
        engine.LoadSceneNow(k.fromBuild ? "Plain" : "Leaves");
        host.Step();
        // The load at the end of the next frame triggers a second request: from the FromBuild
        // builder in one case, from x's OnDestroy as Leaves is unloaded in the other.
        SceneManager::LoadScene(k.fromBuild ? "FromBuild" : "Plain");
        host.Step();
        // The scene asked for first stands for a whole frame. The second request is neither run
        // inside the first load nor wiped out when that load finishes.
        EXPECT_EQ(SceneManager::GetActiveSceneName(), k.fromBuild ? "FromBuild" : "Plain");
        host.Step();
        EXPECT_EQ(SceneManager::GetActiveSceneName(), "Target");
        EXPECT_NE(engine.Find("target"), nullptr);
    }
    // An OnDestroy in an ordinary frame asks in time for this frame's load.
    engine.LoadSceneNow("Leaves");
    Destroy(engine.Find("x"));
    // Destroys are carried out before the scene load at the frame end, so a request made in
    // OnDestroy is met by this one Step.
    host.Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Target");
}

TEST(Transform, WorldPositionFollowsParentsAndSiblingOrderIsKept) {
    Engine engine;
    GameObject* root = CreateGameObject("root");
    root->transform().SetLocalPosition({10, 0, 0});
    root->transform().SetLocalScale({2, 2, 1});
    GameObject* a = CreateGameObject("a", &root->transform());
    GameObject* b = CreateGameObject("b", &root->transform());
    a->transform().SetLocalPosition({1, 1, 0});
    // The parent's scale applies before its position is added: 10 + 2 * 1 = 12 for x, and 0 + 2 *
    // 1 = 2 for y.
    EXPECT_FLOAT_EQ(a->transform().position().x, 12);
    EXPECT_FLOAT_EQ(a->transform().position().y, 2);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(root->transform().GetChild(0), &b->transform());
    EXPECT_EQ(root->transform().GetChild(1), &a->transform());
    // Re-parenting keeps the world position by default.
    a->transform().SetParent(nullptr);
    // To stay at x 12 without the parent, the local position has to change from 1 to 12.
    EXPECT_FLOAT_EQ(a->transform().position().x, 12);
    EXPECT_EQ(root->transform().childCount(), 1);
    // Re-parenting under an inactive parent deactivates the hierarchy.
    root->SetActive(false);
    a->transform().SetParent(&root->transform());
    EXPECT_FALSE(a->activeInHierarchy());
}

TEST(RandomRange, IntegerUpperBoundIsExcludedAndEqualBoundsGiveThatValue) {
    Random::InitState(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        // The bounds checks alone would pass for a generator that gives nothing but 1 and 2; this
        // shows that the lower bound is reached.
        sawLow |= v == 0;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        // Unlike the integer form, the float range may return its upper bound.
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    // Excluding the upper bound would leave no value here, so equal bounds are a case of their
    // own.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(0, 0), 0);
    Random::InitState(42);
    // The wide range matters: with few possible values, two unrelated draws could match by chance
    // and hide a seed that has no effect.
    int first = Random::Range(0, 1000000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}
