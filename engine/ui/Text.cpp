/*
 * Makes texts ignore the pointer by default and turns the alignment into placement fractions.
 */
#include "engine/ui/Text.h"

namespace eng {

Text::Text() {
    raycastTarget = false;
}

Text::Text(const Text::Def& def)
    : text(def.text), fontSize(def.fontSize), alignment(def.alignment) {
    color = def.color;
    raycastTarget = false;
}

Vector2 Text::AlignmentFactors() const {
    const int i = static_cast<int>(alignment);
    // Relies on the enum's order: MiddleRight is 5, so column 2, row 1, giving {1, 0.5}.
    const int column = i % 3, row = i / 3;  // rows: upper, middle, lower
    return {column * 0.5f, 1.0f - row * 0.5f};
}

}  // namespace eng
