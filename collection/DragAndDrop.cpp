/*
 * Turns pointer gestures on an inventory slot into calls on the shop manager, and keeps the slot's
 * picture, shadow and badge in step with the id it holds. A drag runs through several callbacks:
 * the manager first agrees to it, the piece then follows the pointer, and the slot or trash under
 * the pointer records itself in the manager as the target. The dragged slot's end callback lets
 * the manager act on that record, so the drop has to arrive before the end of the drag.
 */
#include "collection/DragAndDrop.h"

#include "collection/WeaponRules.h"
#include "collection/WeaponShopManager.h"
#include "collection/Weapons.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace rb {

using namespace eng;

namespace {

WeaponShopManager* Manager() {
    return WeaponShopManager::instance;
}
}  // namespace

void DragAndDrop::Awake() {
    if (!ani) ani = GetComponent<Animator>();
    if (ani) ani->SetEnabled(false);
    // The trash target never holds a sword, so it leaves before the empty-slot code can hide its
    // picture.
    if (trashSlot) return;
    if (!holdsSword()) {
        ShowPicture(false);
        if (shadow) shadow->SetActive(false);
        ShowBadge(false);
    }
}

void DragAndDrop::ShowBadge(bool on) {
    if (!numText) return;
    Transform* t = &numText->gameObject().transform();
    // Climbs at most two parents and stops early at the root, so a shallower hierarchy toggles its
    // topmost object instead of following a null parent.
    for (int up = 0; up < 2 && t->parent(); ++up) t = t->parent();
    t->gameObject().SetActive(on);
}

void DragAndDrop::InitWeapon(int a) {
    id = a;
    if (numText) numText->text = std::to_string(a + 1);
    if (a == WeaponRules::kEmpty) {
        ShowBadge(false);
        return;
    }
    ShowBadge(true);
    WeaponShopManager* m = Manager();
    // The icon has to be set before ShowPicture, which copies it into the image. Without a manager
    // or sprite table it is null and the picture stays hidden.
    icon = m && m->weapons ? m->weapons->IconOf(a) : nullptr;
    ShowPicture(true);
    if (shadow) shadow->SetActive(true);
}

void DragAndDrop::Clear() {
    id = WeaponRules::kEmpty;
    icon = nullptr;
    ShowPicture(false);
    if (shadow) shadow->SetActive(false);
    ShowBadge(false);
}

// An image without a sprite draws a plain rectangle: an empty slot hides its picture instead.
void DragAndDrop::ShowPicture(bool on) {
    if (!spr) return;
    spr->sprite = on ? icon : nullptr;
    spr->SetEnabled(on && icon);
}

void DragAndDrop::Lift() {
    // A second lift would record the root as home and lose the real cell.
    if (home_) return;
    home_ = transform().parent();
    Transform* root = &transform();
    while (root->parent()) root = root->parent();
    transform().SetParent(root, false);
}

void DragAndDrop::ReturnHome(Vector2 rest) {
    // A piece that was not lifted keeps its parent, and only its position is reset.
    if (home_) transform().SetParent(home_, false);
    home_ = nullptr;
    transform().SetLocalPosition({rest.x, rest.y, 0});
}

void DragAndDrop::Tap() {
    if (WeaponShopManager* m = Manager()) m->SlotTapped(*this);
}

void DragAndDrop::OnPointerClick(PointerEventData&) {
    Tap();
}

void DragAndDrop::OnBeginDrag(PointerEventData& e) {
    WeaponShopManager* m = Manager();
    if (!m || !m->BeginDrag(*this)) return;
    FollowPointer(e.position);
}

void DragAndDrop::OnDrag(PointerEventData& e) {
    if (!draging) return;
    if (boxCollider2D) boxCollider2D->raycastTarget = false;
    FollowPointer(e.position);
}

void DragAndDrop::OnDrop(PointerEventData&) {
    WeaponShopManager* m = Manager();
    // Counts only while the manager has a drag under way, and the dragged slot cannot name itself
    // as the target.
    if (!m || !m->draging || draging) return;
    if (trashSlot)
        m->deleteItem = true;
    else
        m->dropSlot = this;
}

void DragAndDrop::OnEndDrag(PointerEventData&) {
    WeaponShopManager* m = Manager();
    if (m) m->EndSearchSlotId();
    if (!draging) return;
    if (boxCollider2D) boxCollider2D->raycastTarget = true;
    // The flag is cleared after this call, so while the manager settles the drop this slot still
    // reads as the dragged one.
    if (m) m->ChangeSlot();
    draging = false;
    dragFail = true;
}

// The piece's pivot goes under the pointer: the pointer's offset from its parent's centre, in the
// parent's own units (the screens may be scaled). Lifted, the parent is the canvas itself.
void DragAndDrop::FollowPointer(Vector2 screen) {
    Transform* parent = transform().parent();
    if (!parent) return;
    auto* parentRect = parent->gameObject().GetComponent<RectTransform>();
    const Rect r = parentRect ? parentRect->CanvasRect()
                              : Rect{0, 0, Canvas::referenceWidth, Canvas::referenceHeight};
    const Vector2 own = parentRect ? parentRect->size() : Vector2{r.w, r.h};
    // Canvas units per unit of the parent. A parent 200 wide that is drawn 100 wide gives 0.5, so
    // a pointer 10 right of the centre becomes 20 in local units. A parent of zero size uses 1 to
    // avoid dividing by zero.
    const float sx = own.x > 0 ? r.w / own.x : 1;
    const float sy = own.y > 0 ? r.h / own.y : 1;
    const Vector2 centre{r.x + r.w / 2, r.y + r.h / 2};
    transform().SetLocalPosition({(screen.x - centre.x) / sx, (screen.y - centre.y) / sy, 0});
}

}  // namespace rb
