// The sword collection's frame: the screen that slides in, the girl's stand beside the grid, the
// group of the summon bar (shown while the collection is open), and the buttons of the sword
// shop and the roulette with their badges. The collection builds its grid into `content`.
#include "lobby/UIManager.h"
#include "scenes/lobby/LobbyScreens.h"

namespace rb::lobby {

using namespace eng;

namespace {
constexpr Vector2 kRoundButton{112, 112};
constexpr Vector2 kShopButton{-560, 150};
constexpr Vector2 kRouletteButton{-560, 20};
constexpr Vector2 kBadge{40, 40};  // a badge's centre from its button's
}  // namespace

WeaponMergeFrame BuildWeaponMergeFrame(GameObject* canvas, UIManager& m) {
    WeaponMergeFrame f;
    f.screen = ui::MakeGroup(canvas, "WeaponMergeScreen", kOffPlace);
    f.screen->GetComponent<RectTransform>()->StretchToParent();
    f.screen->transform().SetLocalPosition({kOffPlace.x, kOffPlace.y, 0});
    f.girlStand = ui::MakeGroup(f.screen, "WeaponMergePlayer", kCollectionStand);
    f.content = ui::MakeGroup(f.screen, "collection");
    f.summonGroup = ui::MakeGroup(f.screen, "WeaponSummonButton", {}, false);

    f.shopButton = ui::MakeButton(f.screen, {.name = "weaponShopButton",
                                             .sprite = "button_round_orange",
                                             .rect = {.size = kRoundButton},
                                             .position = kShopButton,
                                             .icon = "coin",
                                             .onClick = Call(m, &UIManager::WeaponShopScreenOn)});
    f.shopNew = ui::MakeIcon(f.shopButton.obj, "weaponshopNew", "badge_new", kBadge, 0.8f);
    f.shopNew->SetActive(false);
    f.rouletteButton =
        ui::MakeButton(f.screen, {.name = "roulletteButton",
                                  .sprite = "button_round_purple",
                                  .rect = {.size = kRoundButton},
                                  .position = kRouletteButton,
                                  .icon = "star",
                                  .onClick = Call(m, &UIManager::RoulletteScreenOn)});
    f.rouletteNew = ui::MakeIcon(f.rouletteButton.obj, "roulletteNew", "badge_new", kBadge, 0.8f);
    f.rouletteNew->SetActive(false);
    return f;
}

}  // namespace rb::lobby
