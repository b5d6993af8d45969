#pragma once
// Button: runs its onClick actions when pressed and released over it while interactable. It tints
// its target graphic (the UIImage on its object unless set) by state, and is a pointer target over
// its rectangle even without a graphic.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/ActionList.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class Graphic;

/// Tints multiplied into the target graphic's colour.
struct ButtonColors {
    Color normal = Color::White();
    Color highlighted = {0.96f, 0.96f, 0.96f, 1};
    Color pressed = {0.78f, 0.78f, 0.78f, 1};
    Color disabled = {0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    // --- behaviour ---
    ActionList onClick;        ///< actions run in order on a click
    bool interactable = true;  ///< off: no clicks, drawn with the disabled tint
    ButtonColors colors;
    /// Share of its own colour added to the target graphic while the pointer is over the button
    /// (a mouse shows what can be pressed); 0 for none.
    float hoverGlow = 0.3f;
    /// The graphic tinted by state; null: the UIImage on this object.
    void SetTargetGraphic(Graphic* g);
    Graphic* targetGraphic() const;
    /// The tint for the current state (pressed, highlighted, normal or disabled).
    Color CurrentTint() const;
    /// The glow for the current state: hoverGlow while hovered, interactable and not held.
    float CurrentGlow() const;
    /// Runs onClick as a click would (when active, enabled and interactable).
    void Press();

    // --- pointer handlers ---
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDisable() override;

private:
    Ref<Graphic> target_;
    bool hasTarget_ = false;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace eng
