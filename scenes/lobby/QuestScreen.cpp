// The quest screen: one row per quest (made by the quest manager from the row template below
// when it starts), scrolled in a window cut to its rows, as the sword shop's list is. A row shows
// the quest's mark, its name with count and goal, and the claim button with the gems it pays; the
// button is pressable once the quest is complete.
#include "collection/WeaponData.h"
#include "collection/WeaponShopScroll.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/QuestManager.h"
#include "scenes/lobby/RewardScreens.h"

namespace rb {

using namespace eng;

namespace {
constexpr Vector2 kWindow{780, 440};
constexpr Vector2 kWindowAt{0, -30};
constexpr Vector2 kRow{760, 100};
constexpr float kRowStep = 106;
constexpr Vector2 kMarkAt{-318, 0};
constexpr Vector2 kNameAt{-40, 0};
constexpr Vector2 kClaimAt{262, 0};

// The row template: its parts become the row's WeaponData; the claim button asks for its quest.
GameObject* MakeRow(Transform* panel) {
    GameObject* row =
        ui::MakePanel(panel ? &panel->gameObject() : nullptr,
                      {.name = "questSlot", .sprite = "list_row", .rect = {.size = kRow}});
    auto* data = row->AddComponent<WeaponData>();
    ui::MakeIcon(row, "mark", "check", kMarkAt, 0.9f);
    data->weaponNameText = ui::MakeLabel(row, {.name = "weaponNameText",
                                               .rect = {.size = {420, 80}},
                                               .position = kNameAt,
                                               .fontSize = 28,
                                               .alignment = TextAnchor::MiddleLeft});
    const Ref<WeaponData> self = data->ref<WeaponData>();
    const ui::MadeButton claim =
        ui::MakeButton(row, {.name = "thisButton",
                             .sprite = "button_green",
                             .rect = {.size = {190, 80}},
                             .position = kClaimAt,
                             .icon = "gem",
                             .iconPosition = {-50, 0},
                             .iconScale = 0.6f,
                             .onClick = [self] {
                                 WeaponData* d = self.Get();
                                 if (d && QuestManager::instance)
                                     QuestManager::instance->QuestRewardButton(d->id);
                             }});
    data->thisButton = claim.button;
    data->weaponBuyGold = ui::MakeLabel(
        claim.obj,
        {.name = "weaponBuyGold", .rect = {.size = {90, 50}}, .position = {24, 2}, .fontSize = 32});
    return row;
}
}  // namespace

QuestScreen BuildQuestScreen(const ui::Screen& frame) {
    QuestScreen out;
    GameObject* obj = CreateGameObject("QuestManager");
    QuestManager& m = *obj->AddComponent<QuestManager>();
    out.manager = &m;

    // The window catches the drags between rows and cuts the rows to itself.
    const ui::ScrollView list = ui::MakeScrollView(
        frame.box,
        {.name = "window", .rect = {.size = kWindow}, .position = kWindowAt, .step = kRowStep});
    out.list = list.content;
    out.list->name = "questpanel";
    auto* scroll = list.window->AddComponent<WeaponShopScroll>();
    scroll->strip = out.list;
    scroll->scroll = list.scroll;
    scroll->rowStep = kRowStep;
    scroll->rowHeight = kRow.y;
    scroll->windowHeight = kWindow.y;
    m.questslot = MakeRow;
    m.questpanel = out.list->ref();
    m.rowStep = kRowStep;
    return out;
}

}  // namespace rb
