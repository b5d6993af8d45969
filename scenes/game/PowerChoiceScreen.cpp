/*
 * Builds two views on one canvas, the modal level-up choice with three cards and the passing
 * pop-up of a power item, and fills the EnemyManager's fields with references to them. The texts
 * and icons made here are blanks: the manager holds refs to each so that it can fill in the
 * offered powers. Its picture list and colours are set in the same call. A tap on a card travels
 * back to the manager as a number from 1 to 3.
 */
#include "scenes/game/PowerChoiceScreen.h"

#include <string>

#include "art/PowerArt.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "scenes/SceneParts.h"
#include "scenes/ui/Widgets.h"
#include "stage/EnemyManager.h"

namespace rb::game {

using namespace eng;

namespace {
// Layout of a card (art/PowerArt.h: 280 x 380, the icon well 70 % up, text in the lower 42 %).
constexpr Vector2 kCardSize{280, 380};
// Measured from the card's centre: 70 % of 380 is 266 above the bottom edge, and 266 - 190 = 76.
constexpr Vector2 kCardIcon{0, 76};
constexpr Vector2 kCardText{0, -104};
constexpr Vector2 kCardTextSize{256, 150};
constexpr float kCardFont = 24;  // the longest Japanese line (9 full-width signs) fits
constexpr Vector2 kBoxSize{1060, 560};
// The pop-up (520 x 128, the icon well's centre 64 from its left edge).
constexpr Vector2 kPopupSize{520, 128};
// From the pop-up's centre: the well is 64 from the left edge, which lies at -260, so 64 - 260 =
// -196.
constexpr Vector2 kPopupIcon{-196, 0};
// The text spans x = -131 to 239. The 112 wide icon ends at -140, so they stay 9 pixels apart.
constexpr Vector2 kPopupText{54, 0};
constexpr Vector2 kPopupTextSize{370, 116};
constexpr float kPopupFont = 24;
constexpr float kIconSize = 112;

// Starts with "power_0" as a filler picture and forces one size on it, so cards and pop-up show
// icons equally large. Returns the image component, which the callers turn into a ref at once.
UIImage* PowerIcon(GameObject* parent, const char* name, Vector2 at) {
    GameObject* icon = ui::MakeIcon(parent, name, "power_0", at);
    auto* rect = icon->GetComponent<RectTransform>();
    if (rect) rect->sizeDelta = {kIconSize, kIconSize};
    return icon->GetComponent<UIImage>();
}
}  // namespace

PowerChoiceScreen BuildPowerChoiceScreen(EnemyManager& stage, const PowerChoiceValues& v) {
    PowerChoiceScreen s;
    s.canvas = SceneParts::MakeScreenCanvas("PowerChoiceCanvas", v.canvasOrder);

    // Emptied first so that a picture's index stays equal to its power number even when the screen
    // is built again; power 3 is found at index 3.
    stage.abSprList.clear();
    for (int i = 0; i < art::kPowerCount; ++i)
        stage.abSprList.push_back(SceneParts::UiSprite("power_" + std::to_string(i)));
    stage.flySwColor = v.flySwColor;
    stage.playerColor = v.playerColor;
    stage.expColor = v.expColor;
    stage.goldColor = v.goldColor;
    stage.hpColor = v.hpColor;

    // The level-up choice: modal, so the run's buttons (jump, pause, thunder) wait for the pick.
    const ui::Screen screen = ui::MakeScreen(s.canvas, {.name = "SelectLevelUpSkillScreen",
                                                        .panel = "panel_dark",
                                                        .size = kBoxSize,
                                                        .modal = true});
    s.screen = screen.root;
    stage.SelectLevelUpSkillScreen = screen.root->ref();
    // The title is optional; without one the manager's field keeps its former value.
    if (screen.title) stage.levelUpTitle = screen.title->ref<Text>();

    // Pointers to the manager's own named fields, in card order, so one loop can fill them.
    // Reordering an entry would put a card's text or icon under another card's button.
    Ref<Text>* texts[3] = {&stage.skillSelect01Text, &stage.skillSelect02Text,
                           &stage.skillSelect03Text};
    Ref<UIImage>* icons[3] = {&stage.skillIcon01, &stage.skillIcon02, &stage.skillIcon03};
    // Captured by value in each card's handler, so a tap checks that the manager still exists
    // before calling it.
    const Ref<EnemyManager> m = stage.ref<EnemyManager>();
    for (int k = 0; k < 3; ++k) {
        const std::string name = "skillSelect0" + std::to_string(k + 1);
        // Position uses k - 1, giving -1, 0 and 1 times cardGap, so the middle card is centred and
        // the others lie evenly to each side.
        const ui::MadeButton card =
            ui::MakeButton(screen.box, {.name = name.c_str(),
                                        .sprite = "levelup_card",
                                        .rect = {.size = kCardSize},
                                        .position = {v.cardGap * static_cast<float>(k - 1), -30},
                                        .onClick = [m, k] {
                                            // This `stage` is a pointer local to the handler,
                                            // hiding the outer reference, which is not captured.
                                            // The manager counts cards from 1, so index 0 reports
                                            // 1.
                                            if (EnemyManager* stage = m.Get())
                                                stage->SelectSkillButton(k + 1);
                                        }});
        *icons[k] = PowerIcon(card.obj, "skillIcon", kCardIcon)->ref<UIImage>();
        Text* text = ui::MakeLabel(card.obj, {.name = "skillText",
                                              .rect = {.size = kCardTextSize},
                                              .position = kCardText,
                                              .fontSize = kCardFont});
        *texts[k] = text->ref<Text>();
        s.cards[k] = card.obj;
        // Slots here count from 0, unlike the number passed to SelectSkillButton.
        stage.skillSelectButtons[static_cast<size_t>(k)] = card.obj->ref();
    }

    // The power item's pop-up: shown over the running game, so it must not catch the taps.
    s.popup = ui::MakePanel(s.canvas, {.name = "skillSelectItem",
                                       .sprite = "power_popup",
                                       .rect = {.size = kPopupSize},
                                       .position = v.popupAt,
                                       .blocksTouches = false,
                                       .active = false});
    // The pop-up is created inactive, so the manager has to activate this object to show it, icon
    // and text included.
    stage.skillSelectItem = s.popup->ref();
    stage.skillIconItem = PowerIcon(s.popup, "skillIconItem", kPopupIcon)->ref<UIImage>();
    stage.skillSelectItemText = ui::MakeLabel(s.popup, {.name = "skillSelectItemText",
                                                        .rect = {.size = kPopupTextSize},
                                                        .position = kPopupText,
                                                        .fontSize = kPopupFont})
                                    ->ref<Text>();
    return s;
}

}  // namespace rb::game
