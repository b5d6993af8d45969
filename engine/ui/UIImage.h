#pragma once
// UIImage: a sprite drawn over its element's rectangle (the UI image; eng::Image is a pixel
// buffer). A filled image shows only `fillAmount` of itself, cut from the fill origin: health and
// jump bars. A sprite with a slice border draws nine-sliced unless filled: its corners keep their
// size at any rectangle (panels). Without a sprite it draws a plain rectangle of its colour.
#include <cstdint>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType : uint8_t { Simple, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical };
/// Horizontal: Left/Right; vertical: Bottom/Top.
enum class FillOrigin : uint8_t { Left, Right, Bottom, Top };

class UIImage : public Graphic {
public:
    struct Def {
        SpritePtr sprite;
        Color color = Color::White();
        bool raycastTarget = true;
        ImageType type = ImageType::Simple;
    };

    UIImage() = default;
    explicit UIImage(const Def& def);

    // --- appearance ---
    SpritePtr sprite;  ///< null: a plain rectangle of `color`
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;         ///< 0..1 of the image shown when Filled
    bool preserveAspect = false;  ///< fit the sprite inside the rectangle, centred

    // --- for the renderer ---
    /// Drawn nine-sliced: a sprite with a border, not filled.
    bool sliced() const { return type == ImageType::Simple && sprite && sprite->border.any(); }
    /// The part of `elementRect` actually drawn (fill and aspect applied), same units.
    Rect DrawnRect(Rect elementRect) const;
    /// The part of the sprite shown, as fractions of its rectangle from its lower-left corner.
    Rect SpriteFraction() const;
};

}  // namespace eng
