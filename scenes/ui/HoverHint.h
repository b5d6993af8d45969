#pragma once
// HoverHint: shows a hint (a label naming what a button opens) while the pointer rests over its
// object, and hides it when the pointer leaves, the button is pressed or the object goes away. A
// mouse moves over buttons without pressing them; a finger never hovers, so touch play never
// sees a hint.
#include "engine/Engine.h"
#include "engine/ui/EventHandlers.h"

namespace rb::ui {

class HoverHint : public eng::Component,
                  public eng::IPointerEnterHandler,
                  public eng::IPointerExitHandler,
                  public eng::IPointerDownHandler {
public:
    // --- settings (scene data) ---
    eng::Ref<eng::GameObject> hint;  ///< shown while hovered; starts hidden

    // --- pointer handlers ---
    void OnPointerEnter(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnDisable() override;

private:
    void Show(bool on);
};

}  // namespace rb::ui
