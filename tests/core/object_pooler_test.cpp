/*
 * Runs an engine by hand, frame by frame, to pin down how pooled objects are made, handed out,
 * given back and switched off after a delay. In the pool tests a copy is taken by setting it
 * active and given back by setting it inactive, so the pool's answer depends on the state the test
 * left the copies in. The pool fills during the frame run by MakePool, so its list is looked at
 * after that call. The later tests let game time pass by running frames, and the last one follows
 * the static effect pool instance from creation to destruction.
 */
#include <gtest/gtest.h>

#include "core/DestroySelf.h"
#include "core/EffectObjPool.h"
#include "core/ObjectPooler.h"
#include "engine/Engine.h"

namespace rb {
namespace {

using eng::Engine;
using eng::GameObject;

// Sixty frames make one second, so a wait of 0.9 seconds is 54 frames.
constexpr double kFrame = 1.0 / 60;

// A pool of plain objects named "copy", started by one frame.
struct PoolFixture : ::testing::Test {
    Engine engine;
    // Counts calls of the factory, which lets a test tell a reused copy from a newly made one.
    int made = 0;
    ObjectPooler* pool = nullptr;

    // The factory and the amount must be set before the frame, because the pool fills itself in
    // Start, and that frame runs it. The factory captures the fixture, so the copies it makes are
    // counted in made.
    ObjectPooler* MakePool(int amount) {
        GameObject* holder = eng::CreateGameObject("pool");
        ObjectPooler* p = holder->AddComponent<ObjectPooler>();
        p->pooledObject = [this](eng::Transform* parent) {
            ++made;
            return eng::CreateGameObject("copy", parent);
        };
        p->pooledAmount = amount;
        engine.Frame(kFrame);  // Start
        return p;
    }
};

TEST_F(PoolFixture, StartMakesInactiveCopiesInCreationOrder) {
    pool = MakePool(3);
    ASSERT_EQ(pool->pooledObjects.size(), 3u);
    for (auto& ref : pool->pooledObjects) EXPECT_FALSE(ref->activeSelf());
    EXPECT_EQ(pool->GetPooledObject(), pool->pooledObjects[0].Get());
    // The request above found a free copy, so no fourth one was made.
    EXPECT_EQ(made, 3);
}

TEST_F(PoolFixture, AnEmptyPoolGrowsOnDemandAndNeverShrinks) {
    pool = MakePool(0);
    EXPECT_TRUE(pool->pooledObjects.empty());
    // No copy exists yet, so the request itself calls the factory and adds the result to the list.
    GameObject* first = pool->GetPooledObject();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->pooledObjects.size(), 1u);

    // Activating the copy is what marks it as taken; without this the next request would return it
    // again.
    first->SetActive(true);
    GameObject* second = pool->GetPooledObject();
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->pooledObjects.size(), 2u);

    first->SetActive(false);  // given back: reused, no new copy
    EXPECT_EQ(pool->GetPooledObject(), first);
    EXPECT_EQ(made, 2);
}

TEST_F(PoolFixture, FillToTopsUpWithInactiveCopiesAndNeverShrinks) {
    pool = MakePool(2);
    GameObject* inUse = pool->GetPooledObject();
    inUse->SetActive(true);
    pool->FillTo(5);  // counts every copy, the one in use too
    ASSERT_EQ(pool->pooledObjects.size(), 5u);
    EXPECT_EQ(made, 5);
    // Index 0 is the copy in use, so the check for inactive ones starts at 1.
    for (size_t i = 1; i < pool->pooledObjects.size(); ++i)
        EXPECT_FALSE(pool->pooledObjects[i]->activeSelf()) << i;
    // Five copies are more than the three asked for, so nothing is made or removed.
    pool->FillTo(3);
    EXPECT_EQ(pool->pooledObjects.size(), 5u);
    EXPECT_EQ(made, 5);
}

TEST_F(PoolFixture, TheEarliestFreeCopyIsReusedFirst) {
    pool = MakePool(4);
    for (auto& ref : pool->pooledObjects) ref->SetActive(true);
    // Copy 3 is freed before copy 1, which shows that the place in the list decides and not the
    // order of return.
    pool->pooledObjects[3]->SetActive(false);
    pool->pooledObjects[1]->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject(), pool->pooledObjects[1].Get());
}

// A request reserves nothing: a caller has to activate the copy before asking for another.
TEST_F(PoolFixture, TwoRequestsWithoutActivatingReturnTheSameObject) {
    pool = MakePool(0);
    GameObject* a = pool->GetPooledObject();
    GameObject* b = pool->GetPooledObject();
    EXPECT_EQ(a, b);
    EXPECT_EQ(pool->pooledObjects.size(), 1u);
}

