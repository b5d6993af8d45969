/*
 * Copies the saved artifact levels into plain integer fields when a scene starts, and loads the
 * lobby or game scene on request. Awake claims the shared instance, Start fills the fields through
 * a table that maps an artifact's number to its member, and OnDestroy gives the instance up. Code
 * that reads the levels must run after Start, since the fields hold 0 until then.
 */
#include "core/LoadinManager.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cassert>

#include "core/ArtifactLevels.h"
#include "core/BigInt.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneNames.h"
#include "core/SceneSingleton.h"
#include "core/WriteJson.h"

namespace rb {

using namespace eng;

LoadinManager* LoadinManager::instance = nullptr;

namespace {
// Field of artifact n, in the order of the "SkillLevel" indices.
constexpr std::array<int32_t LoadinManager::*, LoadinManager::kArtifactCount> kArtifactFields = {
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
}  // namespace

// Returns a reference so that Start can assign through it; n = 9 gives mon_Gold_Recv. The assert
// is gone when NDEBUG is defined, so callers must keep n within 0..19.
int32_t& LoadinManager::ArtifactLevel(int n) {
    assert(n >= 0 && n < kArtifactCount);
    return this->*kArtifactFields[static_cast<size_t>(n)];
}

void LoadinManager::Awake() {
    // Remembered for Start, which skips loading in a holder that lost the claim.
    duplicate_ = !ClaimInstance(instance, *this);
}

void LoadinManager::Start() {
    if (duplicate_) return;
    if (!WriteJson::instance) {
        spdlog::error("BOOT: LoadinManager started without a save store; artifact levels stay 0");
        return;
    }
    // A level outside the artifact's range (a damaged or edited save) plays as its nearest end.
    for (int n = 0; n < kArtifactCount; ++n)
        ArtifactLevel(n) = ArtifactLevels::Clamp(n, Saved::Big(SaveKeys::SkillLevel(n)));
}

void LoadinManager::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void LoadinManager::LoadingLobby() {
    SceneManager::LoadScene(SceneNames::Lobby);
}

void LoadinManager::LoadingGame() {
    SceneManager::LoadScene(SceneNames::Game);
}

}  // namespace rb
