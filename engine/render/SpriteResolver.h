#pragma once
// SpriteResolver: chooses its object's sprite by (category, label) from the nearest SpriteLibrary
// up the hierarchy, e.g. ("swList", "12") or ("body", "body_3"). The sprite goes to the
// SpriteRenderer on the same object, or to its UIImage when it has no renderer.
// A change resolves at once when the object is active, and again whenever the resolver or a
// library above it is enabled, so the order in which a template adds them does not matter.
#include <string>

#include "engine/core/Component.h"

namespace eng {

class SpriteLibrary;

class SpriteResolver : public Component {
public:
    struct Def {
        std::string category;
        std::string label;
    };

    SpriteResolver() = default;
    explicit SpriteResolver(const Def& def);

    // --- selection ---
    /// Chooses a new entry and shows it (when the object is active).
    void SetCategoryAndLabel(const std::string& category, const std::string& label);
    const std::string& GetCategory() const { return category_; }
    const std::string& GetLabel() const { return label_; }

    // --- resolving ---
    /// Looks the entry up and puts its sprite on the renderer. False (the sprite unchanged, a log
    /// line) when there is no library, no such entry or nothing to draw on.
    bool ResolveSpriteToSpriteRenderer();
    /// The nearest SpriteLibrary on this object or above it, or null.
    SpriteLibrary* library() const;

    // --- lifecycle ---
    void OnEnable() override;  ///< resolves; quiet when the library or renderer is not there yet

private:
    friend class SpriteLibrary;
    friend class SpriteRenderer;
    bool Resolve(bool loud);  // quiet: a library or renderer added later resolves it again

    std::string category_;
    std::string label_;
};

}  // namespace eng
