#include <memory>
#include <string>

#include "art/ArtBook.h"
#include "collection/DragAndDrop.h"
#include "collection/WeaponShopManager.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "scenes/SceneParts.h"
#include "scenes/lobby/CollectionScreens.h"
#include "scenes/ui/Widgets.h"

namespace rb {

using namespace eng;

namespace {
constexpr float kBadge = 44;
constexpr Vector2 kBadgeAt{-40, 40};
constexpr Vector2 kShadowAt{0, -40};

// The pop of a slot that received a merged sword.
AnimationClipPtr MergePop() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "uiAni08";
    clip->length = 0.3f;
    clip->loop = false;
    clip->tracks.push_back(
        {.path = "", .scale = {{0, {1, 1, 1}}, {0.12f, {1.3f, 1.3f, 1}}, {0.3f, {1, 1, 1}}}});
    return clip;
}

// The burst over that slot: grows, fades and switches itself off.
AnimationClipPtr MergeBurst() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "burst";
    clip->length = 0.45f;
    clip->loop = false;
    clip->tracks.push_back({.path = "",
                            .scale = {{0, {0.5f, 0.5f, 1}}, {0.45f, {1.8f, 1.8f, 1}}},
                            .alpha = {{0, 1}, {0.45f, 0}},
                            .active = {{0, true}, {0.45f, false}}});
    return clip;
}

UIImage* Image(GameObject* obj) {
    return obj->GetComponent<UIImage>();
}

GameObject* MakeCell(GameObject* grid, int i, const InventoryScreenDef& def,
                     const AnimationClipPtr& pop, WeaponShopManager& manager,
                     DragAndDrop*& slotOut) {
    const std::string name = "slot" + std::to_string(i);
    const Vector2 at{def.origin.x + def.pitch.x * static_cast<float>(i % def.columns),
                     def.origin.y + def.pitch.y * static_cast<float>(i / def.columns)};
    GameObject* cell = SceneParts::MakeImage(grid, name.c_str(), SceneParts::UiSprite("slot_plate"),
                                             {.size = {def.cell, def.cell}}, at);
    Image(cell)->raycastTarget = false;
    Image(cell)->color = manager.def.plateRest;

    // The equipped sword's mark, behind it: a gold frame and a check in the corner.
    GameObject* mark =
        SceneParts::MakeImage(cell, "equippedMark", SceneParts::UiSprite("slot_equipped"),
                              {.size = {def.cell * 1.15f, def.cell * 1.15f}}, {0, 0});
    Image(mark)->raycastTarget = false;
    GameObject* check =
        SceneParts::MakeImage(mark, "check", SceneParts::UiSprite("check"), {.size = {38, 38}},
                              {def.cell * 0.36f, -def.cell * 0.36f});
    Image(check)->raycastTarget = false;
    mark->SetActive(false);

    GameObject* piece = SceneParts::MakeImage(cell, "piece", nullptr,
                                              {.size = {def.cell, def.cell}}, manager.def.vec);
    Image(piece)->color = Color::Clear();  // the hit area only
    GameObject* shadow =
        SceneParts::MakeImage(piece, "shadow", art::ArtBook::Get().Sprite("fx", "shadow"),
                              {.size = {def.sword * 0.8f, def.sword * 0.25f}}, kShadowAt);
    Image(shadow)->raycastTarget = false;
    Image(shadow)->color = {1, 1, 1, 0.5f};
    GameObject* sword =
        SceneParts::MakeImage(piece, "sword", nullptr, {.size = {def.sword, def.sword}}, {0, 0});
    Image(sword)->raycastTarget = false;
    Image(sword)->preserveAspect = true;
    // The badge is two levels above its text, as the slot expects.
    GameObject* badge = SceneParts::MakeImage(piece, "badge", SceneParts::UiSprite("badge_grade"),
                                              {.size = {kBadge, kBadge}}, kBadgeAt);
    Image(badge)->raycastTarget = false;
    GameObject* inner = SceneParts::MakeGroup(badge, "inner", {0.5f, 0.5f}, {0, 0});
    GameObject* number = SceneParts::MakeText(inner, "grade", TextDef{.fontSize = 24},
                                              {.size = {kBadge, kBadge}}, {0, 2});
    SceneParts::Outline(*number);

    auto* animator = piece->AddComponent<Animator>();
    animator->AddClip(pop);
    auto* slot = piece->AddComponent<DragAndDrop>();
    slot->equipNum = i;
    slot->spr = Image(sword);
    slot->shadow = shadow;
    slot->numText = number->GetComponent<Text>();
    slot->ani = animator;
    slot->boxCollider2D = Image(piece);
    slot->equippedMark = mark;
    slot->addSlot = i >= def.lockedFrom;
    slotOut = slot;
    return cell;
}
}  // namespace

