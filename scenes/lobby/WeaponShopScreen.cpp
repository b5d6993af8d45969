// The sword shop: one row per sword (made by the sword manager from the row template below when
// it starts), scrolled in a window. A row shows the sword's picture and grade, its label, attack
// and purchase level, and a buy button with the price; a lock covers a sword the shop does not
// sell yet.
#include "collection/WeaponData.h"
#include "collection/WeaponShopManager.h"
#include "collection/WeaponShopScroll.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "scenes/SceneParts.h"
#include "scenes/lobby/CollectionScreens.h"

namespace rb {

using namespace eng;

namespace {
// Between the top bar and the bottom menu.
constexpr Vector2 kPanel{900, 510};
constexpr Vector2 kPanelAt{0, 35};
constexpr Vector2 kWindow{780, 430};
constexpr Vector2 kWindowAt{0, -18};
constexpr Vector2 kRow{760, 100};
constexpr Vector2 kBuy{210, 80};

// Where each part of a row sits, pixels from the row's centre.
constexpr Vector2 kIconAt{-318, 0};
constexpr Vector2 kGradeAt{-366, 32};
constexpr Vector2 kNameAt{-70, 20};
constexpr Vector2 kAtkIconAt{-240, -22};
constexpr Vector2 kAtkAt{-130, -22};
constexpr Vector2 kLevelIconAt{0, -22};
constexpr Vector2 kLevelAt{60, -22};
constexpr Vector2 kBuyAt{262, 0};

Text* Caption(GameObject* parent, const char* name, Vector2 size, Vector2 at, float fontSize,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
    GameObject* obj = SceneParts::MakeText(
        parent, name, TextDef{.fontSize = fontSize, .alignment = alignment}, {.size = size}, at);
    SceneParts::Outline(*obj);
    return obj->GetComponent<Text>();
}

UIImage* Passive(GameObject* obj) {
    auto* image = obj->GetComponent<UIImage>();
    image->raycastTarget = false;
    return image;
}

// The row template: its parts become the row's WeaponData, the buy button asks for the row's sword.
GameObject* MakeRow(Transform* panel) {
    GameObject* row =
        SceneParts::MakeImage(panel ? &panel->gameObject() : nullptr, "weaponSlot",
                              SceneParts::UiSprite("list_row"), {.size = kRow}, {0, 0});
    auto* data = row->AddComponent<WeaponData>();
    GameObject* icon = SceneParts::MakeImage(row, "icon", nullptr, {.size = {84, 84}}, kIconAt);
    data->icon = Passive(icon);
    data->icon->preserveAspect = true;
    GameObject* badge = SceneParts::MakeImage(row, "grade", SceneParts::UiSprite("badge_grade"),
                                              {.size = {44, 44}}, kGradeAt);
    Passive(badge);
    data->numText = Caption(badge, "numText", {44, 44}, {0, 2}, 22);
    data->lockImg = SceneParts::MakeImage(row, "lockImg", SceneParts::UiSprite("lock"),
                                          {.size = {64, 64}}, kIconAt);
    Passive(data->lockImg);
    data->weaponNameText =
        Caption(row, "weaponNameText", {400, 44}, kNameAt, 30, TextAnchor::MiddleLeft);
    Passive(SceneParts::MakeSpriteImage(row, "atkIcon", SceneParts::UiSprite("thunder"), 0.3f,
                                        kAtkIconAt));
    data->weaponATKText =
        Caption(row, "weaponATKText", {180, 40}, kAtkAt, 26, TextAnchor::MiddleLeft);
    Passive(SceneParts::MakeSpriteImage(row, "levelIcon", SceneParts::UiSprite("star"), 0.45f,
                                        kLevelIconAt));
    data->levelText = Caption(row, "levelText", {100, 40}, kLevelAt, 26, TextAnchor::MiddleLeft);

    GameObject* buy = SceneParts::MakeImage(row, "buyButton", SceneParts::UiSprite("button_orange"),
                                            {.size = kBuy}, kBuyAt);
    data->thisButton = buy->AddComponent<Button>();
    Ref<WeaponData> self = data->ref<WeaponData>();
    data->thisButton->onClick.AddListener([self] {
        if (WeaponData* d = self.Get()) d->BuyWeapon();
    });
    Passive(SceneParts::MakeSpriteImage(buy, "coin", SceneParts::UiSprite("coin"), 0.6f, {-70, 0}));
    data->weaponBuyGold = Caption(buy, "weaponBuyGold", {150, 50}, {20, 2}, 28);
    return row;
}
}  // namespace

WeaponShopScreen BuildWeaponShopScreen(GameObject* parent, WeaponShopManager& m) {
    WeaponShopScreen out;
    out.screen = SceneParts::MakeImage(parent, "WeaponShopScreen", SceneParts::UiSprite("panel"),
                                       {.size = kPanel}, kPanelAt);
    GameObject* window =
        SceneParts::MakeImage(out.screen, "window", nullptr, {.size = kWindow}, kWindowAt);
    window->GetComponent<UIImage>()->color = Color::Clear();  // catches the drags between rows
    out.strip = SceneParts::MakeGroup(window, "weaponShopTran", {0.5f, 0.5f}, {0, 0});
    out.scroll = window->AddComponent<WeaponShopScroll>();
    out.scroll->strip = out.strip;
    out.scroll->rowStep = kShopRowStep;
    out.scroll->windowHeight = kWindow.y;
    Passive(SceneParts::MakeSpriteImage(out.screen, "coin", SceneParts::UiSprite("coin"), 1,
                                        {0, kPanel.y / 2 - 10}));

    Ref<GameObject> screen = out.screen->ref();
    out.close = SceneParts::MakeImage(out.screen, "close", SceneParts::UiSprite("close"),
                                      {.size = {72, 72}}, {kPanel.x / 2 - 30, kPanel.y / 2 - 30});
    out.close->AddComponent<Button>()->onClick.AddListener([screen] {
        if (GameObject* s = screen.Get()) s->SetActive(false);
    });
    m.weaponSlot = MakeRow;
    m.weaponSlotPanel = out.strip->ref();
    out.screen->SetActive(false);
    return out;
}

}  // namespace rb
