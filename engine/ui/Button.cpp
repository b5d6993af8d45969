/*
 * Pointer events set two flags, hovered_ and pressed_, from which tint and glow are worked out on
 * request; a click goes through Press to onClick.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace eng {

void Button::SetTargetGraphic(Graphic* g) {
    hasTarget_ = g != nullptr;
    target_ = g ? g->ref<Graphic>() : Ref<Graphic>();
}

Graphic* Button::targetGraphic() const {
    // A set graphic that no longer resolves gives null here, not the fallback to this object's own
    // image or text.
    if (hasTarget_) return target_.Get();
    if (auto* img = GetComponent<UIImage>()) return img;
    return GetComponent<Text>();
}

Color Button::CurrentTint() const {
    if (!interactable) return colors.disabled;
    // Held but slid off, the button shows normal; pressed_ alone is not enough.
    if (pressed_ && hovered_) return colors.pressed;
    if (hovered_) return colors.highlighted;
    return colors.normal;
}

float Button::CurrentGlow() const {
    return interactable && hovered_ && !pressed_ ? hoverGlow : 0.f;
}

void Button::Press() {
    if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}
void Button::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}
void Button::OnPointerDown(PointerEventData&) {
    pressed_ = interactable;
}
void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}
void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnDisable() {
    // EventSystem skips disabled components, so no exit or up would clear these flags later.
    hovered_ = false;
    pressed_ = false;
}

}  // namespace eng
