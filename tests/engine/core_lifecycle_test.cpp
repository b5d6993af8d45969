// Lifecycle order, deferred destroy, activation rules and scene loads of the engine core.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"

using namespace eng;

namespace {

std::vector<std::string>* g_log = nullptr;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string name) : id(std::move(name)) {}
    void Say(const char* hook) {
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
    std::vector<std::string> log;
    Engine engine;
    HeadlessHost host{engine};
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
    size_t Count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }
};

}  // namespace

TEST_F(LogFixture, HooksRunInTheDocumentedOrder) {
    GameObject* obj = CreateGameObject("a");
    obj->AddComponent<Recorder>("a");
    host.Step();
    obj->SetActive(false);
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
    parent->SetActive(true);
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
    log.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    host.Step();
    // Awake and Start never run twice.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update"}));
}

TEST_F(LogFixture, DestroyTakesEffectAtTheEndOfTheFrame) {
    struct SelfDestroyer : Component {
        Ref<GameObject> victim;
        void Update() override {
            if (auto* v = victim.Get()) {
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
    r->SetEnabled(false);
    host.Step();
    r->SetEnabled(true);
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update"}));
}

TEST_F(LogFixture, SceneLoadReplacesEveryObjectExceptPersistentOnes) {
    engine.RegisterScene("One", [] {
        CreateGameObject("one")->AddComponent<Recorder>("one");
        GameObject* keep = CreateGameObject("keeper");
        keep->AddComponent<Recorder>("keep");
        DontDestroyOnLoad(keep);
    });
    engine.RegisterScene("Two", [] {
        CreateGameObject("two")->AddComponent<Recorder>("two");
    });
    engine.LoadSceneNow("One");
    host.Step();
    log.clear();
    SceneManager::LoadScene("Two");
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "One");  // deferred to the end of the frame
    host.Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Two");
    EXPECT_EQ(Count("one.OnDestroy"), 1u);
    EXPECT_EQ(Count("keep.OnDestroy"), 0u);
    EXPECT_EQ(Count("two.Awake"), 1u);
    EXPECT_NE(engine.Find("keeper"), nullptr);
    EXPECT_EQ(engine.Find("one"), nullptr);
}

TEST_F(LogFixture, SceneBuildAwakesInAddOrderAfterTheWholeSceneExists) {
    struct FindsOther : Component {
        void Awake() override {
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
    EXPECT_LT(std::find(log.begin(), log.end(), "first.Start"), std::find(log.begin(), log.end(), "second.Start"));
}

TEST_F(LogFixture, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    CreateGameObject("bad")->AddComponent<Thrower>();
    CreateGameObject("good")->AddComponent<Recorder>("good");
    host.Step(2);
    EXPECT_EQ(Count("good.Update"), 2u);
}

TEST(Transform, WorldPositionFollowsParentsAndSiblingOrderIsKept) {
    Engine engine;
    GameObject* root = CreateGameObject("root");
    root->transform().localPosition = {10, 0, 0};
    root->transform().localScale = {2, 2, 1};
    GameObject* a = CreateGameObject("a", &root->transform());
    GameObject* b = CreateGameObject("b", &root->transform());
    a->transform().localPosition = {1, 1, 0};
    EXPECT_FLOAT_EQ(a->transform().position().x, 12);
    EXPECT_FLOAT_EQ(a->transform().position().y, 2);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(root->transform().GetChild(0), &b->transform());
    EXPECT_EQ(root->transform().GetChild(1), &a->transform());
    // Re-parenting keeps the world position by default.
    a->transform().SetParent(nullptr);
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
        sawLow |= v == 0;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(0, 0), 0);
    Random::InitState(42);
    int first = Random::Range(0, 1000000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}
