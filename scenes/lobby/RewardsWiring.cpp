// The artifacts' and quests' links with the rest of the lobby. The collection and the artifacts
// sit below the quests and the screen manager, so they reach them through these links.
#include "collection/WeaponShopManager.h"
#include "economy/SkillMgr.h"
#include "lobby/UIManager.h"
#include "rewards/QuestManager.h"
#include "scenes/lobby/CollectionWiring.h"
#include "scenes/lobby/RewardScreens.h"

namespace rb {

using namespace eng;

namespace {
void RaiseQuest(int quest) {
    if (QuestManager::instance) QuestManager::instance->QuestPointSet(quest);
}

// The sword manager follows a lobby artifact's level: the shop's discount (the prices at once
// after an enhancement), the seconds per summon point, the summon maximum.
void ApplyLobbyArtifact(int artifact, int level, bool reprice) {
    WeaponShopManager* w = WeaponShopManager::instance;
    if (!w) return;
    switch (artifact) {
        case SkillMgr::kArtifactDiscount:
            w->weaponSalePerLv = level;
            if (reprice) w->WeaponShopListSet();
            break;
        case SkillMgr::kArtifactSummonSec:
            w->SummonSecMaxSet();
            w->SummonPointBar();
            break;
        case SkillMgr::kArtifactSummonMax:
            w->SummonPointMaxSet();
            w->SummonPointBar();
            break;
        default:
            break;
    }
}
}  // namespace

void WireRewards(const ArtifactScreen& artifacts, const QuestScreen& quests,
                 CollectionParts& collection, UIManager& ui) {
    SkillMgr::Links& s = artifacts.manager->links;
    s.info = [](const std::string& t) {
        if (UIManager::instance) UIManager::instance->InfoScreenTextSet(t);
    };
    s.applyLobbyArtifact = ApplyLobbyArtifact;
    s.questPointSet = RaiseQuest;
    collection.collection.manager->links.questPointSet = RaiseQuest;
    quests.manager->questNew = ui.questNew;
}

}  // namespace rb
