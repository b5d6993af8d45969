// The lobby's messages: the info box near the top (one text, replaced by the newest), the
// dialogue box whose lines stack and fade to grey, and the loading cover shown while the lobby
// starts (it fades away on its own).
#include <memory>

#include "core/DestroySelf.h"
#include "core/ObjectPooler.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/ui/UIImage.h"
#include "scenes/lobby/LobbyScreens.h"

namespace rb::lobby {

using namespace eng;

namespace {
constexpr Vector2 kInfoBox{760, 96};
// The frame's body lets the screen show through; the backing inside its inner line does not, so a
// message reads the same over a title, a balloon or the sword icons.
constexpr Vector2 kInfoBacking{kInfoBox.x - 48, kInfoBox.y - 18};
constexpr Color kInfoBackingColor = Color::Rgb(28, 38, 70);
constexpr float kInfoY = 200;
constexpr float kDialogueY = 120;
constexpr int kDialogueLines = 4;
constexpr float kCoverFade = 0.6f;  // s

// The cover shows the map for a moment, then fades and switches itself off.
AnimationClipPtr CoverClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "loadingFade";
    clip->length = kCoverFade;
    clip->loop = false;
    clip->tracks.push_back(AnimationTrack{.path = "",
                                          .alpha = {{0, 1}, {kCoverFade * 0.95f, 0}},
                                          .active = {{0, true}, {kCoverFade, false}}});
    return clip;
}

}  // namespace

InfoBox BuildInfoBox(GameObject* canvas) {
    InfoBox b;
    b.box = ui::MakePanel(canvas, {.name = "infoScreen",
                                   .sprite = "panel_dark_small",
                                   .rect = {.size = kInfoBox},
                                   .position = {0, kInfoY},
                                   .blocksTouches = false,
                                   .active = false});
    ui::MakePanel(b.box, {.name = "backing",
                          .sprite = "",
                          .rect = {.size = kInfoBacking},
                          .color = kInfoBackingColor,
                          .blocksTouches = false});
    b.text = ui::MakeLabel(b.box, {.name = "infoText",
                                   .rect = {.size = {kInfoBacking.x - 32, kInfoBacking.y - 16}},
                                   .fontSize = 30});

    // Lines are laid out under the box by their place in it: the newest last, at the bottom.
    b.dialogue = ui::MakeGroup(canvas, "dialogueInfoScreen", {0, kDialogueY}, false);
    GameObject* poolObj = ui::MakeGroup(canvas, "infoTextObj");
    b.lines = poolObj->AddComponent<ObjectPooler>();
    b.lines->pooledAmount = kDialogueLines;
    b.lines->pooledObject = [](Transform* parent) {
        Text* line = ui::MakeLabel(
            parent ? &parent->gameObject() : nullptr,
            {.name = "dialogueLine", .rect = {.size = {900, 44}}, .fontSize = 28, .active = false});
        line->gameObject().AddComponent<DestroySelf>();
        return &line->gameObject();
    };

    b.loading = ui::MakePanel(canvas, {.name = "loading",
                                       .sprite = "",
                                       .color = Color::Rgb(20, 14, 30),
                                       .stretch = true,
                                       .blocksTouches = false,
                                       .active = false});
    b.loading->AddComponent<Animator>()->AddClip(CoverClip());
    return b;
}

}  // namespace rb::lobby
