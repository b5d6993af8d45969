#pragma once
// The contents of the lobby's artifact and quest screens, one builder per file in this folder
// (ArtifactScreen.cpp, QuestScreen.cpp), built into the frames the economy gates made, and the
// wiring of their links with the rest of the lobby (RewardsWiring.cpp).
#include "engine/Engine.h"
#include "scenes/lobby/LobbyScreens.h"

namespace eng {
class Text;
class UIImage;
}  // namespace eng

namespace rb {

class QuestManager;
class SkillMgr;
class UIManager;
struct CollectionParts;

// --- artifacts (ArtifactScreen.cpp) ---
struct ArtifactScreen {
    SkillMgr* manager = nullptr;
    eng::GameObject* grid = nullptr;    ///< SkillslotPanel: the twenty slots
    eng::GameObject* detail = nullptr;  ///< skillTextScreen
    ui::MadeButton enhance;             ///< the enhance button
};
/// The artifact manager (with its picture table and database) and the screen's grid and detail
/// panel inside `frame`'s box.
ArtifactScreen BuildArtifactScreen(const ui::Screen& frame);

// --- quests (QuestScreen.cpp) ---
struct QuestScreen {
    QuestManager* manager = nullptr;
    eng::GameObject* list = nullptr;  ///< questpanel: the eight rows
};
/// The quest manager and the list of its rows inside `frame`'s box.
QuestScreen BuildQuestScreen(const ui::Screen& frame);

// --- wiring (RewardsWiring.cpp) ---
/// Links the artifacts and quests with the lobby: the info box, the sword manager's three lobby
/// artifacts, the quest counters raised by the collection and the artifacts, the quest badge
/// and the quest screen's refresh when it opens.
void WireRewards(const ArtifactScreen& artifacts, const QuestScreen& quests,
                 CollectionParts& collection, UIManager& ui);

}  // namespace rb
