/*
 * Enters the canvas in UIWorld while it is enabled, and draws its creation index from
 * RenderWorld's counter once, at construction.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/UIWorld.h"

namespace eng {

Canvas::Canvas() : creationIndex_(RenderWorld::NextCreationIndex()) {}

Canvas::Canvas(const Canvas::Def& def)
    : renderMode(def.renderMode),
      sortingOrder(def.sortingOrder),
      sortingLayer(def.sortingLayer),
      creationIndex_(RenderWorld::NextCreationIndex()) {}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so a canvas never counts itself; one switched off above leaves this
    // canvas a root.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::OnEnable() {
    UIWorld::Get().Add(this);
}
void Canvas::OnDisable() {
    UIWorld::Get().Remove(this);
}

}  // namespace eng
