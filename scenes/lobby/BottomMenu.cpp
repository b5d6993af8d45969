// The bottom menu: one round button per screen, the open screen's drawn larger by the UIManager.
// Four carry a "new" badge; their buttons pulse ("uiAni14") when their screen asks.
#include <memory>

#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "lobby/UIManager.h"
#include "scenes/lobby/LobbyScreens.h"
#include "scenes/ui/HoverHint.h"

namespace rb::lobby {

using namespace eng;

namespace {

// One row of the menu. The screen to open is a member pointer, so the table can be constant and is
// bound to the manager when the buttons are built.
struct MenuEntry {
    const char* name;
    const char* sprite;
    const char* icon;
    void (UIManager::*open)();
    bool badge;
    const char* hint;  // text key naming the screen, shown on hover
};
// In menu order: home, swords, artifacts, quests, shop, battle.
constexpr MenuEntry kMenu[] = {
    {"lobbyMenuButton", "button_round_green", "heart", &UIManager::LobbyScreenOn, false,
     "menuHintHome"},
    {"mergeMenuButton", "button_round_blue", "summon", &UIManager::WeaponMergeScreenOn, true,
     "menuHintSwords"},
    {"skillMenuButton", "button_round_purple", "star", &UIManager::SkillScreenOn, true,
     "menuHintArtifacts"},
    {"questMenuButton", "button_round_orange", "check", &UIManager::QuestScreenOn, true,
     "menuHintQuests"},
    {"cashMenuButton", "button_round_blue", "gem", &UIManager::CashScreenOn, true, "menuHintShop"},
    {"startMenuButton", "button_round_red", "arrow_right", &UIManager::StageScreenOn, false,
     "menuHintStages"},
};
constexpr float kMenuY = -300;
// Centres 150 apart leave 38 pixels between buttons; the six reach from -431 to 431, within the
// 960-pixel back plate.
constexpr float kPitch = 150;
constexpr Vector2 kButton{112, 112};
// A position, unlike the size above: the badge's centre, up and right of the button's.
constexpr Vector2 kBadge{42, 42};
// The plate spans y 74 to 126, 18 pixels above the button's top edge at 56. It is wider than the
// pitch, so the plates of two neighbours would overlap if both were shown.
constexpr Vector2 kHint{236, 52};  // the plate naming a button's screen, over the button
constexpr float kHintY = 100;

// A short pulse of the button's icon (the button's own scale belongs to the menu).
AnimationClipPtr PulseClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "uiAni14";
    clip->length = 0.45f;
    clip->loop = false;
    // The track finds its target by the path "icon". It swells to 1.3, dips to 0.92 and ends on 1,
    // so the icon is back at its own size when the clip, which does not loop, stops.
    clip->tracks.push_back(AnimationTrack{.path = "icon",
                                          .scale = {{0, {1, 1, 1}},
                                                    {0.15f, {1.3f, 1.3f, 1}},
                                                    {0.3f, {0.92f, 0.92f, 1}},
                                                    {0.45f, {1, 1, 1}}}});
    return clip;
}

}  // namespace

BottomMenu BuildBottomMenu(GameObject* canvas, UIManager& m) {
    BottomMenu b;
    b.menu = ui::MakeGroup(canvas, "menuScreen", {0, kMenuY});
    ui::MakePanel(b.menu, {.name = "menuBack",
                           .sprite = "panel_dark_small",
                           .rect = {.size = {960, 128}},
                           .blocksTouches = true});
    // One clip serves the four animators; they are handed the same pointer instead of a clip each.
    const AnimationClipPtr pulse = PulseClip();
    // Parallel to kMenu by index: an entry with badge set needs a non-null address here, since the
    // loop writes through it. Reordering the menu means reordering this list as well.
    GameObject** badges[] = {nullptr, &b.mergeNew, &b.skillNew, &b.questNew, &b.cashNew, nullptr};
    for (int i = 0; i < 6; ++i) {
        const MenuEntry& e = kMenu[i];
        // Centres the row on the group: entry 0 lies at -2.5 x 150 = -375 and entry 5 at 375. The
        // 2.5 is half of the last index, so it changes with the number of entries.
        const float x = (static_cast<float>(i) - 2.5f) * kPitch;
        ui::MadeButton btn = ui::MakeButton(b.menu, {.name = e.name,
                                                     .sprite = e.sprite,
                                                     .rect = {.size = kButton},
                                                     .position = {x, 0},
                                                     .icon = e.icon,
                                                     .onClick = Call(m, e.open)});
        // The screen's name over the button while the mouse rests on it.
        GameObject* hint = ui::MakePanel(btn.obj, {.name = "hint",
                                                   .sprite = "panel_dark_small",
                                                   .rect = {.size = kHint},
                                                   .position = {0, kHintY},
                                                   .blocksTouches = false,
                                                   .active = false});
        GameObject* backing = ui::MakePanel(hint, {.name = "backing",
                                                   .sprite = "",
                                                   .rect = {.size = kHint - Vector2{24, 14}},
                                                   .color = Color::Rgb(28, 38, 70),
                                                   .blocksTouches = false});
        ui::MakeLabel(backing, {.name = "label",
                                .rect = {.size = kHint - Vector2{2 * ui::kTextMargin, 20}},
                                .label = e.hint,
                                .fontSize = 24});
        btn.obj->AddComponent<ui::HoverHint>()->hint = hint->ref();
        if (e.badge) {
            btn.obj->AddComponent<Animator>()->AddClip(pulse);
            GameObject* badge = ui::MakeIcon(btn.obj, "new", "badge_new", kBadge, 0.7f);
            // Hidden until whoever holds the returned pointer shows it.
            badge->SetActive(false);
            *badges[i] = badge;
        }
        // Stored in menu order, so a button's index here is its index in kMenu.
        b.buttons[static_cast<size_t>(i)] = btn;
    }
    return b;
}

}  // namespace rb::lobby
