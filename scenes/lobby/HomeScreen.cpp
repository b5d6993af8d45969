// The home screen: the girl standing on the ground of the map, and the start button that opens
// the stage choice. Home and the collection slide between the same two places.
#include "art/GirlRig.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "lobby/TouchPlayer.h"
#include "lobby/UIManager.h"
#include "scenes/SortingLayers.h"
#include "scenes/lobby/LobbyScreens.h"

namespace rb::lobby {

using namespace eng;

namespace {
constexpr float kGirlScale = 1.5f;
constexpr Vector2 kTouchBox{2.6f, 5.8f};  // her figure, world units before scale
constexpr Vector2 kStartButton{300, 104};
// Clear of the bottom menu's buttons, the enlarged one included.
constexpr Vector2 kStartPosition{420, -166};
}  // namespace

HomeScreen BuildHomeScreen(GameObject* canvas, UIManager& m) {
    HomeScreen h;
    h.onPlace = ui::MakeGroup(canvas, "WeaponMergeOnTran", kOnPlace);
    h.offPlace = ui::MakeGroup(canvas, "WeaponMergeOffTran", kOffPlace);

    // A transparent screen-sized rect whose pivot is her stand: the girl stands at its origin.
    h.screen = ui::MakeGroup(canvas, "lobbyScreen");
    auto* rect = h.screen->GetComponent<RectTransform>();
    rect->StretchToParent();
    rect->pivot = {0.5f + kHomeStand.x / Canvas::referenceWidth,
                   0.5f + kHomeStand.y / Canvas::referenceHeight};

    ui::MadeButton start =
        ui::MakeButton(h.screen, {.name = "gameStartButton",
                                  .rect = {.size = kStartButton},
                                  .position = kStartPosition,
                                  .label = "inGameMenuText",
                                  .fontSize = 48,
                                  .onClick = Call(m, &UIManager::StageScreenOn)});
    h.gameStartButton = start.obj;
    h.startCaption = start.label;

    art::GirlRigDef look{.name = "PlayerObj",
                         .sortingLayer = SortingLayers::kCharacters,
                         .runClips = false,
                         .lobbyClips = true};
    art::GirlRigObjects rig = art::BuildGirlRig(nullptr, look);
    h.girl = rig.root;
    h.girl->transform().SetLocalScale({kGirlScale, kGirlScale, 1});
    h.girl->AddComponent<BoxCollider2D>(
        BoxCollider2D::Def{.size = kTouchBox, .offset = {0, kTouchBox.y / 2}, .isTrigger = true});
    h.touch = h.girl->AddComponent<TouchPlayer>();
    h.touch->ani = rig.animator->ref<Animator>();
    h.sword = rig.sword;
    return h;
}

}  // namespace rb::lobby
