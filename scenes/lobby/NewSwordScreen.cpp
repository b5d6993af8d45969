// The new-sword screen: shown when a merge reaches a new highest sword, with its picture, label,
// attack and the grade that pays the next gem reward. A tap anywhere closes it.
#include "collection/WeaponShopManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "scenes/SceneParts.h"
#include "scenes/lobby/CollectionScreens.h"

namespace rb {

using namespace eng;

namespace {
constexpr Color kDim = Color::Rgb(12, 8, 20, 170);
constexpr Vector2 kBox{560, 420};
constexpr Vector2 kStars[] = {{-200, 150}, {200, 150}, {-230, -40}, {230, -40}};

Text* Caption(GameObject* parent, const char* name, Vector2 size, Vector2 at, float fontSize) {
    GameObject* obj =
        SceneParts::MakeText(parent, name, TextDef{.fontSize = fontSize}, {.size = size}, at);
    SceneParts::Outline(*obj);
    return obj->GetComponent<Text>();
}
}  // namespace

GameObject* BuildNewSwordScreen(GameObject* parent, WeaponShopManager& m) {
    GameObject* screen =
        SceneParts::MakeImage(parent, "newWeaponScreen", nullptr, {.size = {0, 0}}, {0, 0});
    screen->GetComponent<RectTransform>()->StretchToParent();
    screen->GetComponent<UIImage>()->color = kDim;
    Ref<GameObject> self = screen->ref();
    screen->AddComponent<Button>()->onClick.AddListener([self] {
        if (GameObject* s = self.Get()) s->SetActive(false);
    });

    GameObject* box = SceneParts::MakeImage(screen, "box", SceneParts::UiSprite("panel_small"),
                                            {.size = kBox}, {0, 0});
    box->GetComponent<UIImage>()->raycastTarget = false;
    for (Vector2 at : kStars)
        SceneParts::MakeSpriteImage(box, "star", SceneParts::UiSprite("star"), 0.7f, at);
    GameObject* glow = SceneParts::MakeSpriteImage(
        box, "glow", SceneParts::UiSprite("slot_equipped"), 1.5f, {0, 90});
    (void)glow;
    GameObject* icon =
        SceneParts::MakeImage(box, "newWeaponIconImg", nullptr, {.size = {150, 150}}, {0, 90});
    auto* image = icon->GetComponent<UIImage>();
    image->raycastTarget = false;
    image->preserveAspect = true;
    m.newWeaponIconImg = image;
    m.newWeaponNameText = Caption(box, "newWeaponNameText", {500, 56}, {0, -20}, 36);
    SceneParts::MakeSpriteImage(box, "atkIcon", SceneParts::UiSprite("thunder"), 0.35f, {-90, -80});
    m.newWeaponAtkText = Caption(box, "newWeaponAtkText", {200, 50}, {20, -80}, 34);
    m.newWeaponRewardText = Caption(box, "newWeaponRewardText", {500, 50}, {0, -150}, 26);
    m.newWeaponScreen = screen;
    screen->SetActive(false);
    return screen;
}

}  // namespace rb
