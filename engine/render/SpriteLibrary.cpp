/*
 * Pushes sprite changes down the hierarchy: enabling the library or swapping its asset makes the
 * resolvers below look up their sprites again through GetSprite.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteResolver.h"

namespace eng {

SpriteLibrary::SpriteLibrary(std::shared_ptr<const SpriteLibraryAsset> asset)
    : spriteLibraryAsset(std::move(asset)) {}

void SpriteLibrary::SetAsset(std::shared_ptr<const SpriteLibraryAsset> asset) {
    spriteLibraryAsset = std::move(asset);
    // While the object is inactive only the asset changes; OnEnable resolves later.
    if (gameObject().activeInHierarchy()) ResolveBelow();
}

void SpriteLibrary::OnEnable() {
    ResolveBelow();
}

void SpriteLibrary::ResolveBelow() {
    for (SpriteResolver* r : gameObject().GetComponentsInChildren<SpriteResolver>(false))
        if (r->library() == this && r->enabled()) r->Resolve(false);
}

SpritePtr SpriteLibrary::GetSprite(const std::string& category, const std::string& label) const {
    return spriteLibraryAsset ? spriteLibraryAsset->Get(category, label) : nullptr;
}

}  // namespace eng
