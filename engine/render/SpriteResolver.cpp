/*
 * Turns a category and label into a sprite and hands it to whatever draws on the same object.
 * Setting the pair and enabling the component both end in Resolve, which differs only in how much
 * it logs.
 */
#include "engine/render/SpriteResolver.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"

namespace eng {

SpriteResolver::SpriteResolver(const SpriteResolver::Def& def)
    : category_(def.category), label_(def.label) {}

void SpriteResolver::SetCategoryAndLabel(const std::string& category, const std::string& label) {
    category_ = category;
    label_ = label;
    // An inactive object just stores the pair; OnEnable resolves it later.
    if (gameObject().activeInHierarchy()) ResolveSpriteToSpriteRenderer();
}

SpriteLibrary* SpriteResolver::library() const {
    return gameObject().GetComponentInParent<SpriteLibrary>();
}

bool SpriteResolver::ResolveSpriteToSpriteRenderer() {
    return Resolve(true);
}

bool SpriteResolver::Resolve(bool loud) {
    // With both empty nothing has been chosen, which fails silently; one empty part is still
    // looked up.
    if (category_.empty() && label_.empty()) return false;
    SpriteLibrary* lib = library();
    if (!lib) {
        if (loud)
            spdlog::warn("RENDER: '{}' resolves ({}, {}) without a SpriteLibrary above it",
                         gameObject().name, category_, label_);
        return false;
    }
    SpritePtr sprite = lib->GetSprite(category_, label_);
    if (!sprite) {
        // Logged even on a quiet call, because here a library was found but gave no sprite.
        spdlog::warn("RENDER: '{}' has no sprite ({}, {}) in its library", gameObject().name,
                     category_, label_);
        return false;
    }
    // A renderer wins over a UIImage. Each failure returns before an assignment, so the old sprite
    // stays.
    if (auto* r = GetComponent<SpriteRenderer>()) {
        r->sprite = std::move(sprite);
        return true;
    }
    if (auto* img = GetComponent<UIImage>()) {
        img->sprite = std::move(sprite);
        return true;
    }
    if (loud)
        spdlog::warn("RENDER: '{}' has a SpriteResolver but nothing to draw on", gameObject().name);
    return false;
}

void SpriteResolver::OnEnable() {
    Resolve(false);
}

}  // namespace eng
