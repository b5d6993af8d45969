#include <gtest/gtest.h>

#include <limits>

#include "StoreFixture.h"
#include "core/LoadinManager.h"
#include "core/SaveKeys.h"

namespace rb {
namespace {

using test::StoreFixture;

// The store first, then the holder, as a scene adds them; one frame runs Start.
LoadinManager* StartManager(eng::Engine& engine) {
    auto* mgr = eng::CreateGameObject("LoadinManager")->AddComponent<LoadinManager>();
    engine.Frame(1.0 / 60);
    return mgr;
}

TEST_F(StoreFixture, AFreshGameHasNoArtifactLevelsAndPlainCostumeOptions) {
    CreateStore();
    LoadinManager* mgr = StartManager(*engine);
    for (int n = 0; n < LoadinManager::kArtifactCount; ++n) EXPECT_EQ(mgr->ArtifactLevel(n), 0) << n;
    EXPECT_EQ(mgr->clothOptionAtkdUp, 1);
    EXPECT_EQ(mgr->clothOptionGoldUp, 0);
}

TEST_F(StoreFixture, ArtifactLevelsAreReadIntoTheirFields) {
    // Artifact n at level 100 + n, so any field read from the wrong key shows.
    WriteJson* store = CreateStore();
    for (int n = 0; n < LoadinManager::kArtifactCount; ++n)
        store->SetBigInt(SaveKeys::SkillLevel(n), 100 + n);
    LoadinManager* mgr = StartManager(*engine);
    const int32_t LoadinManager::*byArtifact[] = {
        &LoadinManager::e_AtkUp_Recv,         &LoadinManager::e_CriPerUp_Recv,
        &LoadinManager::e_CriDemUp_Recv,      &LoadinManager::e_SpeedUp_Recv,
        &LoadinManager::f_AtkUp_Recv,         &LoadinManager::f_CriPerUp_Recv,
        &LoadinManager::f_CriDemUp_Recv,      &LoadinManager::f_Respon_Recv,
        &LoadinManager::f_Durability_Recv,    &LoadinManager::mon_Gold_Recv,
        &LoadinManager::treasure_Gold_Recv,   &LoadinManager::bonus_Gold_Recv,
        &LoadinManager::saleWeaponShop_Recv,  &LoadinManager::recoverSummon_Recv,
        &LoadinManager::energyMaxSummon_Recv, &LoadinManager::hpMax_Recv,
        &LoadinManager::potion_Recv,          &LoadinManager::magnet_Item_Recv,
        &LoadinManager::prophecy_Item_Recv,   &LoadinManager::invincibility_Item_Recv,
    };
    for (int n = 0; n < LoadinManager::kArtifactCount; ++n)
        EXPECT_EQ(mgr->*byArtifact[n], 100 + n) << "artifact " << n;
}

TEST_F(StoreFixture, ArtifactLevelsBeyondTheIntegerRangeSaturate) {
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::SkillLevel(9), BigInt("100000000000000000000"));
    store->SetBigInt(SaveKeys::SkillLevel(10), BigInt("-100000000000000000000"));
    LoadinManager* mgr = StartManager(*engine);
    EXPECT_EQ(mgr->mon_Gold_Recv, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(mgr->treasure_Gold_Recv, std::numeric_limits<int32_t>::min());
}

TEST_F(StoreFixture, ASecondLoadinManagerRemovesItselfAndTheFirstKeepsItsValues) {
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::SkillLevel(15), 10);
    LoadinManager* first = StartManager(*engine);
    store->SetBigInt(SaveKeys::SkillLevel(15), 20);
    eng::GameObject* secondObj = eng::CreateGameObject("LoadinManager2");
    secondObj->AddComponent<LoadinManager>();
    EXPECT_TRUE(secondObj->isPendingDestroy());
    engine->Frame(1.0 / 60);
    EXPECT_EQ(LoadinManager::instance, first);
    EXPECT_EQ(first->hpMax_Recv, 10);
}

TEST_F(StoreFixture, LoadinManagerChangesScenes) {
    engine->RegisterScene("Lobby", [] { eng::CreateGameObject("lobbyMarker"); });
    engine->RegisterScene("Game", [] { eng::CreateGameObject("gameMarker"); });
    CreateStore();
    LoadinManager* mgr = StartManager(*engine);
    mgr->LoadingGame();
    engine->Frame(1.0 / 60);
    EXPECT_EQ(engine->activeSceneName(), "Game");
    EXPECT_EQ(LoadinManager::instance, nullptr);  // it lived in the old scene
    engine->Find("gameMarker")->AddComponent<LoadinManager>()->LoadingLobby();
    engine->Frame(1.0 / 60);
    EXPECT_EQ(engine->activeSceneName(), "Lobby");
}

}  // namespace
}  // namespace rb
