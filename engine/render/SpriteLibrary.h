#pragma once
// SpriteLibrary: points an object hierarchy at a shared SpriteLibraryAsset. SpriteResolvers on the
// object or below it look their sprites up here (the nearest library up the hierarchy wins).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SpriteLibraryAsset.h"

namespace eng {

class SpriteLibrary : public Component {
public:
    SpriteLibrary() = default;
    explicit SpriteLibrary(std::shared_ptr<const SpriteLibraryAsset> asset);

    // --- asset ---
    std::shared_ptr<const SpriteLibraryAsset>
        spriteLibraryAsset;  ///< may be null: nothing resolves
    /// Swaps the asset and re-resolves every SpriteResolver below (costume changes).
    void SetAsset(std::shared_ptr<const SpriteLibraryAsset> asset);

    // --- look-up ---
    /// The sprite at (category, label), or null when unknown or without an asset.
    SpritePtr GetSprite(const std::string& category, const std::string& label) const;

    // --- lifecycle ---
    void OnEnable() override;  ///< resolves the resolvers below that use this library

private:
    void ResolveBelow();
};

}  // namespace eng
