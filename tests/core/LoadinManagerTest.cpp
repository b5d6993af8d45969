/*
 * Checks how LoadinManager takes artifact levels out of the WriteJson store and how it behaves as
 * a single holder bound to its scene. The store has to exist and hold its levels before
 * StartManager runs, because the fields are filled when the holder starts and a later write does
 * not reach them. The scene test registers both scenes first, then runs one frame after each
 * request before it looks at the active scene.
 */
#include <gtest/gtest.h>

#include <limits>

#include "StoreTestSupport.h"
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
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::SkillLevel(15), 10);
    store->SetBigInt(SaveKeys::SkillLevel(0), 3);
    store->SetBigInt(SaveKeys::SkillLevel(7), 42);
    store->SetBigInt(SaveKeys::SkillLevel(19), 99);
    store->SetBigInt(SaveKeys::SkillLevel(9), BigInt("100000000000000000000"));  // saturates
    LoadinManager* mgr = StartManager(*engine);
    EXPECT_EQ(mgr->hpMax_Recv, 10);
    EXPECT_EQ(mgr->e_AtkUp_Recv, 3);
    EXPECT_EQ(mgr->f_Respon_Recv, 42);
    EXPECT_EQ(mgr->invincibility_Item_Recv, 99);
    EXPECT_EQ(mgr->mon_Gold_Recv, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(mgr->potion_Recv, 0);
    // Addresses are compared here, so ArtifactLevel has to return a reference to the field itself;
    // an equal copy would fail.
    EXPECT_EQ(&mgr->ArtifactLevel(15), &mgr->hpMax_Recv);
    EXPECT_EQ(&mgr->ArtifactLevel(12), &mgr->saleWeaponShop_Recv);
}

TEST_F(StoreFixture, ASecondLoadinManagerRemovesItselfAndTheFirstKeepsItsValues) {
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::SkillLevel(15), 10);
    LoadinManager* first = StartManager(*engine);
    // Written after the first holder started: a reread or a takeover by the second one would show
    // 20 in hpMax_Recv instead of 10.
    store->SetBigInt(SaveKeys::SkillLevel(15), 20);
    eng::GameObject* secondObj = eng::CreateGameObject("LoadinManager2");
    secondObj->AddComponent<LoadinManager>();
    // No frame has run yet, so the duplicate has to mark itself for removal while AddComponent is
    // still running.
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
