#include "collection/DragAndDrop.h"

#include "collection/WeaponShopManager.h"
#include "collection/Weapons.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace rb {

using namespace eng;

namespace {
constexpr int kEmpty = 9999;

WeaponShopManager* Manager() {
    return WeaponShopManager::instance;
}
}  // namespace

void DragAndDrop::Awake() {
    if (!ani) ani = GetComponent<Animator>();
    if (ani) ani->SetEnabled(false);
    if (trashSlot) return;
    if (!holdsSword()) {
        if (spr) spr->sprite = nullptr;
        if (shadow) shadow->SetActive(false);
        ShowBadge(false);
    }
}

void DragAndDrop::ShowBadge(bool on) {
    if (!numText) return;
    Transform* t = &numText->gameObject().transform();
    for (int up = 0; up < 2 && t->parent(); ++up) t = t->parent();
    t->gameObject().SetActive(on);
}

void DragAndDrop::InitWeapon(int a) {
    id = a;
    if (numText) numText->text = std::to_string(a + 1);
    if (a == kEmpty) {
        ShowBadge(false);
        return;
    }
    ShowBadge(true);
    WeaponShopManager* m = Manager();
    icon = m && m->weapons ? m->weapons->IconOf(a) : nullptr;
    if (spr) spr->sprite = icon;
    if (shadow) shadow->SetActive(true);
}

void DragAndDrop::Clear() {
    id = kEmpty;
    icon = nullptr;
    if (spr) spr->sprite = nullptr;
    if (shadow) shadow->SetActive(false);
    ShowBadge(false);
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
    if (m) m->ChangeSlot();
    draging = false;
    dragFail = true;
}

// The piece's pivot goes under the pointer: the pointer's offset from the cell's centre, in the
// cell's own units (the screens may be scaled).
void DragAndDrop::FollowPointer(Vector2 screen) {
    Transform* cell = transform().parent();
    auto* cellRect = cell ? cell->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!cellRect) return;
    const Rect r = cellRect->CanvasRect();
    const Vector2 own = cellRect->size();
    const float sx = own.x > 0 ? r.w / own.x : 1;
    const float sy = own.y > 0 ? r.h / own.y : 1;
    const Vector2 centre{r.x + r.w / 2, r.y + r.h / 2};
    transform().localPosition = {(screen.x - centre.x) / sx, (screen.y - centre.y) / sy, 0};
}

}  // namespace rb