InventoryScreen BuildInventoryScreen(GameObject* parent, WeaponShopManager& manager,
                                     const InventoryScreenDef& def) {
    InventoryScreen out;
    out.grid = SceneParts::MakeGroup(parent, "inventory", {0.5f, 0.5f}, {0, 0});
    const AnimationClipPtr pop = MergePop();
    for (int i = 0; i < def.slots; ++i) {
        DragAndDrop* slot = nullptr;
        GameObject* cell = MakeCell(out.grid, i, def, pop, manager, slot);
        out.cells.push_back(cell);
        out.slots.push_back(slot);
        manager.itemSlots.push_back(slot);
        manager.itemUnderSpr.push_back(Image(cell));
        if (slot->addSlot) {
            GameObject* cover =
                SceneParts::MakeImage(cell, "lock", SceneParts::UiSprite("slot_locked"),
                                      {.size = {def.cell, def.cell}}, {0, 0});
            Image(cover)->raycastTarget = false;
            manager.addSlots.push_back(cover);
        }
    }

    // The trash: a drop on it asks to remove the sword, with the menu's confirmation.
    GameObject* trash = ui::MakePanel(parent, {.name = "trash",
                                               .sprite = "slot_trash",
                                               .rect = {.size = {def.cell, def.cell}},
                                               .position = def.trash});
    out.trash = trash->AddComponent<DragAndDrop>();
    out.trash->trashSlot = true;
    out.trash->equipNum = -1;
    out.trash->boxCollider2D = Image(trash);
    manager.trash = out.trash;

    // The merge button: one pair per press once bought.
    const ui::MadeButton merge = ui::MakeButton(
        parent, {.name = "mergeButton",
                 .sprite = "button_round_purple",
                 .rect = {.size = {112, 112}},
                 .position = def.mergeButton,
                 .icon = "star",
                 .onClick = CallManager(manager, &WeaponShopManager::RandomMergeButton)});
    out.mergeButton = merge.obj;
    out.mergeLock = ui::MakeIcon(merge.obj, "lock", "lock", {0, 0});
    manager.autoMergLock = out.mergeLock;

    out.mergeEffect =
        SceneParts::MakeImage(out.grid, "mergeEff", art::ArtBook::Get().Sprite("fx", "spark"),
                              {.size = {def.cell * 1.2f, def.cell * 1.2f}}, {0, 0});
    Image(out.mergeEffect)->raycastTarget = false;
    out.mergeEffect->AddComponent<Animator>()->AddClip(MergeBurst());
    out.mergeEffect->SetActive(false);
    manager.mergeEff = out.mergeEffect;

    out.resetControl =
        ui::MakeButton(parent, {.name = "resetControl",
                                .sprite = "",
                                .rect = {.size = {def.resetControlSize, def.resetControlSize}},
                                .position = def.resetControl,
                                .onClick = CallManager(manager, &WeaponShopManager::ResetGame)})
            .obj;
    return out;
}

}  // namespace rb
