#include <gtest/gtest.h>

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
    for (int n = 0; n < LoadinManager::kArtifactCount; ++n)
        EXPECT_EQ(mgr->ArtifactLevel(n), 0) << n;
    // The two defaults differ, 1 and 0, so clearing every field to zero would not give a correct
    // fresh state.
    EXPECT_EQ(mgr->clothOptionAtkdUp, 1);
    EXPECT_EQ(mgr->clothOptionGoldUp, 0);
}

TEST_F(StoreFixture, EachArtifactLevelIsReadFromItsOwnKeyIntoTheFieldTheRunReads) {
    // Artifact n at level 20 + n (within every artifact's range), so a field read from the wrong
    // key, or two artifacts sharing one field, shows.
    WriteJson* store = CreateStore();
    for (int n = 0; n < LoadinManager::kArtifactCount; ++n)
        store->SetBigInt(SaveKeys::SkillLevel(n), 20 + n);
    LoadinManager* mgr = StartManager(*engine);
    for (int n = 0; n < LoadinManager::kArtifactCount; ++n)
        EXPECT_EQ(mgr->ArtifactLevel(n), 20 + n) << "artifact " << n;

    // The artifact numbers of saved games: the equipped sword's...
    EXPECT_EQ(mgr->e_AtkUp_Recv, 20);
    EXPECT_EQ(mgr->e_CriPerUp_Recv, 21);
    EXPECT_EQ(mgr->e_CriDemUp_Recv, 22);
    EXPECT_EQ(mgr->e_SpeedUp_Recv, 23);
    // ...the flying swords'...
    EXPECT_EQ(mgr->f_AtkUp_Recv, 24);
    EXPECT_EQ(mgr->f_CriPerUp_Recv, 25);
    EXPECT_EQ(mgr->f_CriDemUp_Recv, 26);
    EXPECT_EQ(mgr->f_Respon_Recv, 27);
    EXPECT_EQ(mgr->f_Durability_Recv, 28);
    // ...gold...
    EXPECT_EQ(mgr->mon_Gold_Recv, 29);
    EXPECT_EQ(mgr->treasure_Gold_Recv, 30);
    EXPECT_EQ(mgr->bonus_Gold_Recv, 31);
    // ...the lobby's shop and summons...
    EXPECT_EQ(mgr->saleWeaponShop_Recv, 32);
    EXPECT_EQ(mgr->recoverSummon_Recv, 33);
    EXPECT_EQ(mgr->energyMaxSummon_Recv, 34);
    // ...and the girl's health and items.
    EXPECT_EQ(mgr->hpMax_Recv, 35);
    EXPECT_EQ(mgr->potion_Recv, 36);
    EXPECT_EQ(mgr->magnet_Item_Recv, 37);
    EXPECT_EQ(mgr->prophecy_Item_Recv, 38);
    EXPECT_EQ(mgr->invincibility_Item_Recv, 39);
}

TEST_F(StoreFixture, ArtifactLevelsOutsideTheirRangeReadAsItsNearestEnd) {
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::SkillLevel(9), BigInt("100000000000000000000"));
    store->SetBigInt(SaveKeys::SkillLevel(10), BigInt("-100000000000000000000"));
    store->SetBigInt(SaveKeys::SkillLevel(8), 50);   // one past its maximum of 49
    store->SetBigInt(SaveKeys::SkillLevel(15), 99);  // its maximum stays
    LoadinManager* mgr = StartManager(*engine);
    EXPECT_EQ(mgr->mon_Gold_Recv, 99);
    EXPECT_EQ(mgr->treasure_Gold_Recv, 0);
    EXPECT_EQ(mgr->f_Durability_Recv, 49);
    EXPECT_EQ(mgr->hpMax_Recv, 99);
    EXPECT_EQ(store->GetBigInt(SaveKeys::SkillLevel(8)), 50) << "the save is not rewritten";
}

TEST_F(StoreFixture, ASecondLoadinManagerRemovesItselfAndTheFirstKeepsItsValues) {
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::SkillLevel(15), 10);
    LoadinManager* first = StartManager(*engine);
    // Changed only after the first holder has read 10, so a second read would be visible as 20.
    store->SetBigInt(SaveKeys::SkillLevel(15), 20);
    eng::GameObject* secondObj = eng::CreateGameObject("LoadinManager2");
    secondObj->AddComponent<LoadinManager>();
    // Checked before the next frame: the duplicate has to give way during AddComponent, before its
    // own Start could run.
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
    // The Game scene built here has no holder of its own, so one is added by hand. LoadingLobby is
    // called before any frame has run on it, so it must not depend on Start.
    engine->Find("gameMarker")->AddComponent<LoadinManager>()->LoadingLobby();
    engine->Frame(1.0 / 60);
    EXPECT_EQ(engine->activeSceneName(), "Lobby");
}

}  // namespace
}  // namespace rb