TEST_F(PoolFixture, ACopyUnderAnInactiveParentCountsAsFree) {
    pool = MakePool(1);
    GameObject* copy = pool->pooledObjects[0].Get();
    GameObject* parent = eng::CreateGameObject("parent");
    copy->transform().SetParent(&parent->transform(), false);
    // The copy's own flag is on, and it is inactive through its parent alone. A pool that looked
    // at activeSelf would find no free copy here and make a second.
    copy->SetActive(true);
    parent->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject(), copy);
}

TEST_F(PoolFixture, ADestroyedCopyIsSkipped) {
    pool = MakePool(2);
    eng::Destroy(pool->pooledObjects[0].Get());
    // The frame carries out the destruction. The dead entry keeps its place in the list, so the
    // size stays 2 and the other copy is still at index 1.
    engine.Frame(kFrame);
    EXPECT_EQ(pool->pooledObjects.size(), 2u);
    EXPECT_EQ(pool->GetPooledObject(), pool->pooledObjects[1].Get());
}

// --- DestroySelf ---

struct DestroySelfFixture : ::testing::Test {
    Engine engine;
    GameObject* obj = nullptr;
    DestroySelf* self = nullptr;
    void SetUp() override {
        obj = eng::CreateGameObject("effect");
        self = obj->AddComponent<DestroySelf>();
        engine.Frame(kFrame);
    }
    void RunSeconds(double s) {
        // The added 0.5 rounds to the nearest frame; a quotient just under a whole number would
        // otherwise lose one.
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) engine.Frame(kFrame);
    }
};

TEST_F(DestroySelfFixture, DeactivatesItselfAndItsTarget) {
    GameObject* target = eng::CreateGameObject("target");
    self->targetObj = target->ref();
    self->TargetDestroyObj();
    EXPECT_FALSE(target->activeSelf());
    EXPECT_TRUE(obj->activeSelf());
    self->DestroyThisObj();
    EXPECT_FALSE(obj->activeSelf());

    eng::Destroy(target);
    engine.Frame(kFrame);
    self->TargetDestroyObj();  // a target that is gone is ignored
}

TEST_F(DestroySelfFixture, DestroyWaitSecDeactivatesAfterTheWait) {
    self->DestroyWaitSec(1.0f);
    // 54 frames fall short of the 60 in the wait; the 12 more below bring the total to 66 and past
    // it.
    RunSeconds(0.9);
    EXPECT_TRUE(obj->activeSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(DestroySelfFixture, DestroyWaitSecIsDroppedWhenTheObjectWasDeactivatedFirst) {
    self->DestroyWaitSec(1.0f);
    RunSeconds(0.5);
    obj->SetActive(false);  // collected early: back in its pool
    obj->SetActive(true);   // handed out again
    // 1.5 seconds have now passed since the call. A wait that outlived the deactivation would have
    // switched the object off under its new user.
    RunSeconds(1.0);
    EXPECT_TRUE(obj->activeSelf());
}

TEST_F(DestroySelfFixture, DestroyWaitSecWaitsOnGameTime) {
    self->DestroyWaitSec(0.5f);
    engine.time().timeScale = 0;
    // 120 frames at time scale 0 use up none of the wait, so the 0.6 seconds after it must cover
    // the full 0.5.
    RunSeconds(2.0);
    EXPECT_TRUE(obj->activeSelf());
    engine.time().timeScale = 1;
    RunSeconds(0.6);
    EXPECT_FALSE(obj->activeSelf());
}

// --- EffectObjPool ---

TEST(EffectObjPool, ASecondHolderRemovesItselfAndTheFirstStays) {
    Engine engine;
    GameObject* firstObj = eng::CreateGameObject("effects");
    EffectObjPool* first = firstObj->AddComponent<EffectObjPool>();
    GameObject* secondObj = eng::CreateGameObject("effects2");
    secondObj->AddComponent<EffectObjPool>();
    EXPECT_EQ(EffectObjPool::instance, first);
    // The second holder is marked as soon as its component is added, before a frame has run.
    EXPECT_TRUE(secondObj->isPendingDestroy());
    engine.Frame(kFrame);
    EXPECT_EQ(EffectObjPool::instance, first);

    eng::Destroy(firstObj);
    engine.Frame(kFrame);
    // The static pointer is cleared along with its holder, so it does not dangle once the object
    // is gone.
    EXPECT_EQ(EffectObjPool::instance, nullptr);
}

}  // namespace
}  // namespace rb
