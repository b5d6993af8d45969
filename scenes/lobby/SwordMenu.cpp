// The sword menu: a tapped sword's picture, label and attack, with the equip (or unequip) button
// and the remove button, which asks for the lobby's removal confirmation.
#include "collection/WeaponShopManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "scenes/SceneParts.h"
#include "scenes/lobby/CollectionScreens.h"
#include "scenes/ui/LocalizedText.h"

namespace rb {

using namespace eng;

namespace {
constexpr Color kDim = Color::Rgb(12, 8, 20, 150);
constexpr Vector2 kBox{560, 340};
constexpr Vector2 kButton{210, 84};

UIImage* Passive(GameObject* obj) {
    auto* image = obj->GetComponent<UIImage>();
    image->raycastTarget = false;
    return image;
}

GameObject* MenuButton(GameObject* parent, const char* name, const char* sprite, Vector2 at,
                       std::function<void()> action) {
    GameObject* obj =
        SceneParts::MakeImage(parent, name, SceneParts::UiSprite(sprite), {.size = kButton}, at);
    obj->AddComponent<Button>()->onClick.AddListener(std::move(action));
    return obj;
}

Text* Caption(GameObject* parent, const char* name, Vector2 size, Vector2 at, float fontSize,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
    GameObject* obj = SceneParts::MakeText(
        parent, name, TextDef{.fontSize = fontSize, .alignment = alignment}, {.size = size}, at);
    SceneParts::Outline(*obj);
    return obj->GetComponent<Text>();
}
}  // namespace

SwordMenu BuildSwordMenu(GameObject* parent, WeaponShopManager& m) {
    SwordMenu out;
    Ref<WeaponShopManager> self = m.ref<WeaponShopManager>();
    // A dim cover over the whole screen catches the touches around the box.
    out.screen =
        SceneParts::MakeImage(parent, "weaponMenuScreen", nullptr, {.size = {0, 0}}, {0, 0});
    out.screen->GetComponent<RectTransform>()->StretchToParent();
    out.screen->GetComponent<UIImage>()->color = kDim;
    GameObject* box = SceneParts::MakeImage(out.screen, "box", SceneParts::UiSprite("panel_small"),
                                            {.size = kBox}, {0, 0});

    GameObject* well = SceneParts::MakeImage(box, "well", SceneParts::UiSprite("slot"),
                                             {.size = {150, 150}}, {-150, 40});
    Passive(well);
    GameObject* icon =
        SceneParts::MakeImage(well, "weaponIconImg", nullptr, {.size = {120, 120}}, {0, 0});
    Passive(icon)->preserveAspect = true;
    m.weaponIconImg = icon->GetComponent<UIImage>();
    m.weaponNameText =
        Caption(box, "weaponNameText", {300, 60}, {110, 80}, 32, TextAnchor::MiddleLeft);
    Passive(SceneParts::MakeSpriteImage(box, "atkIcon", SceneParts::UiSprite("thunder"), 0.4f,
                                        {-15, 10}));
    m.weaponAtkText =
        Caption(box, "weaponAtkText", {240, 50}, {140, 10}, 34, TextAnchor::MiddleLeft);

    out.equipButton = MenuButton(box, "equipButton", "button_green", {-120, -105}, [self] {
        if (WeaponShopManager* w = self.Get()) w->EquipWeapon();
    });
    m.weaponEquipText = Caption(out.equipButton, "weaponEquipText", kButton, {0, 2}, 30);
    out.removeButton = MenuButton(box, "removeButton", "button_red", {120, -105}, [self] {
        if (WeaponShopManager* w = self.Get()) w->DeleteItem();
    });
    LocalizedText::Bind(Caption(out.removeButton, "label", kButton, {0, 2}, 30)->gameObject(),
                        "weaponDeleteOk");

    Ref<GameObject> screen = out.screen->ref();
    GameObject* close = SceneParts::MakeImage(box, "close", SceneParts::UiSprite("close"),
                                              {.size = {72, 72}}, {250, 140});
    close->AddComponent<Button>()->onClick.AddListener([screen] {
        if (GameObject* s = screen.Get()) s->SetActive(false);
    });
    m.weaponMenuScreen = out.screen;
    out.screen->SetActive(false);
    return out;
}

}  // namespace rb
