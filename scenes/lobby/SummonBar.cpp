// The summon bar of the collection: the summon button with the points ("3/5") and its glow while
// points are left, the countdown to the next point with its bar, and the bonus summon button
// with the points won on the roulette.
#include <memory>

#include "collection/WeaponShopManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "scenes/SceneParts.h"
#include "scenes/lobby/CollectionScreens.h"

namespace rb {

using namespace eng;

namespace {
constexpr Vector2 kButton{280, 88};
constexpr Vector2 kGlow{312, 118};
constexpr Vector2 kBarFrame{300, 40};
constexpr Vector2 kBarFill{286, 26};
constexpr Vector2 kRound{112, 112};

// A button that calls the manager while it lives.
void OnClick(GameObject* obj, WeaponShopManager& m, void (WeaponShopManager::*op)()) {
    Ref<WeaponShopManager> self = m.ref<WeaponShopManager>();
    obj->AddComponent<Button>()->onClick.AddListener([self, op] {
        if (WeaponShopManager* w = self.Get()) (w->*op)();
    });
}

Text* Number(GameObject* parent, const char* name, Vector2 size, Vector2 at, float fontSize) {
    GameObject* obj =
        SceneParts::MakeText(parent, name, TextDef{.fontSize = fontSize}, {.size = size}, at);
    SceneParts::Outline(*obj);
    return obj->GetComponent<Text>();
}
}  // namespace

SummonBar BuildSummonBar(GameObject* parent, WeaponShopManager& m, const SummonBarDef& def) {
    SummonBar out;
    out.highlight =
        SceneParts::MakeImage(parent, "summonButtonOn", SceneParts::UiSprite("slot_equipped"),
                              {.size = kGlow}, def.button);
    out.highlight->GetComponent<UIImage>()->raycastTarget = false;
    out.summonButton =
        SceneParts::MakeImage(parent, "summonButton", SceneParts::UiSprite("button_green"),
                              {.size = kButton}, def.button);
    OnClick(out.summonButton, m, &WeaponShopManager::SummonWeapon);
    GameObject* icon = SceneParts::MakeSpriteImage(out.summonButton, "icon",
                                                   SceneParts::UiSprite("summon"), 0.9f, {-80, 0});
    icon->GetComponent<UIImage>()->raycastTarget = false;
    m.summonPointText = Number(out.summonButton, "summonPointText", {170, 60}, {30, 2}, 40);

    GameObject* frame = SceneParts::MakeImage(
        parent, "summonSecFrame", SceneParts::UiSprite("bar_frame"), {.size = kBarFrame}, def.bar);
    frame->GetComponent<UIImage>()->raycastTarget = false;
    // The fill shrinks towards its left end: its pivot is there.
    GameObject* fill =
        SceneParts::MakeImage(frame, "SummonSecBar", SceneParts::UiSprite("bar_fill_blue"),
                              {.size = kBarFill, .pivot = {0, 0.5f}}, {-kBarFill.x / 2, 0});
    fill->GetComponent<UIImage>()->raycastTarget = false;
    m.SummonSecBar = fill;
    m.summonSecText = Number(parent, "summonSecText", {160, 40}, {def.bar.x, def.bar.y - 36}, 28);
    m.summonButtonOn = out.highlight;

    out.bonusButton = SceneParts::MakeImage(parent, "BonusSummonPointButton",
                                            SceneParts::UiSprite("button_round_blue"),
                                            {.size = kRound}, def.bonus);
    OnClick(out.bonusButton, m, &WeaponShopManager::SubSummonPoint);
    GameObject* bonusIcon = SceneParts::MakeSpriteImage(
        out.bonusButton, "icon", SceneParts::UiSprite("summon"), 0.8f, {0, 4});
    bonusIcon->GetComponent<UIImage>()->raycastTarget = false;
    GameObject* badge = SceneParts::MakeImage(
        out.bonusButton, "badge", SceneParts::UiSprite("badge"), {.size = {48, 48}}, {40, 40});
    badge->GetComponent<UIImage>()->raycastTarget = false;
    m.bounsSummonPointText = Number(badge, "bounsSummonPointText", {48, 48}, {0, 2}, 26);
    m.BonusSummonPointButton = out.bonusButton;
    out.bonusButton->SetActive(false);
    return out;
}

}  // namespace rb
