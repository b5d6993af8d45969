/*
 * Lays out the sword slots, the trash, the merge button and the merge effect, and registers them
 * with the sword manager as it goes. MakeCell builds one slot with its pictures and its
 * DragAndDrop; BuildInventoryScreen calls it in index order and appends the results to the
 * manager's lists, so positions in those lists match slot numbers. Because it appends, a second
 * build for the same manager would add a second set behind the first. The returned struct points
 * to the same objects the manager holds, not to copies.
 */
#include <memory>
#include <string>

#include "art/ArtBook.h"
#include "collection/DragAndDrop.h"
#include "collection/WeaponShopManager.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "scenes/lobby/CollectionScreens.h"
#include "scenes/ui/Widgets.h"

namespace rb {

using namespace eng;

namespace {
constexpr float kBadge = 44;
// Offset from the piece's centre in fixed pixels that do not follow the cell size. In the default
// 120 cell the badge covers x -62 to -18, so it hangs 2 pixels over the corner.
constexpr Vector2 kBadgeAt{-40, 40};
constexpr Vector2 kShadowAt{0, -40};

// The pop of a slot that received a merged sword.
AnimationClipPtr MergePop() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "uiAni08";
    clip->length = 0.3f;
    clip->loop = false;
    // The scale peaks at 1.3 after 0.12 s and returns to 1 at the clip's end; the clip does not
    // loop, so any other last key would leave the slot at the wrong size.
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
    // The fade reaches zero at the same 0.45 s at which the object is switched off, so nothing
    // visible is cut short. Change the clip's length and these last keys together.
    clip->tracks.push_back({.path = "",
                            .scale = {{0, {0.5f, 0.5f, 1}}, {0.45f, {1.8f, 1.8f, 1}}},
                            .alpha = {{0, 1}, {0.45f, 0}},
                            .active = {{0, true}, {0.45f, false}}});
    return clip;
}

UIImage* Image(GameObject* obj) {
    return obj->GetComponent<UIImage>();
}

// Builds a cell with two children: the equipped mark, and a piece that carries shadow, sword and
// badge. Moving the piece takes the sword's pictures along while the plate and the mark stay put.
// The DragAndDrop sits on the piece and comes back through slotOut; the cell is the return value.
GameObject* MakeCell(GameObject* grid, int i, const InventoryScreen::Def& def,
                     const AnimationClipPtr& pop, WeaponShopManager& manager,
                     DragAndDrop*& slotOut) {
    const std::string name = "slot" + std::to_string(i);
    // Column is the remainder and row the whole quotient, so the division has to stay in integers
    // until the cast. With the defaults slot 8 is column 2, row 1: x = -330 + 2 * 132 = -66, y =
    // 150 - 132 = 18. The negative y pitch makes rows run downwards, and columns must not be zero.
    const Vector2 at{def.origin.x + def.pitch.x * static_cast<float>(i % def.columns),
                     def.origin.y + def.pitch.y * static_cast<float>(i / def.columns)};
    GameObject* cell = ui::MakeImage(grid, {.name = name.c_str(),
                                            .sprite = "slot_plate",
                                            .rect = {.size = {def.cell, def.cell}},
                                            .position = at,
                                            .color = manager.def.plateRest});

    // The equipped sword's mark, behind it: a gold frame and a check in the corner.
    GameObject* mark =
        ui::MakeImage(cell, {.name = "equippedMark",
                             .sprite = "slot_equipped",
                             .rect = {.size = {def.cell * 1.15f, def.cell * 1.15f}}});
    // At 0.36 of the cell the check sits 43.2 pixels right of and below the centre in a 120 cell,
    // so with its half size of 19 it reaches about 2 pixels past the edge.
    ui::MakeImage(mark, {.name = "check",
                         .sprite = "check",
                         .rect = {.size = {38, 38}},
                         .position = {def.cell * 0.36f, -def.cell * 0.36f}});
    mark->SetActive(false);

    // The hit area only.
    GameObject* piece = ui::MakeImage(cell, {.name = "piece",
                                             .rect = {.size = {def.cell, def.cell}},
                                             .position = manager.def.vec,
                                             .color = Color::Clear(),
                                             .blocksTouches = true});
    // Made before the sword so that the sword is drawn over it. Its size follows the sword: 73.6
    // by 23 for a picture of 92.
    GameObject* shadow =
        ui::MakeImage(piece, {.name = "shadow",
                              .art = art::ArtBook::Get().Sprite("fx", "shadow"),
                              .rect = {.size = {def.sword * 0.8f, def.sword * 0.25f}},
                              .position = kShadowAt,
                              .color = {1, 1, 1, 0.5f}});
    GameObject* sword = ui::MakeImage(
        piece, {.name = "sword", .rect = {.size = {def.sword, def.sword}}, .preserveAspect = true});
    // The badge is two levels above its text, as the slot expects.
    GameObject* badge = ui::MakeImage(piece, {.name = "badge",
                                              .sprite = "badge_grade",
                                              .rect = {.size = {kBadge, kBadge}},
                                              .position = kBadgeAt});
    // This empty group exists only to add a level. Without it, going up two parents from the
    // number would reach the piece instead of the badge.
    GameObject* inner = ui::MakeGroup(badge, "inner");
    Text* number = ui::MakeLabel(
        inner,
        {.name = "grade", .rect = {.size = {kBadge, kBadge}}, .position = {0, 2}, .fontSize = 24});

    auto* animator = piece->AddComponent<Animator>();
    animator->AddClip(pop);
    auto* slot = piece->AddComponent<DragAndDrop>();
    // The same number as the slot's place in the manager's itemSlots.
    slot->equipNum = i;
    slot->spr = Image(sword);
    slot->shadow = shadow;
    slot->numText = number;
    slot->ani = animator;
    // Takes the piece's clear image, so the touch area is the full cell and not the smaller sword
    // picture.
    slot->boxCollider2D = Image(piece);
    slot->equippedMark = mark;
    // With the defaults this marks slots 12 to 17; a lockedFrom at or above the slot count locks
    // none.
    slot->addSlot = i >= def.lockedFrom;
    slotOut = slot;
    return cell;
}
}  // namespace

