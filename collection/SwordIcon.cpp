/*
 * Puts a sprite into an image component, looking it up on the same object when none is set.
 */
#include "collection/SwordIcon.h"

#include <utility>

#include "engine/ui/UIImage.h"

namespace rb {

void SwordIcon::Awake() {
    if (!swImg) swImg = GetComponent<eng::UIImage>();
}

void SwordIcon::Show(eng::SpritePtr sprite) {
    if (!swImg) swImg = GetComponent<eng::UIImage>();
    if (swImg) swImg->sprite = std::move(sprite);
}

}  // namespace rb
