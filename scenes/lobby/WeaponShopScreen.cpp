// The sword shop: one row per sword (made by the sword manager from the row template below when
// it starts), scrolled in a window that cuts them to itself. A row shows the sword's picture and
// grade, its label, attack and purchase level, and a buy button with the price; a lock covers a
// sword the shop does not sell yet.
#include <memory>

#include "collection/WeaponData.h"
#include "collection/WeaponShopManager.h"
#include "collection/WeaponShopScroll.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "lobby/UIManager.h"
#include "scenes/lobby/CollectionScreens.h"
#include "scenes/ui/Widgets.h"

namespace rb {

using namespace eng;

namespace {
// Between the top bar and the bottom menu.
constexpr Vector2 kPanel{900, 510};
constexpr Vector2 kPanelAt{0, 35};
// Centred at y -18, the window spans -233 to 197 in a panel that reaches from -255 to 255. The
// title ribbon's lower edge is at 199, so the rows' window starts 2 px below it.
constexpr Vector2 kWindow{780, 430};
constexpr Vector2 kWindowAt{0, -18};
constexpr Vector2 kRow{760, 100};
constexpr Vector2 kBuy{210, 80};

// Where each part of a row sits, pixels from the row's centre.
constexpr Vector2 kIconAt{-318, 0};
// The 44 px badge spans x -388 to -344 and y 10 to 54, so it overlaps the picture's upper left
// corner and stands 8 px past the row's left edge. The 780 px window still has 2 px to spare
// there.
constexpr Vector2 kGradeAt{-366, 32};
// 400 px wide, so it runs from x -270 to 130, between the picture's right edge at -276 and the buy
// button's left edge at 157. Widening any of the three needs a check of the others.
constexpr Vector2 kNameAt{-70, 20};
constexpr Vector2 kAtkIconAt{-240, -22};
constexpr Vector2 kAtkAt{-130, -22};
constexpr Vector2 kLevelIconAt{0, -22};
constexpr Vector2 kLevelAt{60, -22};
constexpr Vector2 kBuyAt{262, 0};

// The row template: its parts become the row's WeaponData, the buy button asks for the row's sword.
GameObject* MakeRow(Transform* panel) {
    // MakePanel takes a GameObject while the caller passes a Transform, hence the conversion. A
    // null panel gives a row without a parent.
    GameObject* row =
        ui::MakePanel(panel ? &panel->gameObject() : nullptr,
                      {.name = "weaponSlot", .sprite = "list_row", .rect = {.size = kRow}});
    // The row's own component holds pointers to the parts made below, so whoever fills the row
    // needs only this WeaponData and no lookup by name.
    auto* data = row->AddComponent<WeaponData>();
    GameObject* icon = ui::MakePanel(row, {.name = "icon",
                                           .sprite = "",
                                           .rect = {.size = {84, 84}},
                                           .position = kIconAt,
                                           .blocksTouches = false});
    data->icon = icon->GetComponent<UIImage>();
    // The frame is a fixed 84 px square, and sword pictures of other proportions must not be
    // stretched to fit it.
    data->icon->preserveAspect = true;
    GameObject* badge = ui::MakePanel(row, {.name = "grade",
                                            .sprite = "badge_grade",
                                            .rect = {.size = {44, 44}},
                                            .position = kGradeAt,
                                            .blocksTouches = false});
    data->numText = ui::MakeLabel(
        badge, {.name = "numText", .rect = {.size = {44, 44}}, .position = {0, 2}, .fontSize = 22});
    // Shares the picture's position so that it covers it. The template leaves the lock active, so
    // a row for a sword on sale has to hide it.
    data->lockImg = ui::MakeIcon(row, "lockImg", "lock", kIconAt);
    data->weaponNameText = ui::MakeLabel(row, {.name = "weaponNameText",
                                               .rect = {.size = {400, 44}},
                                               .position = kNameAt,
                                               .fontSize = 30,
                                               .alignment = TextAnchor::MiddleLeft});
    ui::MakeIcon(row, "atkIcon", "thunder", kAtkIconAt, 0.3f);
    data->weaponATKText = ui::MakeLabel(row, {.name = "weaponATKText",
                                              .rect = {.size = {180, 40}},
                                              .position = kAtkAt,
                                              .fontSize = 26,
                                              .alignment = TextAnchor::MiddleLeft});
    ui::MakeIcon(row, "levelIcon", "star", kLevelIconAt, 0.45f);
    data->levelText = ui::MakeLabel(row, {.name = "levelText",
                                          .rect = {.size = {100, 40}},
                                          .position = kLevelAt,
                                          .fontSize = 26,
                                          .alignment = TextAnchor::MiddleLeft});

    // The click holds a handle instead of a raw pointer and resolves it at each press, so a press
    // does nothing once the row's data is gone.
    const Ref<WeaponData> self = data->ref<WeaponData>();
    const ui::MadeButton buy = ui::MakeButton(row, {.name = "buyButton",
                                                    .sprite = "button_orange",
                                                    .rect = {.size = kBuy},
                                                    .position = kBuyAt,
                                                    .icon = "coin",
                                                    .iconPosition = {-70, 0},
                                                    .iconScale = 0.6f,
                                                    .onClick = [self] {
                                                        if (WeaponData* d = self.Get())
                                                            d->BuyWeapon();
                                                    }});
    data->thisButton = buy.button;
    // Spans x -55 to 95 inside a button that ends at 105, which keeps the price to the right of
    // the coin's centre at -70.
    data->weaponBuyGold = ui::MakeLabel(buy.obj, {.name = "weaponBuyGold",
                                                  .rect = {.size = {150, 50}},
                                                  .position = {20, 2},
                                                  .fontSize = 28});
    return row;
}
}  // namespace

WeaponShopScreen BuildWeaponShopScreen(GameObject* parent, WeaponShopManager& m) {
    WeaponShopScreen out;
    // Closing goes through the screen manager, which also refreshes the shop's badge.
    auto screen = std::make_shared<Ref<GameObject>>();
    const ui::Screen frame = ui::MakeScreen(
        parent,
        {.name = "WeaponShopScreen", .size = kPanel, .position = kPanelAt, .onClose = [screen] {
             if (UIManager::instance && ui::IsShown(*screen))
                 UIManager::instance->WeaponShopScreenOn();
             else
                 ui::SetShown(*screen, false);
         }});
    out.screen = frame.root;
    *screen = out.screen->ref();
    out.close = frame.close.obj;
    ui::MakeIcon(frame.title->transform().parent()
                     ? &frame.title->transform().parent()->gameObject()
                     : out.screen,
                 "coin", "coin", {0, 6});

    // The window catches the drags between rows and cuts the rows to itself.
    const ui::ScrollView list = ui::MakeScrollView(
        out.screen,
        {.name = "window", .rect = {.size = kWindow}, .position = kWindowAt, .step = kShopRowStep});
    out.strip = list.content;
    out.strip->name = "weaponShopTran";
    out.scroll = list.window->AddComponent<WeaponShopScroll>();
    out.scroll->strip = out.strip;
    out.scroll->scroll = list.scroll;
    out.scroll->rowStep = kShopRowStep;
    out.scroll->rowHeight = kRow.y;
    out.scroll->windowHeight = kWindow.y;
    m.weaponSlot = MakeRow;
    m.weaponSlotPanel = out.strip->ref();
    return out;
}

}  // namespace rb