InventoryScreen BuildInventoryScreen(GameObject* parent, WeaponShopManager& manager,
                                     const InventoryScreen::Def& def) {
    InventoryScreen out;
    out.grid = ui::MakeGroup(parent, "inventory");
    // One clip is shared by the animators of all slots, so a change made to it later would show in
    // each of them.
    const AnimationClipPtr pop = MergePop();
    for (int i = 0; i < def.slots; ++i) {
        DragAndDrop* slot = nullptr;
        GameObject* cell = MakeCell(out.grid, i, def, pop, manager, slot);
        out.cells.push_back(cell);
        out.slots.push_back(slot);
        // Slot and plate are pushed in the same pass, so one index finds both.
        manager.itemSlots.push_back(slot);
        manager.itemUnderSpr.push_back(Image(cell));
        if (slot->addSlot) {
            // This list holds locked slots only, so its indices are shifted: with the defaults
            // addSlots[0] covers slot 12. The lock is added to the cell after the piece, which
            // puts it on top.
            manager.addSlots.push_back(ui::MakeImage(
                cell,
                {.name = "lock", .sprite = "slot_locked", .rect = {.size = {def.cell, def.cell}}}));
        }
    }

    // The trash: a drop on it asks to remove the sword, with the menu's confirmation.
    GameObject* trash = ui::MakePanel(parent, {.name = "trash",
                                               .sprite = "slot_trash",
                                               .rect = {.size = {def.cell, def.cell}},
                                               .position = def.trash});
    // The trash is a DragAndDrop as well, told apart by trashSlot and the number -1. It is kept
    // out of itemSlots, so loops over the inventory do not meet it, and it gets no sword picture,
    // number or animator here.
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
    // The lock is only a picture on the button, which is not disabled here; a press while locked
    // still has to arrive for WireCollection's message to appear.
    out.mergeLock = ui::MakeIcon(merge.obj, "lock", "lock", {0, 0});
    manager.autoMergLock = out.mergeLock;

    out.mergeEffect =
        ui::MakeImage(out.grid, {.name = "mergeEff",
                                 .art = art::ArtBook::Get().Sprite("fx", "spark"),
                                 .rect = {.size = {def.cell * 1.2f, def.cell * 1.2f}}});
    // A single burst serves the whole grid. It is created after the cells, so it lies over them,
    // and it starts switched off with its clip already in place.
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
