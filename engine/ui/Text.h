#pragma once
// Text: a string drawn in its element's rectangle. '\n' breaks lines; with `wrap` long lines also
// break at spaces to fit the rectangle's width. The renderer picks the font (the one FontLocator
// finds for what the application's texts need). Text is not a pointer target unless
// `raycastTarget` is set.
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class FontStyle : uint8_t { Normal, Bold };

class Text : public Graphic {
public:
    struct Def {
        std::string text;
        float fontSize = 28;  ///< canvas units (pixels on a screen-space canvas)
        Color color = Color::White();
        TextAnchor alignment = TextAnchor::MiddleCenter;
    };

    Text();
    explicit Text(const Def& def);

    // --- content ---
    std::string text;     ///< UTF-8; settable at any time
    float fontSize = 28;  ///< line height in canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;  ///< placement of the block in the rectangle
    float lineSpacing = 1;                ///< multiple of the line height between baselines
    bool wrap = true;                     ///< break long lines to the rectangle's width
    Color outlineColor = Color::Clear();  ///< drawn around the glyphs when its alpha > 0
    float outlineWidth = 0;               ///< canvas units

    // --- for the renderer ---
    /// Horizontal placement: 0 left, 0.5 centre, 1 right; vertical: 0 bottom, 0.5 middle, 1 top.
    Vector2 AlignmentFactors() const;
};

/// Sets the text of `label`; nothing when there is none.
inline void SetText(Text* label, const std::string& text) {
    if (label) label->text = text;
}
inline void SetText(const Ref<Text>& label, const std::string& text) {
    SetText(label.Get(), text);
}

}  // namespace eng
