#pragma once
// QuestManager: the lobby's eight repeatable quests. Each counts something the player does
// (monsters defeated, magnets and stars picked up, stages cleared, swords summoned, merged and
// bought, artifact levels bought); when its count reaches its goal the quest pays gems and the
// goal is taken off the count, so it can be claimed again and again. The counts live in the save
// store under "questPoint" + number: the run writes quests 0-3 there itself, the lobby raises
// 4-7 through QuestPointSet (the collection and the artifacts reach it through their links).
//
// The list shows each quest's name with its count and goal ("Defeat monsters 120/300", the
// count shown at most ten goals), its reward and a claim button that is pressable while the
// count has reached the goal. The quest badge ("New" on the menu button) shows after any refresh
// that finds a completed quest and hides after any claim; the next refresh shows it again.
// A saved count below 0 (a damaged save) reads as 0.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Engine.h"

namespace rb {

class WeaponData;

/// One quest's entry, in quest-number order.
struct QuestList {
    int32_t questPoint = 0;            ///< the count (in memory, shown at most 10 goals)
    int32_t questPointMax = 0;         ///< the goal
    int32_t questReward = 0;           ///< gems paid by a claim
    WeaponData* weaponData = nullptr;  ///< the quest's row in the list
};

class QuestManager : public eng::Component {
public:
    static QuestManager* instance;

    /// The quests' goals and rewards, by quest number.
    struct Quest {
        int32_t goal;
        int32_t reward;  ///< gems
    };
    static constexpr Quest kQuests[] = {{300, 1}, {20, 1}, {5, 2},  {5, 2},
                                        {20, 2},  {20, 3}, {20, 5}, {3, 10}};
    static constexpr int kQuestCount = 8;
    /// The display cap: a count above this many goals is lowered to it when read.
    static constexpr int32_t kShownGoals = 10;

    // --- scene data ---
    std::function<eng::GameObject*(eng::Transform*)> questslot;  ///< the row template
    eng::Ref<eng::GameObject> questpanel;                        ///< the rows' parent
    float rowStep = 106;                                         ///< rows apart, pixels
    eng::Ref<eng::GameObject> newIcon;                           ///< not used by the quests
    eng::Ref<eng::GameObject> questNew;                          ///< the menu's quest badge

    // --- state ---
    std::vector<eng::GameObject*> questslots;  ///< the created rows
    std::vector<QuestList> List;               ///< the entries, by quest number

    // --- lifecycle ---
    void Awake() override;  ///< publishes the instance (a second one removes itself)
    void Start() override;  ///< entries and rows, then PointLoading
    void OnDestroy() override;

    // --- operations ---
    /// Quest `i`'s count + 1, saved; the buttons and the badge refreshed.
    void QuestPointSet(int i);
    /// Every count read again from the save store (capped at ten goals), the list redrawn and
    /// the buttons and badge refreshed (QuestAlram); the quest screen calls it when it opens.
    void PointLoading();
    /// Claim buttons pressable exactly where the count has reached the goal; the badge shown
    /// when one has (never hidden here).
    void QuestAlram();
    /// The claim of quest `i`: the goal off the count (saved), the reward in gems, the row
    /// redrawn, the badge hidden and the reward sound. Below the goal nothing happens.
    void QuestRewardButton(int i);

    /// "Defeat monsters 120/300" for quest `i` as the list shows it.
    std::string RowText(int i) const;

private:
    void DrawRow(int i);
    bool duplicate_ = false;
};

}  // namespace rb
