#pragma once
// DragAndDrop: one cell of the lobby's sword inventory (or the trash target). It holds one sword
// id or 9999 for nothing, shows the sword, its shadow and its grade badge, and turns the pointer's
// gestures into the collection's operations: a tap opens the sword menu, a drag onto another slot
// moves, swaps or merges (WeaponShopManager::ChangeSlot), a drag onto the trash asks to remove.
//
// The slot is a UI element: its object is the sword piece inside a cell, sized like the cell; its
// hit area (`boxCollider2D`, a transparent UI image) takes taps and drops. While dragged the piece
// follows the pointer over the other cells and its hit area is off, so it never receives its own
// drop. Gestures come from the engine's EventSystem, mouse and touch alike.
#include "collection/WeaponRules.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class Animator;
class Text;
class UIImage;
}  // namespace eng

namespace rb {

class DragAndDrop : public eng::Component,
                    public eng::IPointerClickHandler,
                    public eng::IBeginDragHandler,
                    public eng::IDragHandler,
                    public eng::IDropHandler,
                    public eng::IEndDragHandler {
public:
    // --- identity (scene data) ---
    int equipNum = 0;        ///< slot number = index in itemSlots; names its save key
    bool trashSlot = false;  ///< the trash target, not a storage slot

    // --- contents ---
    int id = WeaponRules::kEmpty;       ///< sword id held, kEmpty (9999) when empty
    eng::UIImage* spr = nullptr;        ///< the sword's picture
    eng::SpritePtr icon;                ///< the sprite shown
    eng::GameObject* shadow = nullptr;  ///< shown only while a sword is held
    eng::Text* numText = nullptr;       ///< grade badge (id + 1); the badge is two levels above it
    eng::Animator* ani = nullptr;       ///< off until a merge plays on the slot
    eng::UIImage* boxCollider2D = nullptr;    ///< the hit area for taps and drops
    eng::GameObject* equippedMark = nullptr;  ///< shown while it holds the equipped sword

    // --- state ---
    bool equipWeapon = false;  ///< holds the equipped sword
    bool addSlot = false;      ///< locked until the ad-removal offer is owned
    bool draging = false;      ///< being dragged
    bool dragFail = false;     ///< set after each drag ends

    // --- lifecycle ---
    void Awake() override;  ///< animator off; shows what `id` holds

    // --- contents ---
    /// Takes sword `a` (9999: empty): badge text and visibility, picture, shadow.
    void InitWeapon(int a);
    /// Empties the slot: id 9999, no picture, shadow and badge hidden.
    void Clear();
    /// Shows or hides the grade badge (the object two levels above the badge text).
    void ShowBadge(bool on);
    bool holdsSword() const { return id != WeaponRules::kEmpty; }

    // --- gestures ---
    void OnPointerClick(eng::PointerEventData& e) override;  ///< tap: locked message or menu
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnDrop(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    /// The tap as a call (tests, keyboard play).
    void Tap();
    /// Lifts the piece out of its cell to the top of the screen, so it draws over everything
    /// while dragged.
    void Lift();
    /// Puts the piece back in its cell at `rest` (canvas units).
    void ReturnHome(eng::Vector2 rest);

private:
    void FollowPointer(eng::Vector2 screen);
    void ShowPicture(bool on);
    eng::Transform* home_ = nullptr;  // the cell while lifted
};

}  // namespace rb
