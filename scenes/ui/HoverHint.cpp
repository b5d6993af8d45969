#include "scenes/ui/HoverHint.h"

namespace rb::ui {

using namespace eng;

void HoverHint::Show(bool on) {
    if (GameObject* h = hint.Get(); h && h->activeSelf() != on) h->SetActive(on);
}

void HoverHint::OnPointerEnter(PointerEventData& e) {
    // A press that lands (a finger) is no hover; only a pointer that moves in free.
    Show(!Engine::Current().input().held_ && !e.dragging);
}

void HoverHint::OnPointerExit(PointerEventData&) {
    Show(false);
}

void HoverHint::OnPointerDown(PointerEventData&) {
    Show(false);
}

void HoverHint::OnDisable() {
    Show(false);
}

}  // namespace rb::ui
